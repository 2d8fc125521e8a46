/*
 * Turns shapes laid out in `DeviceScreen` units into overlay quads in whole pixels. Every shape
 * goes through `in_pixels` first, and texts are set in sheets that the caller's cache keeps
 * between pictures.
 */
#include "platform/desktop/sketch.hpp"

namespace nw::desktop {
namespace {

// Drawn once, at the first call, and white so that the colour of the quad decides how it looks.
const std::shared_ptr<const Texture>& disc() {
    static const std::shared_ptr<const Texture> texture = [] {
        constexpr int kSide = 128;
        constexpr float kRadius = kSide / 2.0F;
        Image image(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Measured from the pixel's centre, the edge fades over two pixels: cover is 1 up
                // to distance 62, 0.5 at 63 and 0 at 64.
                const float cover = clamp01((kRadius - glm::length(Vec2(x, y) + 0.5F - kRadius)) / 2);
                image.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * cover)};
            }
        }
        return std::make_shared<Texture>(std::move(image));
    }();
    return texture;
}

}  // namespace

Rect Sketch::in_pixels(const Rect& area) const {
    const Vec2 min = glm::round(area.min() * screen_.scale);
    // The edges are rounded, not the size, so neighbours stay joined. At scale 1.3, units 0 to 1
    // and 1 to 2 become pixels 0 to 1 and 1 to 3.
    const Vec2 size = glm::round(area.max() * screen_.scale) - min;
    return {min.x, min.y, size.x, size.y};
}

void Sketch::fill(const Rect& area, Color color) { overlay_.add(in_pixels(area), nullptr, color); }

void Sketch::fade_down(const Rect& area, Color top, Color bottom) {
    const Rect box = in_pixels(area);
    overlay_.add({OverlayVertex{box.min(), {}, top}, OverlayVertex{{box.max().x, box.y}, {}, top},
                  OverlayVertex{box.max(), {}, bottom}, OverlayVertex{{box.x, box.max().y}, {}, bottom}},
                 nullptr);
}

void Sketch::pill(const Rect& area, Color color) {
    const Rect box = in_pixels(area);
    const float cap = std::floor(std::min(box.width, box.height) / 2);
    overlay_.add({box.x, box.y, cap, box.height}, disc().get(), color, {0, 0, 0.5F, 1});
    // The middle samples a strip of no width at the disc's centre, so the ends keep their shape at
    // any length. A 101 x 26 box has caps of 13 and a middle of 75.
    overlay_.add({box.x + cap, box.y, box.width - 2 * cap, box.height}, disc().get(), color, {0.5F, 0, 0, 1});
    overlay_.add({box.max().x - cap, box.y, cap, box.height}, disc().get(), color, {0.5F, 0, 0.5F, 1});
}

void Sketch::picture(const Rect& area, const Texture& texture, float zoom) {
    const Vec2 ratio = area.size() / texture.size();
    // The part of the texture to show, as fractions. A square texture in a 200 x 100 area gives 1
    // x 0.5, the middle half of its height; a zoom of 2 halves both.
    const Vec2 shown = ratio / (std::max(ratio.x, ratio.y) * zoom);
    overlay_.add(in_pixels(area), &texture, kWhite, {(1 - shown.x) / 2, (1 - shown.y) / 2, shown.x, shown.y});
}

void Sketch::text(const Rect& area, const std::string& words, const TextStyle& style) {
    const Rect box = in_pixels(area);
    ui::Paragraph paragraph;
    paragraph.text = words;
    paragraph.font.bold = style.bold;
    paragraph.font_size = style.size * screen_.scale;
    paragraph.min_font_size = paragraph.font_size / 2;
    paragraph.box = box.size();
    paragraph.wrap = false;
    paragraph.align = style.align;
    paragraph.vertical_align = ui::VerticalAlign::Middle;

    // Colour is not in the key, as it is passed at drawing: a fading text reuses its sheet.
    ui::TextSheet& sheet = texts_[{words, style.size}];
    sheet.set(std::move(paragraph));
    sheet.draw(overlay_, box.min(), style.color);
}

}  // namespace nw::desktop
