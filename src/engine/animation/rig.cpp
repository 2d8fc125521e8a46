/*
 * Turns weighted clips into one value per animated target. The constructor resolves each track to
 * a channel, and tracks with the same target share one, which lets clips blend there. Within a
 * layer, `add` gathers weighted sums, and `finish_layer` lays their average over the result of the
 * layers below. `apply` writes only the channels marked as moved.
 */
#include "engine/animation/rig.hpp"

#include <algorithm>

namespace nw {
namespace {

/// A quaternion and its negative are one rotation, and only the nearer of the two blends well.
Vec4 aligned(const Binding& binding, Vec4 value, Vec4 with) {
    return binding.is_rotation() && glm::dot(value, with) < 0 ? -value : value;
}

}  // namespace

// Keeps a reference to `clips`, which must outlive the rig and keep its clips and tracks as they
// are, because channels are found by position.
Rig::Rig(Object& root, const ClipSet& clips) : clips_(clips) {
    for (const Clip& clip : clips.clips) {
        std::vector<std::size_t>& channels = channel_of_track_.emplace_back();
        for (const Track& track : clip.tracks) channels.push_back(channel_for(Binding(root, track)));
    }
}

std::size_t Rig::channel_for(const Binding& binding) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].binding.same_target(binding)) return i;
    }
    channels_.push_back({binding, binding.rest()});
    return channels_.size() - 1;
}

void Rig::begin(Base base) {
    for (Channel& channel : channels_) {
        // A channel away from its rest value counts as moved, so the return to rest is written
        // even if no clip touches it this frame.
        channel.moved = base == Base::RestPose && channel.value != channel.binding.rest();
        if (channel.moved) channel.value = channel.binding.rest();
    }
}

void Rig::add(const Clip& clip, float time, float weight, const Object* mixing_root) {
    // The clip's index comes from its address, so a copy of a clip will not do.
    const std::vector<std::size_t>& channels = channel_of_track_[&clip - clips_.clips.data()];
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels_[channels[i]];
        // A skipped channel gains no weight, so the layers below show through there.
        if (mixing_root && !channel.binding.is_within(*mixing_root)) continue;
        const Vec4 value = channel.binding.value_of(clip.tracks[i], time);
        channel.layer_sum += aligned(channel.binding, value, channel.layer_sum) * weight;
        channel.layer_weight += weight;
    }
}

void Rig::finish_layer() {
    for (Channel& channel : channels_) {
        // Sum and weight are reset here, ready for the next layer.
        const float weight = std::exchange(channel.layer_weight, 0);
        if (weight <= 0) continue;
        // Weights of 0.5 and 0.25 are averaged over 0.75, and the result then covers 75 percent of
        // what lies below. A total above 1 covers it fully.
        const Vec4 blend = std::exchange(channel.layer_sum, Vec4(0)) / weight;
        channel.value = glm::mix(channel.value, aligned(channel.binding, blend, channel.value), clamp01(weight));
        channel.moved = true;
    }
}

void Rig::apply() {
    for (const Channel& channel : channels_) {
        if (channel.moved) channel.binding.write(channel.value);
    }
}

}  // namespace nw
