/*
 * Makes a ghost recoil when shot, and sets the speeds of clips. take_shot() only raises a flag,
 * which the next on_update() turns into a recoil through reel(). In each frame that he is neither
 * reeling nor waiting for his first shot, on_update() gives him back `free` and his agent.
 */
#include "ingame/axe_ghost_body.hpp"

#include <array>

#include "engine/animation/animation.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "ingame/axe_ghost.hpp"

namespace nw {
namespace {

/// How far into the recoil a shot throws him, in parts of the clip.
constexpr float kLeastJolt = 0.1F;
constexpr float kMostJolt = 0.5F;
constexpr float kRenewedRecoil = 0.3F;

// A speed of 0.2 stretches a clip of one second to five. ZombieLogic::stand_idle() later sets
// "Idle2" to a speed of its own.
constexpr std::array<std::pair<const char*, float>, 6> kAxeSwingerSpeeds{
    {{"Idle", 0.2F}, {"Idle2", 0.2F}, {"Hit", 0.7F}, {"Death01", 0.5F}, {"AttackAxe", 0.5F}, {"Death22", 0.5F}}};

}  // namespace

void ZombieLife::describe(Schema<ZombieLife>& schema) {
    schema.add(MEMBERS(collisions, Zombie, FirstAction, SledgeHammer, receive, bullets));
}

void ZombieLife::take_shot() {
    bullets += 1;
    receive = true;
    // The comparison keeps a component whose `Zombie` is its own object from calling itself
    // without end.
    if (collisions && Zombie != &object()) Zombie->get<ZombieLife>()->take_shot();
}

void ZombieLife::on_start() {
    if (collisions) return;
    anim = sibling<Animation>();
    AnimLen = anim->state("Hit").length();
}

void ZombieLife::on_update() {
    if (collisions || SledgeHammer) return;
    // Several shots in one frame raise the one flag, and so make one recoil.
    if (std::exchange(receive, false)) reel();
    if (!anim->is_playing("Hit")) endShoot = false;
    if (!endShoot && !FirstAction) let_act(true);
}

void ZombieLife::reel() {
    if (std::exchange(FirstAction, false)) sibling<ZombieLogic>()->firstAction = true;
    ClipState& recoil = anim->state("Hit");
    const float currTime = recoil.time;
    if (currTime < AnimLen) {
        recoil.set_normalized_time(currTime + random_float(kLeastJolt, kMostJolt));
        let_act(false);
        anim->cross_fade("Hit");
    } else if (currTime > AnimLen) {
        recoil.set_normalized_time(kRenewedRecoil);
        anim->cross_fade("Hit");
    }
    endShoot = true;
}

// Both change together: with `free` alone cleared, the agent would carry him on to his last
// destination.
void ZombieLife::let_act(bool free) const {
    sibling<ZombieLogic>()->free = free;
    sibling<NavAgent>()->set_enabled(free);
}

void ZombieBottleLookBone::describe(Schema<ZombieBottleLookBone>& schema) {
    schema.add(MEMBERS(targetLook, lowerSpine));
}

void AnimationSpeeds::on_start() {
    Animation& anim = *sibling<Animation>();
    for (const auto& [clip, speed] : kAxeSwingerSpeeds) anim.state(clip).speed = speed;
}

void animSpeed::describe(Schema<animSpeed>& schema) { schema.add(MEMBERS(speed, clipName)); }

void animSpeed::on_start() { sibling<Animation>()->state(clipName).speed = speed; }

}  // namespace nw
