#pragma once

#include <vector>

#include "engine/animation/binding.hpp"

namespace nw {

/// Blends clips into a pose. In a frame: `begin`, then for each layer from the lowest `add` its clips and
/// `finish_layer`, then `apply`.
class Rig {
public:
    /// What shows through where the clips' weights add up to less than 1.
    enum class Base { LastPose, RestPose };

    Rig(Object& root, const ClipSet& clips);

    void begin(Base base);
    /// `clip` is one of the set's. With a mixing root it moves only that object and those below it.
    void add(const Clip& clip, float time, float weight, const Object* mixing_root = nullptr);
    void finish_layer();
    /// Leaves what no clip has moved to whoever else moves it.
    void apply();

private:
    struct Channel {
        Binding binding;
        Vec4 value;
        Vec4 layer_sum{0};
        float layer_weight = 0;
        bool moved = false;
    };

    std::size_t channel_for(const Binding& binding);

    const ClipSet& clips_;
    std::vector<Channel> channels_;
    std::vector<std::vector<std::size_t>> channel_of_track_;  ///< By clip, then by track.
};

}  // namespace nw
