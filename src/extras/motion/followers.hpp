#pragma once

#include <string>

#include "engine/ui/tween.hpp"

/// Things that go after a target, a path or a list of points.
namespace nw {

/// Trails a target in the x-y plane.
class FollowController : public Component {
public:
    enum Timing { kAfterEachFrame, kEachPhysicsStep };

    Ref<Object> Target;
    float DampTime = 0.15F;
    bool ApplyTargetRotation = false;  ///< Otherwise it turns back to no rotation.
    float RotationDampTime = 0.25F;    ///< The share of the turn that it makes in each step.
    int UpdateMode = kAfterEachFrame;
    Vec3 velocity{0};  ///< Of the smoothing.

    static void describe(Schema<FollowController>& schema);

private:
    void on_start() override;
    void on_late_update() override { follow_if(kAfterEachFrame); }
    void on_fixed_update() override { follow_if(kEachPhysicsStep); }

    void follow_if(Timing now);
    Vec3 goal() const { return {Vec2(Target->position()), object().position().z}; }
};

/// Turns about z so that its underside faces a target, and can be tethered to it.
class RotateTowards : public Component {
public:
    Ref<Object> Target;
    float DistToTarget = 0;
    bool m_lockedTargetDistance = false;
    float m_lockedDistToTarget = 0;

    static void describe(Schema<RotateTowards>& schema);

    void LockDistanceToTarget(float distance);
    /// At the present distance. Scenes call it `LockPresentDistanceToTarget`.
    void LockDistanceToTarget();
    void UnlockDistanceToTarget() { m_lockedTargetDistance = false; }

private:
    void on_update() override;
    Vec2 to_target() const { return Target->position() - object().position(); }
};

/// Runs along a `NamedPath`, again and again. Scenes call it `move`.
class PathRunner : public Component {
public:
    bool test = false;  ///< Nothing reads it.
    std::string pathName;
    ui::Ease iTwenType = ui::Ease::Linear;
    float playtime = 0;

    static void describe(Schema<PathRunner>& schema);

    void iTweenEnd() { start(run_path()); }

private:
    void on_start() override { start(run_path()); }
    Routine run_path();
};

/// Eases through its points once, a hundredth of the way in each frame, and comes to rest at the first.
class Move : public Component {
public:
    List<Vec3> points;
    List<Vec3> orients;  ///< Angles, one for each point.
    float accuracy = 0;  ///< The squared distance at which a point is reached.
    Vec3 currentPosiition{0};
    Vec3 targetPos{0}, targetOr{0};
    int indexp = 0, indexo = 0;  ///< The points that it heads for, and turns to.

    static void describe(Schema<Move>& schema);

private:
    void on_start() override;
    void on_update() override;
};

}  // namespace nw
