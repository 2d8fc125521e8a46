/*
 * Turns a glTF animation into a clip whose channels each move one property of one node. Times and
 * values are read through the document, checked against each other and mirrored into the game's
 * space. `node_numbers` must already be filled, because it translates the file's node indices into
 * the model's own.
 */
#include <algorithm>
#include <optional>

#include "engine/render/gltf/readers.hpp"

namespace nw::gltf {
namespace {

using Property = Model::Channel::Property;

std::optional<Property> property_of(const std::string& path) {
    if (path == "translation") return Property::Position;
    if (path == "rotation") return Property::Rotation;
    if (path == "scale") return Property::Scale;
    return std::nullopt;
}

// Scale passes unchanged, since mirroring leaves lengths alone.
Vec4 mirror(Property property, Vec4 value) {
    if (property == Property::Position) return {mirror_vector(value), 0};
    return property == Property::Rotation ? mirror_rotation(value) : value;
}

void read_keys(const Document& document, const tinygltf::AnimationSampler& sampler, Model::Channel& channel) {
    channel.stepped = sampler.interpolation == "STEP";
    for (const Vec4& time : document.vectors(sampler.input)) channel.times.push_back(time.x);

    // A spline stores each value between its two tangents, which are dropped.
    const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const auto values = document.vectors(sampler.output);
    if (values.size() != channel.times.size() * stride || !std::ranges::is_sorted(channel.times)) {
        throw std::runtime_error("an animation's keys do not fit their times");
    }
    // A spline starts at 1 and takes values 1, 4, 7 and so on; the others start at 0 and take each
    // value.
    for (std::size_t i = stride / 2; i < values.size(); i += stride) {
        channel.values.push_back(mirror(channel.property, values[i]));
    }
}

}  // namespace

Model::Clip read_clip(const Document& document, const tinygltf::Animation& source,
                      const std::vector<int>& node_numbers) {
    Model::Clip clip;
    clip.name = source.name;
    for (const auto& target : source.channels) {
        const auto property = property_of(target.target_path);
        // Other paths, such as morph weights, are skipped.
        if (!property) continue;
        Model::Channel& channel = clip.channels.emplace_back();
        channel.node = entry(node_numbers, target.target_node, "node");
        channel.property = *property;
        read_keys(document, entry(source.samplers, target.sampler, "sampler"), channel);
        // The times are sorted, and not empty because the document rejects an accessor without
        // elements, so the last one is the latest.
        clip.duration = std::max(clip.duration, channel.times.back());
    }
    return clip;
}

}  // namespace nw::gltf
