#pragma once

#include "extras/platformer2d/figure.hpp"

namespace nw {

class Animator;
class BoxCollider2D;
class PolygonCollider2D;
class Rigidbody2D;

/// The platformer's hero, who runs, jumps up through platforms, and dies at a touch.
/// His `Animator` has the flags "Ground" and "Jump", and the number "Speed".
class MyPlayerController : public Figure2D {
public:
    Ref<Object> PlayerPrefab;        ///< The template of the hero who replaces him.
    Ref<Object> RespawnPointPrefab;  ///< Where that one appears.
    Ref<Object> GroundCheck;
    float MoveForce = 700;
    float MaxSpeed = 0.05F;  ///< What he keeps from one physics step to the next: the force does the running.
    float JumpForce = 27;
    bool grounded = false;
    LayerMask whatIsGround;  ///< The layer "Ground", from its creation.
    Ref<Animator> anim;
    float highestJumpCoordinate = 0;  ///< In this jump, in its parent's frame.
    Ref<BoxCollider2D> PlayerBoxCollider;
    Ref<PolygonCollider2D> PlayerPolygonCollider;
    bool PlayerDie = false;
    bool jump = false;  ///< Asked for, and due in the next physics step.
    bool jumpInProgress = false;
    float horizontal = 0;  ///< The last input, from -1 to 1.

    static void describe(Schema<MyPlayerController>& schema);

private:
    void on_create() override;
    void on_update() override;
    void on_fixed_update() override;
    void on_trigger_enter_2d(Collider2D& other) override;

    void add_body() const;
    void animate() const;
    void run(Rigidbody2D& body);
    void leap(Rigidbody2D& body);
    void watch_for_apex();
    void spin_dead();
    Routine respawn();

    bool respawn_due_ = false;
};

/// Beside the hero: fires the way he faces.
class PlayerShotController : public Component {
public:
    Ref<Object> Bullet;
    Ref<MyPlayerController> myPlayerController;  ///< Beside it, from its creation.

    static void describe(Schema<PlayerShotController>& schema);

private:
    void on_create() override { myPlayerController = sibling<MyPlayerController>(); }
    void on_update() override;
};

}  // namespace nw
