#pragma once

#include "engine/core/component.hpp"

/// What keeps pace with the hero, or with the object tagged "MoveObjectCtr" that the keys steer.
namespace nw {

class Camera;
class Rigidbody2D;

/// A trigger area that zooms an orthographic camera while the hero is inside. It works once.
class SmoothCameraSize : public Component {
public:
    Ref<Camera> interpolateCam;
    float endSize = 0;   ///< `ZoomSize`, from its creation.
    float t = 0;         ///< How far the zoom has come.
    float ZoomTime = 1;  ///< Zooms a second.
    float ZoomSize = 5;
    float SaveCameraSize = 0;  ///< The size that the zoom starts from.
    bool PlayerColl = false;   ///< The hero is inside.

    static void describe(Schema<SmoothCameraSize>& schema);

private:
    void on_create() override;
    void on_update() override;
    void on_trigger_enter_2d(Collider2D& other) override;
    void on_trigger_exit_2d(Collider2D& other) override;
};

/// Steers its `Rigidbody2D` by the keys.
class MoveCtrVelocity : public Component {
public:
    Ref<Rigidbody2D> rb;  ///< Its own, from its start.
    float speed = 0;

    static void describe(Schema<MoveCtrVelocity>& schema);

private:
    void on_start() override;
    void on_update() override;
};

enum class FollowType {
    Object,      ///< It follows the steered object while that is in its trigger area.
    Background,  ///< From the start.
};

/// The base of the two that give their own `Rigidbody2D` a velocity from a target's motion.
class Follower2D : public Component {
public:
    Ref<Rigidbody2D> rb;  ///< Its own, from its start.
    FollowType curType = FollowType::Object;
    Ref<Object> targetObject;
    float moveSpeed = 0;  ///< A factor.

    static void describe(Schema<Follower2D>& schema);

protected:
    void on_start() override;
    bool attaches_to(const Collider2D& other) const;
    void set_velocity(Vec2 velocity) const;
    void let_go();
};

/// From the target's velocity.
class FollowMoveObjectVelocity : public Follower2D {
public:
    Ref<Rigidbody2D> targetRb;

    static void describe(Schema<FollowMoveObjectVelocity>& schema);

private:
    void on_start() override;
    void on_fixed_update() override;
    void on_trigger_enter_2d(Collider2D& other) override;
    void on_trigger_exit_2d(Collider2D& other) override;
};

/// From how far the target has moved along one axis. For its first seconds it keeps looking for a respawned hero.
class FollowMoveObjectTransform : public Follower2D {
public:
    bool Cont_Axis_X = true;  ///< Otherwise along y.
    int velocitySpeed = -20;
    bool PlayerAttach_Collision = false;  ///< It coasts while the target moves, and goes back to the hero.
    bool PlayerFollow_Collision = false;  ///< It has met an area tagged "PlayerFollow".
    Vec3 oriTartgetV{0};                  ///< Where the target was in the last physics step.
    Vec3 newTartgetV{0};                  ///< Where it is in this one.
    Vec3 move{0};                         ///< The last displacement that set the velocity.

    static void describe(Schema<FollowMoveObjectTransform>& schema);

private:
    void on_create() override { start(HeroClone_Save_Wait()); }
    void on_start() override;
    void on_fixed_update() override;
    void on_trigger_enter_2d(Collider2D& other) override;
    void on_trigger_exit_2d(Collider2D& other) override;

    Routine HeroClone_Save_Wait();
    void attach(Object& target);
};

}  // namespace nw
