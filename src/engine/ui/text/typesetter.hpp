#pragma once

#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/ui/text/font.hpp"

namespace nw::ui {

/// Left and right change places in a right-to-left paragraph.
enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class LetterCase { AsWritten, Upper, Lower };

/// Everything that decides where the letters go. Lengths are in the units of `font_size`.
struct Paragraph {
    std::string text;  ///< UTF-8, never markup. A broken byte shows as a replacement mark.
    Font font;
    float font_size = 24;
    float min_font_size = 24;  ///< A text that does not fit its box is set smaller, down to this.
    Vec2 box{0};               ///< 0 on an axis is no limit.
    bool wrap = true;
    TextAlign align = TextAlign::Centre;
    VerticalAlign vertical_align = VerticalAlign::Middle;
    LetterCase letter_case = LetterCase::AsWritten;
    float line_spacing = 1;
    std::string language;  ///< A tag such as "ja": Chinese characters take that language's forms.

    bool operator==(const Paragraph&) const = default;
};

/// Where the lines of a text may end: anywhere its script allows, or only where a phrase or a clause does.
enum class LineBreaks { Anywhere, BetweenPhrases, BetweenClauses };

/// How a paragraph came out. It does not depend on the size of the window.
struct TextFit {
    float font_size = 0;
    Vec2 size{0};
    int lines = 0;
    float line_width = 0;  ///< The width that its lines were broken at; 0 when they were not.
    LineBreaks breaks = LineBreaks::Anywhere;
    bool overflows = false;
    int missing_glyphs = 0;
};

struct TextPicture {
    nw::Image image;  ///< Cut close to the ink; empty when there is none.
    Vec2 corner{0};   ///< Of the image from the top left of the box, in its pixels, y down.
    float scale = 1;  ///< Pixels to a unit: less than asked for when the picture would be too large.
};

/// The largest size at which the paragraph fits its box, down to `min_font_size`. A paragraph that does not wrap wraps
/// all the same when it would not fit on one line there, and its box has room for more. A wrapped paragraph is then
/// balanced: its lines are broken as narrow as they can be without adding one, so that none is left with a lone word.
TextFit fit_text(const Paragraph& paragraph);
/// The text of each line, as `fit_text` broke them.
std::vector<std::string> line_texts(const Paragraph& paragraph, const TextFit& fit);
/// `fit` is what `fit_text` gave for this paragraph.
TextPicture paint_text(const Paragraph& paragraph, const TextFit& fit, float scale, Color color,
                       const FontMaterial& material);

/// Opens the fonts of every script that the game is written in, which otherwise stalls the first frame that shows one.
/// Meant for a worker; text can be set meanwhile.
void warm_up_fonts();

}  // namespace nw::ui
