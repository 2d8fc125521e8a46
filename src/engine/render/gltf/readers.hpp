#pragma once

#include <memory>
#include <vector>

#include "engine/render/gltf/document.hpp"
#include "engine/render/model.hpp"

namespace nw::gltf {

std::shared_ptr<const Mesh> read_mesh(const Document& document, const tinygltf::Primitive& primitive);

Asset<Material> read_material(const Document& document, const tinygltf::Material& source);

/// `node_numbers` gives each of the file's nodes its place in the model.
Model::Clip read_clip(const Document& document, const tinygltf::Animation& source,
                      const std::vector<int>& node_numbers);

}  // namespace nw::gltf
