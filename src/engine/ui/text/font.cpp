/*
 * Reads fonts and font materials from data files into fresh objects. Each loader first limits the
 * keys that a file may hold, then overwrites just the fields that are given, so the rest keep the
 * defaults of their struct.
 */
#include "engine/ui/text/font.hpp"

#include "engine/core/codec.hpp"

namespace nw::ui {
namespace {

template <class T>
void read_if_given(const Data& map, std::string_view key, T& value) {
    if (const Data* entry = map.find(key)) value = read_as<T>(*entry);
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path) {
    const Data data = resources().read_data(path);
    // A new field needs its key both in this list and in a read below, or files cannot set it. The
    // same goes for the materials.
    data.allow_only({"family", "bold", "italic", "letter_spacing"});
    auto font = std::make_shared<Font>();
    read_if_given(data, "family", font->family);
    read_if_given(data, "bold", font->bold);
    read_if_given(data, "italic", font->italic);
    read_if_given(data, "letter_spacing", font->letter_spacing);
    return font;
}

std::shared_ptr<FontMaterial> FontMaterial::load(const std::string& path) {
    const Data data = resources().read_data(path);
    data.allow_only({"outline", "outline_color", "shadow_color", "shadow_offset", "shadow_blur"});
    auto material = std::make_shared<FontMaterial>();
    read_if_given(data, "outline", material->outline);
    read_if_given(data, "outline_color", material->outline_color);
    read_if_given(data, "shadow_color", material->shadow_color);
    read_if_given(data, "shadow_offset", material->shadow_offset);
    read_if_given(data, "shadow_blur", material->shadow_blur);
    return material;
}

Asset<Font> builtin_font() {
    // Made at the first call and shared by every later one, which is why it is const.
    static const auto font = std::make_shared<const Font>();
    return font;
}

}  // namespace nw::ui
