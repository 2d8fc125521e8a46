#pragma once

#include "extras/platformer2d/figure.hpp"

namespace nw {

enum class BounceTarget { TOP, BOTTOM, FRONT };

/// Flies diagonally, and bounces off what its `BounceTrigger`s feel.
class EnemyBounceWalkScript : public Figure2D {
public:
    float Speed = 0.05F;                              ///< In each physics step.
    Vec3 direction1{0}, direction2{0};                ///< Across, and up or down, in each physics step.
    bool top = false, bottom = false, front = false;  ///< Bounces that are due.
    float horizontalPositionOld = 0;
    BounceTarget lastDirection = BounceTarget::TOP;
    Vec3 lastPosition{0};  ///< Where it was at the last bounce.

    static void describe(Schema<EnemyBounceWalkScript>& schema);

    /// Replaces the bounces that are due. One is taken in each frame.
    void Bounce(bool at_top, bool at_bottom, bool at_front);

private:
    void on_create() override;
    void on_update() override;
    void on_fixed_update() override;

    void rebound(BounceTarget side, float across, bool upwards);
    bool climbing() const;
};

/// A bouncing enemy's feeler for edges and ground.
class BounceTrigger : public Component {
public:
    bool Top = false, Bottom = false, Front = false;
    Ref<EnemyBounceWalkScript> bounceScript;

    static void describe(Schema<BounceTrigger>& schema);

private:
    void on_trigger_enter_2d(Collider2D& other) override { on_trigger_stay_2d(other); }
    void on_trigger_stay_2d(Collider2D& other) override;
};

/// Goes round its waypoints in straight lines.
class EnemyWaypointWalker : public Figure2D {
public:
    List<Ref<Object>> WaypointPositions;
    float speed = 1;
    int currentWaypoint = 0;
    Vec3 targetPositionDelta{0};
    Vec3 moveDirection{0};
    float horizontalPositionOld = 0;

    static void describe(Schema<EnemyWaypointWalker>& schema);

protected:
    /// One physics step along `targetPositionDelta`.
    virtual void Move();

private:
    void on_fixed_update() override;
};

}  // namespace nw
