#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/overlay.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/text/typesetter.hpp"

namespace nw::ui {

/// A paragraph and its picture, kept from frame to frame. Each is made when it is first needed after a change.
class TextSheet {
public:
    struct Print {
        std::shared_ptr<Texture> texture;  ///< Null when the text has no ink.
        Rect area;                         ///< In the paragraph's units, from the top left of its box, y down.
    };

    explicit TextSheet(Texture::Mipmaps mipmaps = Texture::Mipmaps::No) : mipmaps_(mipmaps) {}

    void set(Paragraph paragraph);
    const TextFit& fit();
    std::vector<std::string> lines() { return line_texts(paragraph_, fit()); }
    /// At `scale` pixels to a unit. The colour's alpha is left to whoever draws it, so that a fade costs nothing.
    const Print& print(float scale, Color color, const FontMaterial& material);

    /// For text that belongs to no scene. The paragraph's units are pixels, and `corner` is the top left of its box.
    void draw(Overlay& overlay, Vec2 corner, Color color, const FontMaterial& material = {});

private:
    struct Look {
        float scale;
        Color color;
        FontMaterial material;
        bool operator==(const Look&) const = default;
    };

    Texture::Mipmaps mipmaps_;
    Paragraph paragraph_;
    std::optional<TextFit> fit_;
    std::optional<Look> printed_look_;
    Print print_;
};

}  // namespace nw::ui
