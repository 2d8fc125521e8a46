#pragma once

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"

namespace nw {

/// Draws the scene as seen along its object's forward axis, over the whole screen.
/// Screen points are in pixels from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    float field_of_view = 60;  ///< From bottom to top.
    bool orthographic = false;
    float orthographic_size = 5;  ///< Half the height that it shows.
    float near_clip = 0.05F;
    float far_clip = 200;
    int depth = 0;  ///< A camera of greater depth draws over the others.
    LayerMask layers;
    bool clears = true;  ///< When off, what earlier cameras drew stays behind this one's picture.
    Color background = kBlack;

    static void describe(Schema<Camera>& schema);

    /// The first running camera on an object tagged "MainCamera"; unset when there is none.
    static Ref<Camera> main();

    float aspect() const;
    Mat4 world_to_clip() const;

    Vec3 world_to_screen(Vec3 point) const;
    Vec3 screen_to_world(Vec3 point) const;
    /// From the near plane, through that pixel.
    Ray screen_ray(Vec2 point) const;

private:
    void on_enable() override;
    void on_disable() override;

    /// Half the width and height of what is seen at that distance.
    Vec2 half_extent(float distance) const;
};

}  // namespace nw
