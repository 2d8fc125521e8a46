/*
 * Steers the player by touch alone. Each `look`, `walk` or `run` makes a Pilot, whose fingers push
 * events for the touchpad, the joystick and the run button into the input. It works as a loop:
 * measure where the player is and faces, move the fingers, run a frame, measure again. Walking
 * finds its path anew before each frame, so it adapts when the target or the way changes.
 */
#include <fmt/format.h>

#include "engine/input/input.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/graphics.hpp"
#include "ingame/touch_look.hpp"
#include "kits/first_person/player_movement.hpp"
#include "kits/touch/touchpad.hpp"
#include "kits/touch/virtual_joystick.hpp"
#include "playtest/commands.hpp"

namespace nw::playtest {
namespace {

// Degrees per second on each axis: at 60 fps, at most 9 degrees a frame.
constexpr float kTurnSpeed = 540;
// In degrees.
constexpr float kAimTolerance = 0.2F;
constexpr float kLookTimeLimit = 3;
constexpr float kReach = 1;
/// An object without a collider marks a spot, and is walked on to.
constexpr float kMarkerReach = 0.3F;
/// From where the floor ends, as at a table.
constexpr float kLongReach = 1.7F;
// In metres. A corner this close counts as passed, and the path to a target may be this much
// longer than the reach.
constexpr float kCornerRadius = 0.2F;
// The path left must become this much shorter than its best so far, within `kPatience` seconds, or
// the walk fails.
constexpr float kProgress = 0.1F;
constexpr float kPatience = 5;
constexpr float kSettleTime = 0.25F;

// Different ids, so that all three fingers can be down at once.
enum FingerId { kLookFinger = 5, kStickFinger, kRunFinger };

/// A finger on the control of that name. It leaves the screen when it goes out of scope.
class Finger {
public:
    // Keeps the name and not the object, so each new press finds the control that is there by
    // then.
    Finger(int id, std::string control) : id_(id), control_(std::move(control)) {}
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { lift(); }

    /// Comes down at the middle of the control, if that can be touched, and says whether the finger is down.
    bool press() {
        // A finger that is down stays as it is, so `press` can be called every frame.
        if (down_) return true;
        const Ref<Object> control = find(control_);
        if (!control) return false;
        home_ = position_ = control->get<ui::Widget>()->screen_rect().centre();
        // Something else on top of the control would take the touch, so the finger then stays up.
        down_ = ui::object_at(home_) == control;
        if (down_) send(TouchPhase::Began);
        return down_;
    }

    void lift() {
        // Ended is sent only after a Began, however often this is called.
        if (std::exchange(down_, false)) send(TouchPhase::Ended);
    }

    /// From where it came down.
    Vec2 offset() const { return position_ - home_; }
    // Needs a finger that is down, so callers ask `press` first. The offset counts from where it
    // came down, not from its last position.
    void move_to(Vec2 offset) {
        position_ = home_ + offset;
        send(TouchPhase::Moved);
    }

private:
    void send(TouchPhase phase) const { input().push(FingerEvent{id_, phase, position_}); }

    int id_;
    std::string control_;
    bool down_ = false;
    Vec2 home_{0};
    Vec2 position_{0};
};

/// The middle of what the interaction ray would hit.
Vec3 aim_point(const Object& target) {
    const Ref<Collider> collider = target.get_in_children<Collider>();
    return collider ? collider->object().point_to_world(collider->shape().centre) : target.position();
}

// Leaves out the height.
float ground_distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Two thumbs on the game's on-screen controls.
class Pilot {
public:
    explicit Pilot(Playtest& test) : test_(test) {}

    void look(const Ref<Object>& target) {
        for (int frames = test_.frames_in(kLookTimeLimit); frames > 0; --frames) {
            // Measured anew each frame, so an error in one drag is made up for by the next.
            const Vec2 turn = turn_to(aim_point(*target) - view().position());
            if (glm::length(turn) < kAimTolerance) return;
            drag_view(turn);
            test_.frame();
        }
        throw Failure("the view does not turn that far; is the touchpad hidden, covered or locked?");
    }

    void go(const Ref<Object>& target, bool running) {
        // Infinity makes the first path found count as progress.
        float nearest = std::numeric_limits<float>::infinity();
        // Also ends, without a failure, once the player or the target is gone.
        for (float stalled = 0; player_ && target; stalled += test_.frame_time()) {
            const NavPath path = find_path(player_->position(), aim_point(*target));
            if (arrived(*target, path)) return;
            // Compared with the best so far, so walking to and fro does not reset the clock. After
            // 8 m, 7.95 m is no progress but 7.85 m is.
            if (path.length() < nearest - kProgress) {
                nearest = path.length();
                stalled = 0;
            }
            if (stalled > kPatience) fail_stuck(nearest);
            head_for(next_corner(path));
            if (running) run_finger_.press();
            test_.frame();
        }
    }

private:
    FirstPersonExample_Cam& neck() const { return *player_->get<FirstPersonExample_Cam>(); }
    Object& view() const { return *neck().cameraTransform; }

