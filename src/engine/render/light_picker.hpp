#pragma once

#include <vector>

#include "engine/render/frame.hpp"
#include "engine/render/room_map.hpp"

namespace nw {

class Light;

/// Decides, for one camera, which lights each thing is drawn with.
class LightPicker {
public:
    /// `pixel_lights` is the number left once the key light is paid for.
    LightPicker(const std::vector<Light*>& lights, const RoomMap& map, Vec3 eye, const Frustum& view, int pixel_lights);

    void light(DrawItem& item, const RoomMap::Rooms& rooms) const;

private:
    struct Candidate {
        LightBeam beam;
        bool baked;
        float prominence;  ///< Less for a light that is far from the eye.
        RoomMap::Rooms rooms;
    };

    std::vector<Candidate> candidates_;
    int pixel_lights_;
};

}  // namespace nw
