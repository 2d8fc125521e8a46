/*
 * Gathers a lettering's fields into one description of its text and hands that to its text sheet.
 * `print` goes through `sheet`, so it passes on the current fields and language before it draws.
 * The language is one setting shared by all letterings.
 */
#include "engine/ui/lettering.hpp"

#include <algorithm>

#include "engine/core/system.hpp"

namespace nw::ui {
namespace {

struct TextLanguage : System {
    std::string tag = "en";
};

}  // namespace

void set_text_language(std::string tag) { system_of<TextLanguage>().tag = std::move(tag); }
const std::string& text_language() { return system_of<TextLanguage>().tag; }

TextSheet& Lettering::sheet() {
    Font face = font ? *font : Font();
    face.bold |= bold;
    face.italic |= italic;
    face.letter_spacing += letter_spacing;
    const float asked = static_cast<float>(min_font_size > 0 ? min_font_size : font_size / 2);
    // With `font_size` 24 and `min_font_size` 0, `asked` is 12. A readable size of 16 raises the
    // limit to 16, while one of 30 counts only as 24.
    const float readable = std::min(static_cast<float>(font_size), smallest_readable_size());
    sheet_.set({.text = text,
                .font = std::move(face),
                .font_size = static_cast<float>(font_size),
                .min_font_size = std::max(asked, readable),
                .box = text_box(),
                .wrap = wrap,
                .align = align,
                .vertical_align = vertical_align,
                .letter_case = letter_case,
                .line_spacing = line_spacing,
                .language = text_language()});
    return sheet_;
}

const TextSheet::Print& Lettering::print(float scale) {
    return sheet().print(scale, color, font_material ? *font_material : FontMaterial());
}

}  // namespace nw::ui
