/*
 * Fills materials from scene data or by property name, and hands out two shared ready-made ones.
 * Data that is a map becomes a material of its own, while text is taken as a path and looked up
 * through `resources()`. `list_assets` takes the same branches as `read`, so that what it requests
 * is what a read will ask for.
 */
#include "engine/render/material.hpp"

#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "engine/core/schema.hpp"

namespace nw {
namespace {

// The callers spell out T, as it cannot be deduced from a nested braced list. The list dies with
// the calling statement, but the reference is to the material's own field and can be assigned
// through.
template <class T>
T& choose(std::string_view property, std::initializer_list<std::pair<std::string_view, T*>> known) {
    for (const auto& [name, field] : known) {
        if (name == property) return *field;
    }
    throw Fault(fmt::format("a material has no property '{}' of that kind", property));
}

}  // namespace

void Material::describe(Schema<Material>& schema) {
    schema.add(MEMBERS(name, blend, cutoff, unlit, fog, double_sided));
    schema.add(MEMBERS(color, tint, texture, texture_offset, texture_scale));
    schema.add(MEMBERS(detail_map, normal_scale, glossiness, metallic));
    schema.add(MEMBERS(emission_on, emission, emission_strength, emission_map, evolution, distortion));
}

std::shared_ptr<Material> Material::load(const std::string& path) {
    auto material = std::make_shared<Material>(read_as<Material>(resources().read_data(path)));
    if (material->name.empty()) material->name = path;
    return material;
}

Asset<Material> Material::plain() {
    // Built on the first call and shared by every later caller, hence const.
    static const auto material = std::make_shared<const Material>();
    return material;
}

Asset<Material> Material::flat() {
    static const auto material = [] {
        Material flat;
        flat.blend = Blend::Alpha;
        flat.unlit = true;
        return std::make_shared<const Material>(flat);
    }();
    return material;
}

void Material::set_float(std::string_view property, float value) {
    choose<float>(property, {{"_Metallic", &metallic},
                             {"_Glossiness", &glossiness},
                             {"_Evolution", &evolution},
                             {"_DistortionPow", &distortion}}) = value;
}

void Material::set_color(std::string_view property, Color value) {
    choose<Color>(property, {{"_Color", &color}, {"_TintColor", &tint}, {"_EmissionColor", &emission}}) = value;
}

void Material::set_texture_offset(std::string_view property, Vec2 offset) {
    // One field stands behind all three names, so the last call wins, whichever map it names.
    choose<Vec2>(property,
                 {{"_MainTex", &texture_offset}, {"_BumpMap", &texture_offset}, {"_EmissionMap", &texture_offset}}) =
        offset;
}

void Material::set_keyword(std::string_view keyword, bool on) {
    choose<bool>(keyword, {{"_EMISSION", &emission_on}}) = on;
}

void Codec<Asset<Material>>::read(Asset<Material>& value, const Data& data, const Linker&) {
    if (data.is_map()) {
        value = std::make_shared<const Material>(read_as<Material>(data));
        return;
    }
    const std::string& path = data.text();
    // A `Fault` from the load is reported through the data that named the path. Other exceptions
    // pass through as they are.
    try {
        value = detail::is_none(data) ? Asset<Material>() : resources().load<Material>(path);
    } catch (const Fault& fault) {
        data.fail(fault.what());
    }
}

void Codec<Asset<Material>>::list_assets(const Data& data, AssetRequests& requests) {
    // A material given in place has no file to request, but its fields may name textures.
    if (data.is_map()) return Codec<Material>::list_assets(data, requests);
    // Boxing the handle as `const void` lets requests for different kinds of asset share one list.
    const auto load = [](const std::string& path) -> std::shared_ptr<const void> {
        return std::make_shared<Asset<Material>>(resources().load<Material>(path));
    };
    if (!detail::is_none(data)) requests.push_back({data.text(), load});
}

}  // namespace nw
