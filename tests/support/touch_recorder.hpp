/*
 * Turns the physics callbacks of an object, in 3D and 2D, into lines of text. All instances add to
 * one shared list, which keeps the order of events between objects, and `heard` hands it over and
 * empties it.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace nw {

/// Writes down the trigger and collision events of all its instances, in order, as "Zone enter Player".
class TouchRecorder : public Component {
public:
    using Lines = std::vector<std::string>;

    // May be left empty. Called after the line is noted, and for 3D triggers only.
    std::function<void(Collider&)> when_entered;
    // From the latest 3D hit; 2D hits and partings leave it as it is.
    Vec3 last_normal{0};

    /// What has been heard since the last call.
    static Lines heard() { return std::exchange(lines_, {}); }

private:
    void note(const std::string& event, const Component& other) const {
        lines_.push_back(object().name() + " " + event + " " + other.object().name());
    }

    void on_trigger_enter(Collider& other) override {
        note("enter", other);
        if (when_entered) when_entered(other);
    }
    void on_trigger_stay(Collider& other) override { note("stay", other); }
    void on_trigger_exit(Collider& other) override { note("exit", other); }
    void on_collision_enter(const Collision& collision) override {
        note("hit", collision.other);
        last_normal = collision.normal;
    }
    void on_collision_exit(const Collision& collision) override { note("left", collision.other); }
    // The 2D events use the same words as the 3D ones, so a line does not tell which physics it
    // came from.
    void on_trigger_enter_2d(Collider2D& other) override { note("enter", other); }
    void on_trigger_stay_2d(Collider2D& other) override { note("stay", other); }
    void on_trigger_exit_2d(Collider2D& other) override { note("exit", other); }
    void on_collision_enter_2d(const Collision2D& collision) override { note("hit", collision.other); }

    // Outlives the instances, so lines that nobody takes are still there for the next test in the
    // process.
    static inline Lines lines_;
};

}  // namespace nw
