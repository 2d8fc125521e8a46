/*
 * Drawing asks for the print, which asks for the fit, and each is kept until the paragraph changes
 * or, for the print, its look.
 */
#include "engine/ui/text/text_sheet.hpp"

#include "engine/ui/rects.hpp"

namespace nw::ui {

void TextSheet::set(Paragraph paragraph) {
    if (paragraph == paragraph_) return;
    paragraph_ = std::move(paragraph);
    fit_.reset();
    printed_look_.reset();
}

const TextFit& TextSheet::fit() {
    if (!fit_) fit_ = fit_text(paragraph_);
    return *fit_;
}

const TextSheet::Print& TextSheet::print(float scale, Color color, const FontMaterial& material) {
    // With alpha held at 1, a fade from 1 to 0.5 matches the same look.
    const Look look{scale, color.with_alpha(1), material};
    if (printed_look_ == look) return print_;
    printed_look_ = look;

    TextPicture picture = paint_text(paragraph_, fit(), scale, color, material);
    if (picture.image.pixels.empty()) return print_ = {};
    const Vec2 size(picture.image.width, picture.image.height);
    // `paint_text` may lower the scale to limit the image's size, so its own scale counts: 200
    // pixels at 2 are 100 units.
    print_.area = between(picture.corner / picture.scale, (picture.corner + size) / picture.scale);
    print_.texture = std::make_shared<Texture>(std::move(picture.image), mipmaps_);
    return print_;
}

void TextSheet::draw(Overlay& overlay, Vec2 corner, Color color, const FontMaterial& material) {
    const auto& [texture, area] = print(1, color, material);
    // A fractional corner would smear the letters across neighbouring pixels.
    corner = glm::round(corner);
    if (texture)
        overlay.add(between(corner + area.min(), corner + area.max()), texture.get(), kWhite.with_alpha(color.a));
}

}  // namespace nw::ui
