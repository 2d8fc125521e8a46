#pragma once

#include <vector>

#include "engine/render/frame.hpp"
#include "engine/render/room_map.hpp"

namespace nw {

class Light;

/// What is settled for a whole scene, so that few shaders serve it and switching a light on needs no new one.
struct LightPlan {
    bool key_light = false;  ///< While the real one is off, a dark one stands in.
    int pixel_lights = 0;    ///< The most on one mesh, besides the key light.
    int roaming_lights = 0;  ///< What a mesh without baked light is always drawn with, as it may move to any lamp.

    LightPlan() = default;
    /// `lights` includes those that are off.
    LightPlan(const std::vector<Light*>& lights, const Quality& quality);

    bool operator==(const LightPlan&) const = default;
};

/// Decides, for one camera, which lights each thing is drawn with.
class LightPicker {
public:
    LightPicker(const std::vector<Light*>& lights, const RoomMap& map, Vec3 eye, const Frustum& view,
                const LightPlan& plan);

    void light(DrawItem& item, const RoomMap::Rooms& rooms) const;

private:
    struct Candidate {
        LightBeam beam;
        bool baked;
        float prominence;  ///< Less for a light that is far from the eye.
        RoomMap::Rooms rooms;
    };

    std::vector<Candidate> candidates_;
    LightPlan plan_;
};

}  // namespace nw
