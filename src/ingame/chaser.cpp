/*
 * Drives an enemy that patrols a ring of points until the player comes nearer than `chaseDistance`
 * without hiding, then closes in and strikes. Each frame measures the distance, and from it patrol
 * or chase sets the agent, the animator flags and the target volume of the music. The pause state,
 * the attack charge and the clip speed are settled after that, so a strike spends charge that
 * earlier frames built up. The animator flags double as state, since `Attack` and `match_stride`
 * read them back.
 */
#include "ingame/chaser.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "ingame/player_locker_check.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/doors/door.hpp"
#include "interaction/sounds.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/horror/billboard.hpp"
#include "kits/horror/hiding.hpp"
#include "kits/horror/pause_manager.hpp"

namespace nw {
namespace {

constexpr float kPatrolPace = 0.5F;
constexpr float kArrivalDistance = 0.5F;
// The charge drains twice as fast as it builds: one second gathered is gone after half a second
// out of range.
constexpr float kChargeDrainRate = 2;
constexpr int kAttackTypes = 3;
/// Where her reach is measured between the two of them: at the chest, above tables and beds.
constexpr float kReachHeight = 1.2F;

}  // namespace

void Grel_Enemy::describe(Schema<Grel_Enemy>& schema) {
    schema.inherit<DamageSource>();
    schema.add(MEMBERS(minSpeed, maxSpeed, minRunSpeed, maxRunSpeed, walkClipSpeed, runClipSpeed, chaseDistance,
                       runDistance, attackRange, stoppingDistance, timeToAttack, HitShakeValue, layerMaskWalls, points,
                       destPoint, LockHidenZone, HidenZone));
    schema.add(MEMBERS(attackSounds, footstepsSounds, spottedSounds, musicSounds, attackAS, footstepsAS, spottedAS,
                       musicAS, attackVolume, footstepsVolume, spottedVolume, maxVolume));
    schema.add(MEMBERS(distance, attackTimer, run, PlayerAlive, followingPlayer, playerHidden, playerPaused,
                       playSpotted, spottedPlayed));
}

void Grel_Enemy::on_create() {
    nav = sibling<NavAgent>();
    controller = object().get_in_parents<Animator>();
    player = &require("Player");
    HidenZone->show();
}

void Grel_Enemy::on_start() {
    Zeld_Ctrl = ZelDataManager::find();
    PLC_Ctrl = player->get<PlayerLockerCheck>();
    hideScript = player->get<Grel_Hiding>();
    pauseScript = component_on<Grel_PauseManager>("Canvas");
    // `maxVolume` becomes a moving target that `patrol` sets to 0, so `chase` needs this copy to
    // bring the music back.
    maxVolume2 = maxVolume;
    nav->auto_braking = false;
    GotoNextPoint();
    musicAS->play_clip(random_of(musicSounds));
    HidenZone->show();
}

void Grel_Enemy::on_update() {
    switch_hiding_zones();
    // Closes the share `delta_time()` of the remaining gap each frame, which eases the music in
    // and out. With a frame of 0.02 s, a gap of 1 shrinks to 0.98.
    musicAS->volume = mix(musicAS->volume, maxVolume, delta_time());
    tick_damage();
    // The request comes from `chase` in the frame before, so the shriek starts one frame after she
    // first gives chase.
    if (playSpotted) PlaySpottedSound();

    // Read anew each frame, which also overwrites the true that `ChaseTarget` sets once the game
    // is over.
    playerHidden = hideScript->Hiding;
    if (player) distance = glm::distance(player->position(), object().position());
    // `follow_pause` sets this at the end of a frame. Unless it starts out true, the first frame
    // neither patrols nor chases, and she heads for the point chosen in `on_start`.
    if (PlayerAlive) {
        if (distance >= chaseDistance || playerHidden) {
            patrol();
        } else {
            chase();
        }
    }
    follow_pause();
    charge_attack();
    match_stride();
}

void Grel_Enemy::switch_hiding_zones() const {
    LockHidenZone->set_active(PLC_Ctrl->b_Locker_In);
    HidenZone->set_active(!PLC_Ctrl->b_Locker_In);
}

// Needs at least one point, as it indexes `points` directly. The destination is set again each
// frame because a chase leaves the agent aimed at the player.
void Grel_Enemy::patrol() {
    maxVolume = 0;
    followingPlayer = false;
    // Lost while she stood to strike, the destination finds her agent off: she takes up her round at the next point.
    nav->set_destination(points[destPoint]->position());
    for (const char* flag : {"Run", "MovingAttack"}) controller->set_bool(flag, false);
    sibling<Grel_Billboard>()->set_enabled(false);
    nav->set_enabled(true);
    controller->set_bool("Attack", false);
    play_footstep();
    if (nav->remaining_distance() < kArrivalDistance) GotoNextPoint();
}

// Draws a new pace for each leg of the round: with `minSpeed` 2 and `maxSpeed` 4 she walks at 1 to
// 2.
void Grel_Enemy::GotoNextPoint() {
    controller->set_bool("isChasing", true);
    nav->speed = kPatrolPace * random_float(minSpeed, maxSpeed);
    if (points.empty()) return;
    controller->set_bool("Run", run);
    nav->set_destination(points[destPoint]->position());
    // Wraps around at the end: with 4 points, index 3 is followed by 0.
    destPoint = (destPoint + 1) % points.count();
}

void Grel_Enemy::chase() {
    if (!spottedPlayed) playSpotted = true;
    maxVolume = maxVolume2;
    followingPlayer = true;
    ChaseTarget();
    // Takes effect in the next frame, since `ChaseTarget` has already picked the pace for this
    // one.
    run = distance >= runDistance;
}

void Grel_Enemy::ChaseTarget() {
    sibling<Grel_Billboard>()->set_enabled(true);
    // With the default ranges, a player at 2.3 lets the charge build (below 2.8) while she still
    // comes closer (above 1.8). A wall between them also keeps her moving, however near she is.
    if (distance >= stoppingDistance || !within_reach()) {
        close_in();
    } else if (Zeld_Ctrl->b_GameOver) {
        playerHidden = true;
    } else {
        lash_out();
    }
}

void Grel_Enemy::close_in() {
    nav->set_enabled(true);
    nav->set_destination(player->position());
    nav->speed = run ? random_float(minRunSpeed, maxRunSpeed) : random_float(minSpeed, maxSpeed);
    controller->set_bool("MovingAttack", false);
    controller->set_bool("isChasing", true);
    controller->set_bool("Run", run);
    play_footstep();
}

void Grel_Enemy::lash_out() {
    // Only a player who stands perfectly still brings her to a halt. Against a moving one her
    // agent stays as it is and she strikes on the go. `close_in` and `patrol` switch the agent on
    // again.
    if (player->get<FirstPersonController>()->velocity() == Vec3(0)) {
        controller->set_bool("isChasing", false);
        controller->set_bool("Run", false);
        nav->set_enabled(false);
    }
    controller->set_bool("MovingAttack", true);
    if (Attack()) {
        DamageStart();
        player->send("Shake", HitShakeValue);
    }
}

// A wall between them keeps her from striking, as it keeps the player's hand from what lies behind it.
bool Grel_Enemy::within_reach() const {
    const Vec3 from = object().position() + Vec3(0, kReachHeight, 0);
    const Vec3 to = player->position() + Vec3(0, kReachHeight, 0);
    const float length = glm::distance(from, to);
    // Two equal positions give no direction, and the division below would fill the ray with NaN.
    if (length == 0) return true;
    // The ray ends at the player, so a wall behind them does not count.
    return !raycast({from, (to - from) / length}, length, layerMaskWalls, Triggers::Ignore);
}

// Returns true only in the frame in which the strike lands. The attack type is drawn when the flag
// rises and kept while it stays up. With `timeToAttack` 1 and frames of 0.25 s, a charge of 1 is
// not enough, and 1.25 strikes and resets it.
bool Grel_Enemy::Attack() {
    if (!controller->get_bool("Attack")) {
        controller->set_float("AttackType", static_cast<float>(random_int(0, kAttackTypes)));
    }
    controller->set_bool("Attack", true);
    if (attackTimer <= timeToAttack) return false;
    if (!attackAS->playing()) play_at_volume(*attackAS, random_of(attackSounds), attackVolume);
    attackTimer = 0;
    return true;
}

void Grel_Enemy::follow_pause() {
    // Goes by the pause state of the previous frame, because `playerPaused` is refreshed only
    // below. During a pause the value is frozen.
    if (!playerPaused) PlayerAlive = static_cast<bool>(player);
    playerPaused = pauseScript->GamePaused;
    if (!nav->enabled()) return;
    if (playerPaused) {
        nav->stop();
    } else {
        nav->resume();
    }
}

void Grel_Enemy::charge_attack() {
    // A pause counts as being out of range: the flag drops and the charge drains.
    if (distance <= attackRange && !playerPaused) {
        attackTimer += delta_time();
        return;
    }
    controller->set_bool("Attack", false);
    // The last step may end slightly below 0, and the next drain sets it to 0.
    attackTimer = attackTimer > 0 ? attackTimer - kChargeDrainRate * delta_time() : 0;
}

void Grel_Enemy::match_stride() const {
    const float clip_speed = controller->get_bool("Run") ? runClipSpeed : walkClipSpeed;
    const bool striding = controller->get_bool("isChasing") && !controller->get_bool("MovingAttack");
    // Moving at 3 with a clip made for 2 plays the clip at 1.5. Standing, striking or a clip speed
    // of 0 gives the normal rate.
    controller->speed = striding && clip_speed > 0 ? glm::length(nav->velocity()) / clip_speed : 1;
}

void Grel_Enemy::PlaySpottedSound() {
    play_at_volume(*spottedAS, random_of(spottedSounds), spottedVolume);
    playSpotted = false;
    spottedPlayed = true;
}

void Grel_Enemy::play_footstep() const {
    if (!footstepsAS->playing()) play_at_volume(*footstepsAS, random_of(footstepsSounds), footstepsVolume);
}

void Grel_Enemy::on_trigger_enter(Collider& other) {
    if (other.object().name() != "DoorAI") return;
    // An object named "DoorAI" must sit under a `Grel_DynamicObject`, as the result is
    // dereferenced unchecked.
    Grel_DynamicObject& door = *other.object().get_in_parents<Grel_DynamicObject>();
    if (door.isDoor && door.Free && !door.doorOpen) door.doorOpenClose();
}

}  // namespace nw
