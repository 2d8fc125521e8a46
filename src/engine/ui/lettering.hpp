#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/ui/text/text_sheet.hpp"

namespace nw::ui {

/// A text and its look: what a label and a text in the world have in common. Write the fields as often as you like;
/// the text is laid out again only when one has changed.
class Lettering {
public:
    std::string text;
    Asset<Font> font;                   ///< The built-in one when unset.
    Asset<FontMaterial> font_material;  ///< Bare letters when unset.
    int font_size = 24;
    int min_font_size = 0;  ///< How far it shrinks to fit its box: 0 is to half of `font_size`, at most.
    Color color = kWhite;
    TextAlign align = TextAlign::Centre;
    VerticalAlign vertical_align = VerticalAlign::Middle;
    LetterCase letter_case = LetterCase::AsWritten;
    bool wrap = true;
    bool bold = false;  ///< These three add to what the font says.
    bool italic = false;
    float letter_spacing = 0;
    float line_spacing = 1;

    virtual ~Lettering() = default;

    /// The size it is set at, whether it overflows its box all the same, and how many glyphs no font has.
    const TextFit& fit() { return sheet().fit(); }
    /// The text of each line as it is set.
    std::vector<std::string> lines() { return sheet().lines(); }

protected:
    explicit Lettering(Texture::Mipmaps mipmaps) : sheet_(mipmaps) {}

    /// In the units of `font_size`; 0 on an axis is no limit.
    virtual Vec2 text_box() = 0;
    /// Below this it shrinks no further, whatever `min_font_size` says, unless `font_size` is smaller still.
    virtual float smallest_readable_size() const { return 0; }
    /// The picture at `scale` pixels to a unit.
    const TextSheet::Print& print(float scale);

private:
    TextSheet& sheet();

    TextSheet sheet_;
};

/// The language that the game speaks, as a tag such as "ja" or "tr". It decides the forms of Chinese characters and
/// how letters are capitalised.
void set_text_language(std::string tag);
const std::string& text_language();

}  // namespace nw::ui
