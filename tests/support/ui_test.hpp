#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/widget.hpp"
#include "support/game_test.hpp"

namespace nw {

/// For tests of widgets.
class UiTest : public GameTest {
protected:
    /// Loads these objects under a canvas, and runs a frame. They are written in flow style: `A: {...}, B: {...}`.
    void show(const std::string& objects) {
        load("{Screen: {Canvas: {}, children: {" + objects + "}}}");
        frames(1);
    }

    Rect pixels_of(const std::string& name) { return on<ui::Widget>(name).screen_rect(); }
    Vec2 centre_of(const std::string& name) { return pixels_of(name).centre(); }

    void touch(TouchPhase phase, Vec2 point, int finger = 0) {
        input().push(FingerEvent{finger, phase, point});
        frames(1);
    }
    void tap_at(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
    void drag(Vec2 from, Vec2 by) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, from + by);
        frames(kFramesToRest);
        touch(TouchPhase::Ended, from + by);
    }
    void point_at(Vec2 point) {
        input().push(MouseEvent{point});
        frames(1);
    }

private:
    static constexpr int kFramesToRest = 20;  ///< So that lifting the finger is no fling.
};

inline testing::AssertionResult is_near(const Rect& found, const Rect& expected) {
    constexpr float kTolerance = 0.01F;
    if (glm::distance(found.min(), expected.min()) + glm::distance(found.max(), expected.max()) < kTolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << found.x << ", " << found.y << ", " << found.width << ", " << found.height;
}

}  // namespace nw