    /// To the right and up, in degrees.
    Vec2 turn_to(Vec3 direction) const {
        // Yaw 0 looks along z and 90 along x. A direction of (1,0,1) is yaw 45, so a player at 30
        // has 15 degrees to turn to the right.
        const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
        const float pitch = glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
        return {angle_delta(player_->euler().y, yaw), pitch - neck().rotation};
    }

    void drag_view(Vec2 turn) {
        const Ref<Object> pad = find("Touchpad");
        // A long turn takes several strokes. Past a quarter of the screen height the finger lifts,
        // and the next call puts it down at the middle again. `lift` leaves the offset as it was,
        // so without the `stroke_ended_` test the finger would never come down again.
        const bool near_edge = glm::length(look_finger_.offset()) > screen_size().y / 4;
        if (!pad || (near_edge && !stroke_ended_)) {
            look_finger_.lift();
            stroke_ended_ = true;
            return;
        }
        // The frame in which the finger comes down has no move. If it cannot come down,
        // `stroke_ended_` stays true and the next call tries again.
        if (!look_finger_.press() || std::exchange(stroke_ended_, false)) return;
        const float most = kTurnSpeed * test_.frame_time();
        const float degrees_per_pixel = pad->get<Touchpad>()->gain() * FirstPersonExample_Cam::kDegreesPerUnit;
        // Turns degrees into pixels: at 0.1 degrees per pixel, a turn of 30 degrees is cut to 9
        // and moves the finger 90 pixels on.
        look_finger_.move_to(look_finger_.offset() + glm::clamp(turn, -most, most) / degrees_per_pixel);
    }

    bool arrived(const Object& target, const NavPath& path) const {
        const float apart = ground_distance(player_->position(), aim_point(target));
        const float reach = target.get_in_children<Collider>() ? kReach : kMarkerReach;
        // Distance alone is not enough: a target 0.8 m away behind a wall, with 6 m of path to it,
        // has not been reached.
        const float left = path.length();
        const bool floor_ends = left < kMarkerReach && glm::distance(view().position(), aim_point(target)) < kLongReach;
        return (apart <= reach && left <= reach + kCornerRadius) || floor_ends;
    }

    Vec3 next_corner(const NavPath& path) const {
        // Corner 0 is where the path begins, so the search starts after it. With every corner
        // close by, the last one is the goal.
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            if (ground_distance(player_->position(), path.corners[i]) > kCornerRadius) return path.corners[i];
        }
        return path.corners.back();
    }

    void head_for(Vec3 point) {
        Vec3 way = point - player_->position();
        // Flat, so the view levels out during the walk and height takes nothing from the push.
        way.y = 0;
        drag_view(turn_to(way));

        const Ref<Object> stick = find(movement().joystickName);
        // Without the lift `press` would still report the finger as down, and the missing stick
        // would be used below.
        if (!stick) stick_finger_.lift();
        if (!stick_finger_.press()) return;
        // Taken relative to the way the player faces, so the walk heads for the point before the
        // view has turned: a point straight to the right gives (1,0).
        const Vec2 push = normalized(Vec2(glm::dot(way, player_->right()), glm::dot(way, player_->forward())));
        stick_finger_.move_to(push * stick->get<Tavo_VirtualJoystick>()->reach());
    }

    [[noreturn]] void fail_stuck(float left) const {
        const Vec3 at = player_->position();
        throw Failure(fmt::format("no progress for {} s at {:.2f},{:.2f},{:.2f}, with {:.1f} m of the path left{}",
                                  kPatience, at.x, at.y, at.z, left, movement().CANMOVE ? "" : "; the player is held"));
    }

    Tavo_PlayerMovement& movement() const { return *player_->get<Tavo_PlayerMovement>(); }

    Playtest& test_;
    // Has to stay above the fingers, whose control names are read from the player's movement
    // component.
    Ref<Object> player_ = &require("Player");
    Finger look_finger_{kLookFinger, "Touchpad"};
    Finger stick_finger_{kStickFinger, movement().joystickName};
    Finger run_finger_{kRunFinger, movement().runButtonName};
    bool stroke_ended_ = true;
};

/// A bare place gets an empty object to mark it.
Ref<Object> destination(Playtest& test, Words& words) {
    // Three numbers are a place. The marker made for them has no collider, so the walk ends within
    // `kMarkerReach` of it.
    if (numbers_in(words.peek()).size() != 3) return &test.stage().object(words.text());
    Object& marker = spawn("Destination");
    marker.set_position(words.vector());
    return &marker;
}

}  // namespace

void add_steering_commands(Playtest& test) {
    test.add_command("look", [&test](Words& words) {
        // The Pilot is a temporary, so its fingers lift at the end of this statement, also when it
        // throws. The frames after it let the game take in the lifted fingers.
        Pilot(test).look(&test.stage().object(words.text()));
        test.frames(2);
    });
    for (const bool running : {false, true}) {
        test.add_command(running ? "run" : "walk", [&test, running](Words& words) {
            Pilot(test).go(destination(test, words), running);
            test.wait(kSettleTime);
        });
    }
}

}  // namespace nw::playtest
