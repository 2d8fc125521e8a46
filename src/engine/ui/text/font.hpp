#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace nw::ui {

/// A typeface, as a small YAML file of these fields. Scripts that the family lacks come from a matching one, so any
/// font serves every language.
struct Font {
    std::string family = "Noto Sans";
    bool bold = false;
    bool italic = false;
    float letter_spacing = 0;  ///< In font sizes.

    static std::shared_ptr<Font> load(const std::string& path);
    bool operator==(const Font&) const = default;
};

/// What is drawn under the letters, as a small YAML file of these fields. Lengths are in font sizes.
struct FontMaterial {
    float outline = 0;
    Color outline_color = kBlack;
    Color shadow_color{0, 0, 0, 0};
    Vec2 shadow_offset{0};  ///< y up. A blurred shadow with no offset is a glow.
    float shadow_blur = 0;

    static std::shared_ptr<FontMaterial> load(const std::string& path);
    bool operator==(const FontMaterial&) const = default;
};

/// The plain font that needs no file.
Asset<Font> builtin_font();

}  // namespace nw::ui
