/*
 * Moves and fights for a ghost who is `free`. act() runs once a frame and leads through hunt() and
 * roam() to advance() or attack(), by his distance from the first target. The blow itself runs
 * beside this in two routines, one for the weapon colliders and one for the sounds. `Waiting`
 * keeps a second pair from starting until the colliders' routine ends or lower_weapon() stops it.
 */
#include "engine/animation/animation.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "ingame/axe_ghost.hpp"

namespace nw {
namespace {

constexpr float kAttackRange = 5;
constexpr float kAttackSpeed = 0.5F;
constexpr float kMutterVolume = 0.45F;
constexpr float kIdleClipSpeed = 0.25F;

constexpr float kAxeSwingTime = 2.8F;
constexpr float kPunchTime = 1.1F;
constexpr float kKickTime = 1;
constexpr float kBottleRiseTime = 0.5F;
constexpr float kBottleFallTime = 0.55F;

constexpr float kSwooshVolume = 1.5F;
constexpr float kAxeWindUpTime = 0.4F;
constexpr float kAxeFallTime = 0.2F;
constexpr float kSecondPunchDelay = 0.5F;

void swoosh(const Object& channel, const Sound& sound) {
    channel.get<AudioSource>()->play_one_shot(sound, kSwooshVolume);
}

}  // namespace

void ZombieLogic::act() {
    if (walkingVoice) mutter();
    if (!b_PlayerMeet) {
        stand_idle();
    } else if (!Stopped) {
        hunt();
    }
    // Outside the test for the player, so a standing thrower goes on throwing with nobody in his
    // trigger.
    if (BottleStanding && Stopped && !BigZombie) throw_standing();
}

void ZombieLogic::mutter() {
    changeTimeVoices += delta_time();
    if (changeTimeVoices < randomTimeVoice) return;
    AudioSource& own = voice();
    own.loop = true;
    own.volume = kMutterVolume;
    // Entry 0 is the first cry and is not drawn here, so the list needs at least two; of four,
    // this picks 1, 2 or 3.
    own.play_clip(ZombieVoices[random_int(1, ZombieVoices.count())]);
    randomTimeVoice = random_pause();
    changeTimeVoices = 0;
}

void ZombieLogic::stand_idle() const {
    if (swings_axe()) anim->cross_fade("Idle2");
    anim->state("Idle2").speed = kIdleClipSpeed;
    set_pace(kGlideSpeed, kEasyAcceleration);
}

void ZombieLogic::hunt() {
    const Vec3 prey = target[0]->position();
    agent->set_destination(prey);
    distance = glm::distance(prey, object().position());
    if (HandItem) return;
    if (RandomMoves && !BottleStanding) roam();
    if (BottleStanding && !BigZombie) throw_on_the_run();
}

void ZombieLogic::roam() {
    if (Epileptic) {
        play_on_upper_body("Hit");
        anim->blend("Hit");
    }
    ChangePoseTime += delta_time();
    // The limit is drawn anew each frame: at 2.5 s a draw of 2 changes the pose and a draw of 3
    // does not. By 4 s any draw does.
    if (ChangePoseTime >= random_pause()) {
        IDPose = random_int(kWalk, kRun + 1);
        ChangePoseTime = 0;
    }
    if (distance <= kAttackRange && Cap) {
        attack();
    } else {
        advance();
    }
}

void ZombieLogic::advance() {
    if (IDPose == kWalk) {
        walkingVoice = true;
        stride(kWalking);
        if (!SledgeHammer || !Bottle) anim->cross_fade(SledgeHammer ? "WalkAxe" : Bottle ? "WalkBottle" : "Walk");
    } else if (swings_axe()) {
        stride(kCharging);
        anim->cross_fade("WalkAxe");
    } else if (!SledgeHammer) {
        stride(kRunning);
        anim->cross_fade(Bottle ? "RunBottle" : "Run");
    }
}

// Walking at 1.5 m/s with a step every 0.7 s makes strides of about a metre; running at 6 m/s with
// 0.3 s makes 1.8 m.
void ZombieLogic::stride(const Gait& gait) {
    set_pace(gait.speed, gait.acceleration);
    footStepTime += delta_time();
    if (footStepTime < gait.step_interval) return;
    voice().play_one_shot(ZombieFoot);
    footStepTime = 0;
}

void ZombieLogic::attack() {
    if (std::exchange(Waiting, false)) {
        start(ResetHitColliders());
        start(SwooshSounds());
    }
    if (swings_axe()) {
        agent->speed = kAttackSpeed;
        ClipState& swing = anim->state("AttackAxe");
        sledgeAnimTime = swing.length();
        // attack() comes here every frame in range, so a swing that has run its length is rewound
        // for the next.
        if (swing.time >= sledgeAnimTime) swing.time = 0;
        anim->cross_fade("AttackAxe");
    } else if (!SledgeHammer) {
        agent->speed = kAttackSpeed;
        anim->cross_fade(IDAttack == kKick ? "Kick" : Bottle ? "AttackBottle" : "Attack");
    }
}

void ZombieLogic::show_weapons(bool shown) const {
    KickColliders[0]->set_active(shown);
    KickColliders[1]->set_active(shown);
}

void ZombieLogic::lower_weapon() {
    // The routines are found by name, so these strings must change with the functions.
    stop_routines("ResetHitColliders");
    stop_routines("SwooshSounds");
    for (const Ref<Object>& weapon : KickColliders) {
        if (weapon) weapon->hide();
    }
    // The stopped routine can no longer set this, and without it attack() would not start another
    // blow.
    Waiting = true;
}

Routine ZombieLogic::ResetHitColliders() {
    if (swings_axe()) {
        show_weapons(true);
        co_await seconds(kAxeSwingTime);
        show_weapons(false);
    } else if (Bottle) {
        KickColliders[1]->show();
        co_await seconds(kBottleRiseTime);
        co_await seconds(kBottleFallTime);
        show_weapons(false);
    } else {
        if (IDAttack == kMainAttack) {
            show_weapons(true);
            co_await seconds(kPunchTime);
            show_weapons(false);
            // A kick drawn here follows at once in the test below, and `Waiting` is then set after
            // 1.1 + 1 = 2.1 s.
            IDAttack = random_int(kMainAttack, kKick + 1);
        }
        if (IDAttack == kKick) {
            co_await seconds(kKickTime);
            IDAttack = random_int(kMainAttack, kKick + 1);
        }
    }
    Waiting = true;
}

Routine ZombieLogic::SwooshSounds() {
    if (swings_axe()) {
        co_await seconds(kAxeWindUpTime);
        swoosh(object(), HitSwooshes[0]);
        co_await seconds(kAxeFallTime);
        swoosh(object(), HitSwooshes[1]);
        co_return;
    }
    if (!Bottle && IDAttack == kMainAttack) {
        swoosh(object(), HitSwooshes[0]);
        co_await seconds(kSecondPunchDelay);
        swoosh(*ChannelSFX_1, HitSwooshes[1]);
    }
    // After a punch this is reached at 0.5 s, before ResetHitColliders() redraws `IDAttack` at 1.1
    // s, so no kick is heard.
    if (Bottle || IDAttack == kKick) swoosh(*ChannelSFX_2, HitSwooshes[0]);
}

}  // namespace nw
