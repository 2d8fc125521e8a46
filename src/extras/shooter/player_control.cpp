/*
 * Drives the player from the keyboard and from flags that others set. Each update first takes up
 * the waiting requests, then the flashlight, then walking. Reloading runs as a routine over
 * several frames and holds the walk back with DontMove, while the other requests go on being
 * served. walk() moves the player and hands the animation and footsteps to stride(), which also
 * sets the speed for the next move.
 */
#include "extras/shooter/player_control.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "extras/shooter/gun.hpp"

namespace nw {
namespace {

constexpr float kReloadTime = 1.8F;
constexpr float kKickVolume = 0.5F;
constexpr float kFootstepVolume = 0.7F;
constexpr int kFloorKinds = 4;

}  // namespace

void Druv_PlayerControl::describe(Schema<Druv_PlayerControl>& schema) {
    schema.add(MEMBERS(Player, AnimatedObject, FlashLight, speed, run, fl, DontMove, stateAnim, Footsteps,
                       FloorZoneType, audioTime));
    schema.add(MEMBERS(reload, PlayerKick, PlayerKickSound, HitEffectObject));
    schema.add(MEMBERS(changeMusic, idx_mus, MusicBackgrounds, MainBackgroundAudio));
    schema.add(
        MEMBERS(nextAction, ActionNum, Kills, ZombieGroupSelection, ActionBottles, DoorHolder, CapBoardHolder, Copter));
}

void Druv_PlayerControl::on_update() {
    // Each exchange reads and clears a flag in one go, so a request starts its work once. Setting
    // the same flag twice between two updates counts as one request.
    if (std::exchange(reload, false)) start(reload_gun());
    if (std::exchange(nextAction, false)) start(stage_wave(ActionNum));
    if (std::exchange(PlayerKick, false)) flinch();
    if (std::exchange(changeMusic, false)) switch_music();
    if (input().went_down(Key::F)) {
        fl = !fl;
        FlashLight->set_active(fl);
    }
    if (!DontMove) walk();
}

Animation& Druv_PlayerControl::body() const { return *AnimatedObject->get<Animation>(); }

Routine Druv_PlayerControl::reload_gun() {
    // Has to be set before the clip starts, because walk() cross-fades to a clip of its own in
    // each update and would replace the reload.
    DontMove = true;
    body().stop();
    body().cross_fade("ReloadingM4");
    co_await seconds(kReloadTime);
    // The bullets arrive only after the wait, so the gun stays as empty as it was until the
    // movement is over.
    Player->get<Druv_Shooting>()->refill();
    DontMove = false;
}

void Druv_PlayerControl::flinch() const {
    MainBackgroundAudio->get<AudioSource>()->play_one_shot(PlayerKickSound, kKickVolume);
    HitEffectObject->get<Animation>()->play();
}

void Druv_PlayerControl::ask_for_music(Music track) {
    // If several ask before the next update, the last track wins. It must be a valid index into
    // MusicBackgrounds.
    idx_mus = track;
    changeMusic = true;
}

void Druv_PlayerControl::switch_music() const {
    AudioSource& music = *MainBackgroundAudio->get<AudioSource>();
    music.stop();
    music.play_clip(MusicBackgrounds[idx_mus]);
}

void Druv_PlayerControl::walk() {
    constexpr Gait kWalk{kWalking, "Walk", 1, 0.65F};
    constexpr Gait kRun{kRunning, "Run", 5, 0.29F};

    const Vec2 axes{input().axis("Horizontal"), input().axis("Vertical")};
    // The directions come from the body but the move is applied to Player, hence the world space
    // in the next line.
    const Vec3 direction = AnimatedObject->right() * axes.x + AnimatedObject->forward() * axes.y;
    Player->translate(direction * speed * delta_time(), Space::World);
    // Returning here also guarantees stride() a movement that is not zero.
    if (axes == Vec2(0)) {
        stateAnim = kIdle;
        body().cross_fade("Idle");
        return;
    }
    if (input().held(Key::LeftShift)) run = true;
    if (input().went_up(Key::LeftShift)) run = false;
    stride(run ? kRun : kWalk, axes);
}

void Druv_PlayerControl::stride(const Gait& gait, Vec2 axes) {
    stateAnim = gait.movement;
    speed = gait.speed;
    // A negative sign plays the clip backwards. Forward and back take precedence: axes of (1, -1)
    // give -1, and sideways movement counts only when y is 0. As both are never 0 here, the clip
    // does not freeze.
    body().state(gait.clip).speed = glm::sign(axes.y != 0 ? axes.y : axes.x);
    body().cross_fade(gait.clip);

    audioTime += delta_time();
    // The time is shared by both gaits. After 0.4 seconds of walking, a change to running is
    // already past 0.29 and sounds a step at once.
    if (audioTime < gait.step_interval) return;
    audioTime = 0;
    // An unknown floor is silent, though its step has been counted. The test uses the constant and
    // not the list's size, so Footsteps needs at least kFloorKinds entries.
    if (FloorZoneType < 0 || FloorZoneType >= kFloorKinds) return;
    sibling<AudioSource>()->play_one_shot(Footsteps[FloorZoneType], kFootstepVolume);
}

}  // namespace nw
