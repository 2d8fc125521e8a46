/*
 * Handles the bottle throwers and the giant. Each runs a cycle on `ThrowBottleTime`, in which
 * passing a set moment starts a throw, a blow or a rest. For those who stand, `changeStand` makes
 * each fade start once: rest_between_blows() sets it, and the throw or swing clears it. The giant
 * first walks up until `distance`, measured in hunt(), brings him to a stop.
 */
#include "engine/animation/animation.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "extras/shooter/aiming.hpp"
#include "ingame/axe_ghost.hpp"

namespace nw {
namespace {

/// Moments in the cycle of a ghost who throws as he runs.
constexpr float kRunningThrow = 1;
constexpr float kRunningRelease = 1.7F;
constexpr float kRunningCycle = 2;

/// And of one who stands.
constexpr float kRestBegins = 1;
constexpr float kNewBottle = 3;
constexpr float kStandingBlow = 5;
constexpr float kStandingCycle = 5.6F;
constexpr float kGiantCycle = 10.9F;

constexpr float kReleaseDelay = 0.7F;
constexpr float kEmptyHandTime = 0.5F;

constexpr float kGiantSwingSpeed = 0.2F;
constexpr float kGiantStrideSpeed = 0.25F;
constexpr float kGiantStepInterval = 2.8F;
constexpr float kGiantReach = 45;

}  // namespace

// Empties the hand 0.7 s after it starts and fills it again at 1.2 s.
Routine ZombieLogic::HideBottleMesh() {
    co_await seconds(kReleaseDelay);
    BottleMesh->hide();
    co_await seconds(kEmptyHandTime);
    BottleMesh->show();
}

void ZombieLogic::throw_on_the_run() {
    ThrowBottleTime += delta_time();
    // Comes before the release test, so that the new bottle is not hidden again in the same frame.
    if (ThrowBottleTime >= kRunningCycle) {
        BottleMesh->show();
        ThrowBottleTime = 0;
    }
    if (ThrowBottleTime >= kRunningThrow) anim->cross_fade("AttackBottle");
    if (ThrowBottleTime >= kRunningRelease) BottleMesh->hide();
    stride(kRunning);
    anim->cross_fade("Run");
}

void ZombieLogic::throw_standing() {
    // Repeated each frame, since ZombieLife::let_act() may have switched the agent on again.
    agent->set_enabled(false);
    ThrowBottleTime += delta_time();
    if (ThrowBottleTime >= kStandingBlow && std::exchange(changeStand, false)) anim->cross_fade("AttackBottle");
    // His release at 5.2 s is met in the same frame by the next bottle, so his hand is empty only from the end of
    // the cycle to three seconds into the next.
    if (ThrowBottleTime >= kStandingCycle) {
        BottleMesh->hide();
    } else if (ThrowBottleTime >= kNewBottle) {
        BottleMesh->show();
    }
    rest_between_blows(kStandingCycle);
}

void ZombieLogic::rest_between_blows(float cycle_time) {
    // Reset first, so that "Idle2" starts in the frame in which the cycle ends.
    if (ThrowBottleTime >= cycle_time) ThrowBottleTime = 0;
    if (ThrowBottleTime <= kRestBegins && !std::exchange(changeStand, true)) anim->cross_fade("Idle2");
}

void ZombieLogic::swing_as_giant() {
    agent->set_enabled(false);
    anim->state("AttackAxe").speed = kGiantSwingSpeed;
    anim->state("Idle2").speed = kGiantSwingSpeed;
    ThrowBottleTime += delta_time();
    // With a cycle of 10.9 s, the slowed swing has 5.9 s before he rests.
    if (ThrowBottleTime >= kStandingBlow && std::exchange(changeStand, false)) {
        voice().play_one_shot(random_of(ZombieVoices));
        EpicAxeSource->get<AudioSource>()->play();
        anim->cross_fade("AttackAxe");
    }
    rest_between_blows(kGiantCycle);
}

void ZombieLogic::approach_as_giant() {
    footStepTime += delta_time();
    if (footStepTime >= kGiantStepInterval) {
        voice().play();
        footStepTime = 0;
    }
    if (swings_axe()) anim->cross_fade("WalkAxe");
    anim->state("WalkAxe").speed = kGiantStrideSpeed;
    // Runs after act() in the frame, and so replaces any pace set there.
    set_pace(kGlideSpeed, kEasyAcceleration);
    if (distance > kGiantReach) return;
    LookHolder->get<Druv_SmoothLookAT>()->set_enabled(true);
    HeadHolder->get<Druv_SmoothLookAT>()->set_enabled(true);
    // From the next frame on_update() calls swing_as_giant() instead.
    Stopped = true;
}

}  // namespace nw
