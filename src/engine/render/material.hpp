#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/codec.hpp"
#include "engine/render/texture.hpp"

namespace nw {

/// How a surface looks. Colours are as a colour picker shows them, not linear.
struct Material {
    enum class Blend { Opaque, Cutout, Alpha, Additive };

    static constexpr float kFullyEvolved = 0.5F;

    std::string name;
    Blend blend = Blend::Opaque;
    float cutoff = 0.5F;
    bool unlit = false;
    bool fog = true;
    bool double_sided = false;

    Color color{1, 1, 1, 1};
    Color tint{0.5F, 0.5F, 0.5F, 0.5F};  ///< Doubled and multiplied with `color`.
    Asset<Texture> texture;
    Vec2 texture_offset{0};  ///< Of all maps but the lightmap. A rising y moves the picture down.
    Vec2 texture_scale{1};

    Asset<Texture> detail_map;  ///< The normal in red, green and blue, and roughness in alpha.
    float normal_scale = 1;
    float glossiness = 0.2F;  ///< With a `detail_map`, the gloss of its roughest spots.
    float metallic = 0;

    bool emission_on = false;  ///< With no `emission` to show, the surface glows faintly in its own colour.
    Color emission{0, 0, 0, 1};
    float emission_strength = 1;
    Asset<Texture> emission_map;

    float evolution = kFullyEvolved;  ///< From 0 up, uncovers the surface from the top of its texture: a growing bolt.
    float distortion = 0;             ///< How far ripples displace the texture, in texture widths.

    static void describe(Schema<Material>& schema);
    /// For `Resources`: a YAML file with the fields above.
    static std::shared_ptr<Material> load(const std::string& path);
    /// White and matt.
    static Asset<Material> plain();
    /// Unlit and blended, as sprites and text are.
    static Asset<Material> flat();

    /// Properties by the names that scenes use. An unknown name throws a `Fault`.
    /// "_Metallic", "_Glossiness", "_Evolution", "_DistortionPow".
    void set_float(std::string_view property, float value);
    /// "_Color", "_TintColor", "_EmissionColor".
    void set_color(std::string_view property, Color value);
    /// "_MainTex", "_BumpMap", "_EmissionMap", which move together.
    void set_texture_offset(std::string_view property, Vec2 offset);
    /// "_EMISSION".
    void set_keyword(std::string_view keyword, bool on);

    bool transparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

/// A scene gives a material as a file's path, or as its fields in place.
template <>
struct Codec<Asset<Material>> {
    static void read(Asset<Material>& value, const Data& data, const Linker&);
    static void list_assets(const Data& data, AssetRequests& requests);
    static std::string text(const Asset<Material>& value) { return value ? value->name : "none"; }
};

}  // namespace nw
