#include "engine/ui/text/typesetter.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rects.hpp"
#include "engine/ui/text/shaped_text.hpp"

namespace nw::ui {
namespace {

constexpr float kSmallestFont = 1;
constexpr float kShrinkPrecision = 0.5F;
constexpr float kBalancePrecision = 0.5F;
constexpr int kLongestBalanced = 4;  // lines: a longer text reads as a page, whose lines run to the edge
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

/// The largest size from `min_font_size` to `font_size` at which the lines broken at `line_width` fit the box.
TextFit shrink_to_fit(ShapedText& text, const Paragraph& paragraph, float line_width) {
    float too_large = std::max(paragraph.font_size, kSmallestFont);
    TextFit fit = text.set_at(too_large, line_width);
    if (!fit.overflows) return fit;

    fit = text.set_at(std::clamp(paragraph.min_font_size, kSmallestFont, too_large), line_width);
    while (!fit.overflows && too_large - fit.font_size > kShrinkPrecision) {
        const TextFit attempt = text.set_at((fit.font_size + too_large) / 2, line_width);
        if (attempt.overflows) {
            too_large = attempt.font_size;
        } else {
            fit = attempt;
        }
    }
    return fit;
}

/// The narrowest lines, as `text` breaks them now, that are no more than `fit` has: the last line takes its share,
/// rather than what the others left over. Each line is at least the mean of theirs. This lays the text out again at
/// each try.
TextFit narrowest(ShapedText& text, const TextFit& fit) {
    float wide_enough = fit.line_width;
    float too_narrow = text.total_width() / static_cast<float>(fit.lines) - kBalancePrecision;
    while (wide_enough - too_narrow > kBalancePrecision) {
        const float width = (wide_enough + too_narrow) / 2;
        const TextFit attempt = text.set_at(fit.font_size, width);
        if (attempt.lines == fit.lines && !attempt.overflows) {
            wide_enough = width;
        } else {
            too_narrow = width;
        }
    }
    return text.set_at(fit.font_size, wide_enough);
}

/// The same, found by counting the lines from the letters' widths that `ShapedText::measure_letters` noted; then the
/// text is laid out once. None when the breaks allowed take more lines, or the count and the layout disagree.
std::optional<TextFit> narrowest_by_count(ShapedText& text, const TextFit& fit, LineBreaks breaks) {
    float wide_enough = fit.line_width;
    if (text.count_lines(wide_enough, breaks) != fit.lines) return std::nullopt;
    float too_narrow = text.measured_width() / static_cast<float>(fit.lines) - kBalancePrecision;
    while (wide_enough - too_narrow > kBalancePrecision / 4) {
        const float width = (wide_enough + too_narrow) / 2;
        (text.count_lines(width, breaks) == fit.lines ? wide_enough : too_narrow) = width;
    }
    text.set_breaks(breaks);
    TextFit balanced = text.set_at(fit.font_size, std::min(wide_enough + kBalancePrecision, fit.line_width));
    if (balanced.lines != fit.lines || balanced.overflows) return std::nullopt;
    balanced.breaks = breaks;
    return balanced;
}

/// Balances a short wrapped text, preferring to end its lines where its clauses end, then where its phrases do.
TextFit balance(ShapedText& text, const TextFit& fit) {
    if (fit.overflows || fit.lines < 2 || fit.lines > kLongestBalanced) return fit;
    text.measure_letters(fit.font_size);
    std::vector<LineBreaks> preferred{LineBreaks::Anywhere};
    if (text.has_phrases()) preferred = {LineBreaks::BetweenClauses, LineBreaks::BetweenPhrases, LineBreaks::Anywhere};
    for (const LineBreaks breaks : preferred) {
        if (const std::optional<TextFit> balanced = narrowest_by_count(text, fit, breaks)) return *balanced;
    }
    text.set_breaks(LineBreaks::Anywhere);
    text.set_at(fit.font_size, fit.line_width);
    return narrowest(text, fit);
}

/// Sets `text` as `fit_text` gave.
void set_as_fitted(ShapedText& text, const TextFit& fit) {
    text.set_breaks(fit.breaks);
    text.set_at(fit.font_size, fit.line_width);
}

}  // namespace

TextFit fit_text(const Paragraph& paragraph) {
    const bool box_wide = paragraph.box.x > 0;
    TextFit fit;
    {
        ShapedText text(paragraph);
        fit = shrink_to_fit(text, paragraph, paragraph.wrap && box_wide ? paragraph.box.x : 0);
        if (fit.line_width > 0) return balance(text, fit);
        if (!fit.overflows || !box_wide) return fit;
    }
    // A line too long for its box, even at the smallest size, is better broken where the box has room for another.
    Paragraph wrapped = paragraph;
    wrapped.wrap = true;
    ShapedText text(wrapped);
    const TextFit broken = shrink_to_fit(text, wrapped, wrapped.box.x);
    return broken.overflows ? fit : balance(text, broken);
}

std::vector<std::string> line_texts(const Paragraph& paragraph, const TextFit& fit) {
    ShapedText text(paragraph);
    set_as_fitted(text, fit);
    return text.line_texts();
}

TextPicture paint_text(const Paragraph& paragraph, const TextFit& fit, float scale, Color color,
                       const FontMaterial& material) {
    ShapedText text(paragraph);
    set_as_fitted(text, fit);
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
