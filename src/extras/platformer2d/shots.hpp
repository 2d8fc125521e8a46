#pragma once

#include "engine/core/component.hpp"

namespace nw {

enum class ShotState { LEFT, RIGHT, UP, DOWN };

/// Flies along its own axes, the first way whose flag is set, until something destroys it.
class Projectile2D : public Component {
public:
    bool FlyRight = false, FlyLeft = false, FlyUp = false, FlyDown = false;
    float maxSpeed = 10;

    static void describe(Schema<Projectile2D>& schema);

private:
    void on_fixed_update() override;
};

/// Aimed by whoever fires it.
class ShootFlying : public Projectile2D {};
/// Keeps the aim of its template.
class EnemyShootFlying : public Projectile2D {};

/// Makes a copy of `shot` at the shooter's place, and aims its `ShootFlying` if it has one.
void fire_shot(const Object& shot, const Object& shooter, ShotState way);

/// Fires at a hero whom its enemy is walking towards, on the same level. List it before the component that moves the
/// enemy: it must note the place before each step is taken.
class EnemyAutoShootController : public Component {
public:
    Ref<Object> FireObject;
    float EnemyAutoShotRandomTimeMin = 0.1F, EnemyAutoShotRandomTimeMax = 0.5F;
    Ref<Object> target;               ///< The hero, found by tag when unset.
    float range = 0.2F;               ///< How far above or below he may be.
    bool CoRoutineIsRunning = false;  ///< From taking aim to the end of the cool-down.
    float horizontalPositionOld = 0;  ///< Its x at the last physics step.
    bool fireRight = false;

    static void describe(Schema<EnemyAutoShootController>& schema);

    bool CheckPlayerIsInVisionField();
    /// Takes aim, and fires if the hero is in sight after that.
    void DoFire();

private:
    void on_start() override { on_fixed_update(); }
    void on_fixed_update() override { horizontalPositionOld = object().position().x; }
    void on_update() override;
    Routine shoot();
};

/// Fires in each chosen direction, on a random rhythm of that direction's own.
class EnemyHorizontalVerticalAutoShoot : public Component {
public:
    Ref<Object> Shot;
    float ShotAfterTimeMin = 1, ShotAfterTimeMax = 3;
    bool ShotLeft = false, ShotRight = false, ShotUp = false, ShotDown = false;
    /// Each way's shot is due.
    bool CoRoutineIsRunningLeft = false, CoRoutineIsRunningRight = false, CoRoutineIsRunningUp = false,
         CoRoutineIsRunningDown = false;

    static void describe(Schema<EnemyHorizontalVerticalAutoShoot>& schema);

private:
    void on_update() override;
    void keep_firing(bool wanted, bool& running, ShotState way);
    Routine shoot(ShotState way, bool& running);
};

}  // namespace nw
