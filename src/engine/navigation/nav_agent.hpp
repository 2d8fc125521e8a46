#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.hpp"

namespace nw {

/// Walks its object, whose origin is at its feet, to a destination over the scene's `NavMesh`, and turns it the way it
/// goes. Disabling it halts it and forgets the destination. Moving the object puts it there at once.
class NavAgent : public Component {
public:
    float speed = 3.5F;
    float acceleration = 8;
    float turn_speed = 360;  ///< Degrees a second; 0 leaves the turning to others.
    float stopping_distance = 0;
    bool auto_braking = true;  ///< Slows down as it arrives.

    static void describe(Schema<NavAgent>& schema);

    /// Cheap enough for every frame. Where it cannot get, it goes as near as it can. Ignored while it is disabled.
    void set_destination(Vec3 destination);
    /// Along the path, up to date even right after `set_destination`. 0 without a destination, and infinite during
    /// the mesh's head start.
    float remaining_distance();

    /// Halts at once, keeping the destination for `resume`.
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool stopped() const { return stopped_; }
    Vec3 velocity() const { return heading_ * pace_; }

private:
    void on_update() override;
    void on_disable() override;

    bool plan();
    float path_length() const;
    void adjust_pace(float way_to_go, float delta);
    void advance(float distance);
    void face_heading(float delta);

    std::optional<Vec3> destination_;
    std::optional<Vec3> planned_for_;
    std::vector<Vec3> corners_;  ///< Those still ahead, the next one last.
    Vec3 on_path_{0};
    Vec3 last_position_{0};
    Vec3 heading_{0};
    float pace_ = 0;
    bool stopped_ = false;
};

}  // namespace nw
