#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace nw {

/// The contents of a glTF file, converted to the game's space. docs/models.md says what counts in one.
struct Model {
    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        Asset<Material> material;
        Asset<Texture> lightmap;
    };

    struct Node {
        std::string name;
        int parent = -1;  ///< An earlier node, or -1.
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::vector<Surface> surfaces;
        int skin = -1;
    };

    struct Skin {
        std::vector<int> joints;         ///< Nodes.
        std::vector<Mat4> inverse_bind;  ///< For each joint, from the mesh's space to the joint's.
    };

    /// Keys for one property of one node. There is at least one, and their times never fall.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        int node = 0;
        Property property = Property::Position;
        bool stepped = false;  ///< Holds each value until the next key, in place of blending to it.
        std::vector<float> times;
        std::vector<Vec4> values;  ///< x, y, z, and for a rotation w.
    };

    struct Clip {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };

    std::vector<Node> nodes;
    std::vector<Skin> skins;
    std::vector<Clip> clips;

    /// Reads a .glb or .gltf with its images, on any thread. Every index in the result is valid.
    /// Throws std::runtime_error, naming the file, when it is missing or malformed.
    static std::shared_ptr<Model> read(const std::filesystem::path& file);
    /// For `Resources`.
    static std::shared_ptr<Model> load(const std::string& path) { return read(resources().locate(path)); }
};

}  // namespace nw
