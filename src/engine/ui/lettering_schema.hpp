#pragma once

#include "engine/core/schema.hpp"

namespace nw::ui {

/// Adds the fields that `T` has from `Lettering`.
template <class T>
void describe_lettering(Schema<T>& schema) {
    schema.add(MEMBERS(text, font, font_material, font_size, min_font_size, color, align, vertical_align, letter_case,
                       wrap, bold, italic, letter_spacing, line_spacing));
}

}  // namespace nw::ui
