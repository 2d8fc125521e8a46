/*
 * Times the shots in frames and resolves them in physics steps. fire() spends a bullet, plays its
 * sounds and sets Shoot; the physics step then casts a ray and clears Shoot once the ray meets
 * something, wounding it if it is an enemy. An empty gun only asks for a reload by setting a flag
 * on the player's control, which calls refill() after its own delay.
 */
#include "extras/shooter/gun.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "extras/shooter/player_control.hpp"
#include "ingame/axe_ghost.hpp"
#include "ingame/axe_ghost_body.hpp"

namespace nw {
namespace {

constexpr int kDryClick = 0;
constexpr int kLastBullet = 1;
constexpr float kSoftVolume = 0.7F;
constexpr float kBloodVolume = 0.5F;
constexpr float kMuzzleDarkTime = 0.05F;
constexpr float kMuzzleCycle = 0.1F;
constexpr float kHurtInterval = 0.05F;
constexpr int kHurtSounds = 2;
constexpr float kShotDamage = 10;

}  // namespace

void Druv_Shooting::describe(Schema<Druv_Shooting>& schema) {
    schema.add(MEMBERS(b_Mavgame_Used, PlayerAnim, Spawner, MaxTiming, BulletsCount, capacity, Shoot, charging));
    schema.add(MEMBERS(Light, Lit, LightIntensity, TimingQueue, LitQueue, DelayHurt, reloading, Flashes, ExploBlood));
    schema.add(MEMBERS(ShootSound, ReloadingSound, BulletsFlyBy, BloodHits, EnoughSound));
}

void Druv_Shooting::refill() {
    // From a reserve of 250 this takes 100 and leaves 150; from 40 it takes 40 and leaves none.
    // The lower bound keeps a negative reserve from taking bullets out of the gun.
    const int taken = std::clamp(capacity, 0, kMagazine);
    BulletsCount += taken;
    capacity -= taken;
}

void Druv_Shooting::on_start() {
    // Lit stays unset in a gun out of use, so the update and the physics step must make the same
    // test before anything else.
    if (b_Mavgame_Used) return;
    BulletsCount = kMagazine;
    Lit = Light->get<nw::Light>();
}

void Druv_Shooting::on_update() {
    if (b_Mavgame_Used) return;
    if (BulletsCount <= 0 && input().went_down(Key::MouseLeft)) {
        sounds().play_one_shot(EnoughSound[kDryClick], kSoftVolume);
        reloading = true;
    }
    // Comes before the return for an empty gun, which could otherwise never ask. The request is
    // cleared even when ask_for_reload() turns it down.
    if (std::exchange(reloading, false)) ask_for_reload();
    if (BulletsCount <= 0) return;
    if (input().held(Key::MouseLeft)) {
        hold_trigger();
    } else if (input().went_up(Key::MouseLeft)) {
        release_trigger();
    }
}

void Druv_Shooting::ask_for_reload() {
    if (BulletsCount > 0 || capacity < 1) return;
    PlayerAnim->get<Druv_PlayerControl>()->reload = true;
    sounds().play_one_shot(ReloadingSound);
}

void Druv_Shooting::hold_trigger() {
    charging = true;
    TimingQueue += delta_time();
    LitQueue += delta_time();
    if (LitQueue >= kMuzzleDarkTime) Lit->intensity = LightIntensity;
    // Tested after the line that lights it, so darkness wins at the end of a cycle. In frames of
    // 0.03 seconds the light is off at 0.03, on at 0.06 and 0.09, and off again at 0.12, where the
    // cycle restarts.
    if (LitQueue >= kMuzzleCycle) {
        Lit->intensity = 0;
        LitQueue = 0;
    }
    // The first shot waits as well. Time beyond MaxTiming is dropped by fire(), so with 0.1 and
    // frames of 0.03 seconds the shots are 0.12 apart.
    if (TimingQueue >= MaxTiming) fire();
}

void Druv_Shooting::fire() {
    Shoot = true;
    sounds().play();
    sounds().play_one_shot(random_of(BulletsFlyBy), kSoftVolume);
    Flashes->play();
    if (--BulletsCount <= 0) {
        sounds().play_one_shot(EnoughSound[kLastBullet]);
        // on_update() returns early for an empty gun, so neither holding nor releasing the button
        // would put the light out after the last bullet.
        Lit->intensity = 0;
    }
    charging = false;
    TimingQueue = 0;
}

void Druv_Shooting::release_trigger() {
    Lit->intensity = 0;
    TimingQueue = 0;
    charging = false;
    // Also calls off a shot whose ray has not met anything yet.
    Shoot = false;
}

void Druv_Shooting::on_fixed_update() {
    if (b_Mavgame_Used || !Shoot) return;
    const std::optional<RayHit> hit = raycast({Spawner->position(), Spawner->forward()});
    if (!hit) return;
    Shoot = false;
    if (hit->collider->has_tag("Enemy")) wound(*hit);
}

void Druv_Shooting::wound(const RayHit& hit) {
    // Only the tag has been checked, so whatever is tagged "Enemy" must have a ZombieLife whose
    // Zombie has the ZombieLogic. The life is kept there, not on the part that was hit.
    ZombieLife& body = *hit.object().get<ZombieLife>();
    ZombieLogic& ghost = *body.Zombie->get<ZombieLogic>();
    copy_of(*ExploBlood, hit.point, kNoRotation);
    sounds().play_one_shot(random_of(BloodHits), kBloodVolume);
    // Grows once per wound and not with the clock. With a delta_time() of 0.02 the third wound
    // passes kHurtInterval and starts the count again, even for a BigZombie, which makes no sound.
    DelayHurt += delta_time();
    if (DelayHurt >= kHurtInterval) {
        if (!ghost.BigZombie)
            ghost.sibling<AudioSource>()->play_one_shot(ghost.ZombieHurts[random_int(0, kHurtSounds)]);
        DelayHurt = 0;
    }
    // Lowered before take_shot(), so that the new value is in place when it runs.
    ghost.life -= kShotDamage;
    body.take_shot();
}

void Druv_Shooting::on_collision_enter(const Collision& collision) {
    if (collision.other.has_tag("Axe")) ignore_collisions(collision.other, *sibling<Collider>());
}

}  // namespace nw
