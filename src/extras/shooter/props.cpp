/*
 * Moves a hit flash, a spinning object and a thrown bottle frame by frame, and plays out the
 * bottle's end. The spawner copies a template at its own place and pushes the copy forward; a
 * bottle touching something tagged "Explosions" is replaced by a copy of GlassPref. The components
 * share no state in code and meet through the templates they copy.
 */
#include "extras/shooter/props.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"

namespace nw {
namespace {

constexpr float kSpinRedrawTime = 4;
constexpr Vec3 kSpinLimits{50, 100, 1000};
constexpr float kWeakestThrow = 2700;
constexpr float kThrowLimit = 3500;
constexpr float kBottleLife = 5;
constexpr float kBurstLife = 1;

float random_whole(float low, float limit) {
    return static_cast<float>(random_int(static_cast<int>(low), static_cast<int>(limit)));
}

Object& copy_at(const Object& source, const Object& place) {
    return copy_of(source, place.position(), place.rotation());
}

}  // namespace

void Druv_PlayerHitEffect::describe(Schema<Druv_PlayerHitEffect>& schema) { schema.add(MEMBERS(intensity)); }

void Druv_PlayerHitEffect::on_update() { object().parent()->get<ui::Image>()->color = kWhite.with_alpha(intensity); }

void Druv_RotateObject::describe(Schema<Druv_RotateObject>& schema) {
    schema.add(MEMBERS(rot_x, rot_y, rot_z, rand, speed, speed_X, speed_Y, speed_Z, timeRand));
}

void Druv_RotateObject::on_update() {
    if (rand) redraw_speeds();
    const Vec3 turn = (rand ? Vec3(speed_X, speed_Y, speed_Z) : Vec3(speed)) * delta_time();
    // Multiplying by a unit axis keeps one component, so this turns by speed_Y alone when rand is
    // set. Turns about different axes do not commute, so the order y, x, z shapes the result.
    if (rot_y) object().rotate(turn * kUp);
    if (rot_x) object().rotate(turn * kRight);
    if (rot_z) object().rotate(turn * kForward);
}

void Druv_RotateObject::redraw_speeds() {
    timeRand += delta_time();
    // Until the first four seconds have passed, the speeds keep their set values; left at zero,
    // the object stands still that long.
    if (timeRand < kSpinRedrawTime) return;
    speed_X = random_whole(1, kSpinLimits.x);
    speed_Y = random_whole(1, kSpinLimits.y);
    speed_Z = random_whole(1, kSpinLimits.z);
    timeRand = 0;
}

void BottleSpawner::describe(Schema<BottleSpawner>& schema) {
    schema.add(MEMBERS(BottlePref, Spawn, OnZombie, timeSpawn, MaxTimeSpawn, speed, spawned));
}

void BottleSpawner::on_update() {
    // Keeps a spawner that throws once from throwing again, should another update come before its
    // object is gone.
    if (spawned && !OnZombie) return;
    timeSpawn += delta_time();
    if (timeSpawn < MaxTimeSpawn) return;
    if (OnZombie) speed = random_whole(kWeakestThrow, kThrowLimit);
    copy_at(*BottlePref, object()).get<Rigidbody>()->add_force(object().forward() * speed);
    timeSpawn = 0;
    if (OnZombie) return;
    spawned = true;
    object().destroy();
}

void BottleExplosion::describe(Schema<BottleExplosion>& schema) { schema.add(MEMBERS(GlassPref)); }

void BottleExplosion::on_start() { object().destroy(kBottleLife); }

void BottleExplosion::on_trigger_enter(Collider& other) {
    if (!other.has_tag("Explosions")) return;
    // The copy takes its place and rotation from this object, so it must be made before the object
    // is destroyed.
    copy_at(*GlassPref, object());
    object().destroy_now();
}

void LeakFireAfterExplosion::describe(Schema<LeakFireAfterExplosion>& schema) {
    schema.add(MEMBERS(FirePref, SpawnLeakFire, ExploSounds, idSound));
}

void LeakFireAfterExplosion::on_start() {
    idSound = random_int(0, ExploSounds.count());
    if (SpawnLeakFire) copy_at(*FirePref, object());
    sibling<AudioSource>()->play_one_shot(ExploSounds[idSound]);
    object().destroy(kBurstLife);
}

}  // namespace nw
