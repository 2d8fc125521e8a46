/*
 * Converts one glTF primitive into a mesh in the game's mirrored space. `MeshReader` fills its
 * mesh in steps, starting with the positions, because their number is what the other attributes
 * and the indices are checked against. Absent attributes come back as empty lists, which lets each
 * step choose a fallback or leave the defaults. A reader serves for one call of `read`, which
 * moves the mesh out.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/gltf/readers.hpp"

namespace nw::gltf {
namespace {

// Stored vertex light is multiplied by this, so 0.25 in the file becomes 1 and a full 1 becomes 4.
constexpr float kVertexLightRange = 4;

class MeshReader {
public:
    MeshReader(const Document& document, const tinygltf::Primitive& primitive)
        : document_(document), primitive_(primitive) {}

    Mesh read() {
        if (primitive_.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("a mesh is not made of triangles");
        // The order matters: attributes are stored into vertices that must exist, and the
        // triangles should have their final winding before any normals are computed from them.
        read_positions();
        read_indices();
        read_shading();
        read_skinning();
        mesh_.finish();
        return std::move(mesh_);
    }

private:
    /// Empty when the primitive lacks the attribute.
    std::vector<Vec4> attribute(const std::string& name) const {
        const auto found = primitive_.attributes.find(name);
        if (found == primitive_.attributes.end()) return {};
        auto values = document_.vectors(found->second);
        // While the positions themselves are read there are no vertices yet, so their count is
        // accepted as it comes.
        if (!mesh_.vertices.empty() && values.size() != mesh_.vertices.size()) {
            throw std::runtime_error(name + " has the wrong number of entries");
        }
        return values;
    }

    template <class Store>
    bool read_attribute(const std::string& name, Store store) {
        const auto values = attribute(name);
        for (std::size_t i = 0; i < values.size(); ++i) store(mesh_.vertices[i], values[i]);
        // The document rejects an accessor without elements, so an empty list can only mean that
        // the attribute is absent.
        return !values.empty();
    }

    void read_positions() {
        const auto positions = attribute("POSITION");
        if (positions.empty()) throw std::runtime_error("a mesh has no positions");
        mesh_.vertices.reserve(positions.size());
        for (const Vec4& position : positions) mesh_.vertices.push_back({.position = mirror_vector(position)});
    }

    void read_indices() {
        auto& indices = mesh_.indices;
        if (primitive_.indices >= 0) {
            indices = document_.integers(primitive_.indices);
        } else {
            indices.resize(mesh_.vertices.size());
            // Without indices, vertices form triangles in the order in which they are stored.
            std::iota(indices.begin(), indices.end(), 0);
        }
        // The list is not empty here, which `max` requires: the document rejects empty accessors,
        // and a mesh without positions has already thrown.
        if (indices.size() % 3 != 0 || std::ranges::max(indices) >= mesh_.vertices.size()) {
            throw std::runtime_error("a mesh's indices do not fit its vertices");
        }
        // Mirroring x turns each triangle inside out. Swapping two corners, (0, 1, 2) into (0, 2,
        // 1), turns it back.
        for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }

    void read_shading() {
        if (!read_attribute("NORMAL", [](Vertex& vertex, Vec4 normal) { vertex.normal = mirror_vector(normal); })) {
            mesh_.compute_normals();
        }
        read_attribute("TEXCOORD_0", [](Vertex& vertex, Vec4 uv) { vertex.uv = uv; });
        mesh_.has_lightmap_uv = read_attribute("TEXCOORD_1", [](Vertex& vertex, Vec4 uv) { vertex.lightmap_uv = uv; });
        mesh_.has_vertex_light =
            read_attribute("COLOR_0", [](Vertex& vertex, Vec4 light) { vertex.color = light * kVertexLightRange; });
    }

    void read_skinning() {
        const auto joints = attribute("JOINTS_0");
        const auto weights = attribute("WEIGHTS_0");
        // A mesh without skinning has neither, so both sizes are 0, the loop does not run and
        // `skinning` stays empty.
        if (joints.size() != weights.size()) throw std::runtime_error("a mesh has joints or weights, but not both");
        for (std::size_t i = 0; i < joints.size(); ++i) {
            JointWeights& vertex = mesh_.skinning.emplace_back();
            // Converting a float outside the target's range is undefined, hence the clamp. Whether
            // the skin has such a joint is checked once the whole model is read.
            const Vec4 numbers = glm::clamp(joints[i], 0.0F, static_cast<float>(UINT16_MAX));
            for (int slot = 0; slot < 4; ++slot) vertex.joints[slot] = static_cast<std::uint16_t>(numbers[slot]);
            const float total = glm::dot(weights[i], Vec4(1));
            // Makes the weights add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If they
            // add up to 0, the defaults stay.
            if (total > 0) vertex.weights = weights[i] / total;
        }
    }

    const Document& document_;
    const tinygltf::Primitive& primitive_;
    Mesh mesh_;
};

}  // namespace

std::shared_ptr<const Mesh> read_mesh(const Document& document, const tinygltf::Primitive& primitive) {
    return std::make_shared<Mesh>(MeshReader(document, primitive).read());
}

}  // namespace nw::gltf
