/*
 * Builds a game material from a glTF one. Each texture reference becomes a `Map`, which knows a
 * key for sharing and how to decode its image, whether embedded or in a separate file. The normal
 * and roughness maps are merged into a single detail map, while colours go from linear values to
 * square roots. Flags that glTF lacks are taken from the material's extras.
 */
#include "engine/render/gltf/readers.hpp"

namespace nw::gltf {
namespace {

// A normal pointing straight out of the surface. The alpha is a placeholder, as `pack_detail`
// overwrites it with the roughness.
constexpr Pixel kFlatAndRough{128, 128, 255, 255};

/// One of the file's textures, which may be absent.
class Map {
public:
    // A negative index means no texture and leaves the map empty. Otherwise `image_` points into
    // the document, which must outlive the map.
    Map(const Document& document, int texture) : document_(document) {
        if (texture < 0) return;
        index_ = entry(document.json().textures, texture, "texture").source;
        image_ = &entry(document.json().images, index_, "image");
    }

    explicit operator bool() const { return image_ != nullptr; }

    /// The same for every model that uses this image.
    std::string key() const {
        if (!image_) return {};
        // An embedded image has no path, so the model's path and the image's index identify it, as
        // in `tree.glb#2`.
        if (image_->uri.empty()) return document_.file().string() + "#" + std::to_string(index_);
        return document_.beside(image_->uri).string();
    }

    // Must not be called on an empty map, as it does not check for one.
    Image decode() const {
        return image_->uri.empty() ? Image::decode(image_->image) : Image::load(document_.beside(image_->uri));
    }

    Asset<Texture> texture() const {
        if (!image_) return {};
        // The lambda borrows this map, which is often a temporary, so the decoding has to happen
        // before `shared` returns.
        return Texture::shared(key(), [this] { return decode(); });
    }

private:
    const Document& document_;
    const tinygltf::Image* image_ = nullptr;
    int index_ = -1;
};

/// Normals and roughness in one image, which one fetch reads.
Image pack_detail(const Map& normals, const Map& roughness) {
    // At least one of the two maps must be present. With normals alone, their image is used as it
    // is.
    if (!roughness) return normals.decode();
    const Image rough = roughness.decode();
    Image detail = normals ? normals.decode() : Image(rough.width, rough.height, kFlatAndRough);
    for (int y = 0; y < detail.height; ++y) {
        for (int x = 0; x < detail.width; ++x) {
            // The roughness is in glTF's green channel. When sizes differ the normal map's wins
            // and the nearest lower texel is taken: for widths 1024 and 512, x = 1023 reads 1023 *
            // 512 / 1024 = 511, still inside.
            detail.at(x, y).a = rough.at(x * rough.width / detail.width, y * rough.height / detail.height).g;
        }
    }
    return detail;
}

Asset<Texture> detail_map(const Map& normals, const Map& roughness) {
    if (!normals && !roughness) return {};
    // Both keys are needed, since the same normals may be paired with another roughness map.
    return Texture::shared(normals.key() + "+" + roughness.key(), [&] { return pack_detail(normals, roughness); });
}

Color from_linear(Vec4 linear) {
    // A linear 0.25 becomes 0.5. Negative values are raised to 0 first, as their root would be
    // NaN; alpha is not converted.
    const Vec3 shown = glm::sqrt(glm::max(Vec3(linear), 0.0F));
    return {shown.r, shown.g, shown.b, linear.a};
}

/// Blender writes a flag as a number.
bool extra_flag(const tinygltf::Material& source, const std::string& name, bool fallback) {
    if (!source.extras.Has(name)) return fallback;
    const tinygltf::Value& value = source.extras.Get(name);
    return value.IsBool() ? value.Get<bool>() : value.GetNumberAsDouble() != 0;
}

Material::Blend blend_of(const tinygltf::Material& source) {
    // Comes first, so the additive flag overrides whatever alpha mode the file gives.
    if (extra_flag(source, "additive", false)) return Material::Blend::Additive;
    if (source.alphaMode == "BLEND") return Material::Blend::Alpha;
    return source.alphaMode == "MASK" ? Material::Blend::Cutout : Material::Blend::Opaque;
}

float emission_strength(const tinygltf::Material& source) {
    const auto extension = source.extensions.find("KHR_materials_emissive_strength");
    if (extension == source.extensions.end() || !extension->second.Has("emissiveStrength")) return 1;
    return static_cast<float>(extension->second.Get("emissiveStrength").GetNumberAsDouble());
}

}  // namespace

Asset<Material> read_material(const Document& document, const tinygltf::Material& source) {
    const auto& pbr = source.pbrMetallicRoughness;
    auto material = std::make_shared<Material>();
    material->name = source.name;
    material->blend = blend_of(source);
    material->cutoff = static_cast<float>(source.alphaCutoff);
    material->unlit = source.extensions.contains("KHR_materials_unlit") || extra_flag(source, "unlit", false) ||
                      material->blend == Material::Blend::Additive;
    material->fog = extra_flag(source, "fog", true);
    material->double_sided = source.doubleSided;

    material->color = from_linear(to_vector(pbr.baseColorFactor, Vec4(1)));
    material->texture = Map(document, pbr.baseColorTexture.index).texture();
    material->detail_map =
        detail_map(Map(document, source.normalTexture.index), Map(document, pbr.metallicRoughnessTexture.index));
    material->normal_scale = static_cast<float>(source.normalTexture.scale);
    material->glossiness = 1 - static_cast<float>(pbr.roughnessFactor);
    material->metallic = static_cast<float>(pbr.metallicFactor);

    const Vec3 emission = to_vector(source.emissiveFactor, Vec3(0));
    // A black factor switches emission off even when there is an emission map.
    material->emission_on = emission != Vec3(0);
    material->emission = from_linear({emission, 1});
    material->emission_strength = emission_strength(source);
    material->emission_map = Map(document, source.emissiveTexture.index).texture();
    return {material};
}

}  // namespace nw::gltf
