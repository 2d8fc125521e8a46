#include "engine/ui/text/typesetter.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/rects.hpp"
#include "engine/ui/text/shaped_text.hpp"

namespace nw::ui {
namespace {

constexpr float kSmallestFont = 1;
constexpr float kShrinkPrecision = 0.5F;
constexpr int kBlurPasses = 2;
constexpr float kLongestSide = nw::Image::kMaxSide - 8;

/// How much of each pixel a shape covers.
class Mask {
public:
    /// `area` is in pixels, and `scale` of them make a unit.
    template <class Draw>
    Mask(const Rect& area, float scale, Draw draw)
        : width_(static_cast<int>(area.width)),
          height_(static_cast<int>(area.height)),
          stride_(cairo_format_stride_for_width(CAIRO_FORMAT_A8, width_)),
          cover_(static_cast<std::size_t>(stride_) * height_) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(cover_.data(), CAIRO_FORMAT_A8, width_, height_, stride_);
        cairo_t* cairo = cairo_create(surface);
        cairo_translate(cairo, -area.x, -area.y);
        cairo_scale(cairo, scale, scale);
        draw(cairo);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }

    /// Box blurs that together reach `radius` pixels.
    void blur(float radius) {
        const int reach = static_cast<int>(std::round(radius / kBlurPasses));
        for (int pass = 0; reach > 0 && pass < kBlurPasses; ++pass) {
            for (int y = 0; y < height_; ++y) blur_run(y * stride_, 1, width_, reach);
            for (int x = 0; x < width_; ++x) blur_run(x, stride_, height_, reach);
        }
    }

    /// Paints the shape over the image, moved by `shift` pixels.
    void stamp(nw::Image& image, Color color, glm::ivec2 shift = {0, 0}) const {
        for (int y = std::max(0, shift.y); y < height_ + std::min(0, shift.y); ++y) {
            for (int x = std::max(0, shift.x); x < width_ + std::min(0, shift.x); ++x) {
                const std::uint8_t cover = cover_[(y - shift.y) * stride_ + x - shift.x];
                if (cover > 0) blend(image.at(x, y), color, color.a * static_cast<float>(cover) / 255);
            }
        }
    }

private:
    static void blend(Pixel& pixel, Color color, float alpha) {
        const float total = alpha + static_cast<float>(pixel.a) / 255 * (1 - alpha);
        const float share = alpha / total;
        const auto channel = [&](std::uint8_t under, float over) {
            return static_cast<std::uint8_t>(static_cast<float>(under) * (1 - share) + clamp01(over) * 255 * share +
                                             0.5F);
        };
        pixel = {channel(pixel.r, color.r), channel(pixel.g, color.g), channel(pixel.b, color.b),
                 static_cast<std::uint8_t>(clamp01(total) * 255 + 0.5F)};
    }

    void blur_run(int first, int step, int count, int reach) {
        sums_.resize(count + 1);
        for (int i = 0; i < count; ++i) sums_[i + 1] = sums_[i] + cover_[first + i * step];
        const float weight = 1 / static_cast<float>(2 * reach + 1);
        for (int i = 0; i < count; ++i) {
            const int sum = sums_[std::min(i + reach + 1, count)] - sums_[std::max(i - reach, 0)];
            cover_[first + i * step] = static_cast<std::uint8_t>(static_cast<float>(sum) * weight);
        }
    }

    int width_;
    int height_;
    int stride_;
    std::vector<std::uint8_t> cover_;
    std::vector<int> sums_;
};

/// How far the material reaches beyond the letters, in font sizes.
Vec2 reach_of(const FontMaterial& material) {
    const Vec2 shadow = material.shadow_color.a > 0 ? glm::abs(material.shadow_offset) + material.shadow_blur : Vec2(0);
    return glm::max(shadow + material.outline, Vec2(0));
}

/// Clear pixels have the colour of the ink next to them, or filtering would give the letters a dark rim.
Pixel clear_pixel(Color color, const FontMaterial& material) {
    const Color rim = material.shadow_color.a > 0 ? material.shadow_color
                      : material.outline > 0      ? material.outline_color
                                                  : color;
    const auto channel = [](float value) { return static_cast<std::uint8_t>(clamp01(value) * 255); };
    return {channel(rim.r), channel(rim.g), channel(rim.b), 0};
}

}  // namespace

TextFit fit_text(const Paragraph& paragraph) {
    ShapedText text(paragraph);
    float too_large = std::max(paragraph.font_size, kSmallestFont);
    TextFit fit = text.set_at(too_large);
    if (!fit.overflows) return fit;

    fit = text.set_at(std::clamp(paragraph.min_font_size, kSmallestFont, too_large));
    while (!fit.overflows && too_large - fit.font_size > kShrinkPrecision) {
        const TextFit attempt = text.set_at((fit.font_size + too_large) / 2);
        if (attempt.overflows) {
            too_large = attempt.font_size;
        } else {
            fit = attempt;
        }
    }
    return fit;
}

TextPicture paint_text(const Paragraph& paragraph, const TextFit& fit, float scale, Color color,
                       const FontMaterial& material) {
    ShapedText text(paragraph);
    text.set_at(fit.font_size);
    if (is_empty(text.ink()) || scale <= 0) return {};

    const Rect ink = grown(text.ink(), reach_of(material) * fit.font_size);
    scale = std::min(scale, kLongestSide / std::max(ink.width, ink.height));
    const Rect area = grown(between(glm::floor(ink.min() * scale), glm::ceil(ink.max() * scale)), Vec2(2));
    nw::Image image(static_cast<int>(area.width), static_cast<int>(area.height), clear_pixel(color, material));

    const Mask letters(area, scale, [&](cairo_t* cairo) { text.show(cairo); });
    const Mask outlined = material.outline <= 0 ? letters : Mask(area, scale, [&](cairo_t* cairo) {
        text.show(cairo);
        text.trace(cairo);
        cairo_set_line_width(cairo, 2 * material.outline * fit.font_size);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    });
    if (material.shadow_color.a > 0) {
        const float font_pixels = fit.font_size * scale;
        Mask shadow = outlined;
        shadow.blur(material.shadow_blur * font_pixels);
        shadow.stamp(image, material.shadow_color, glm::round(material.shadow_offset * Vec2(1, -1) * font_pixels));
    }
    if (material.outline > 0 && material.outline_color.a > 0) outlined.stamp(image, material.outline_color);
    letters.stamp(image, color.with_alpha(1));
    return {std::move(image), area.min(), scale};
}

void warm_up_fonts() {
    constexpr std::array kSamples{"Aa Яя ệ", "夜间病房", "夜の病棟", "야간 병동", "หอผู้ป่วยกลางคืน", "جناح الليل"};
    for (const char* sample : kSamples) {
        for (const char* family : {"Noto Sans", "Noto Serif"}) {
            for (const bool bold : {false, true}) {
                Paragraph paragraph;
                paragraph.text = sample;
                paragraph.font = {.family = family, .bold = bold};
                fit_text(paragraph);
            }
        }
    }
}

}  // namespace nw::ui
