/*
 * Runs a ghost from his first cry to the removal of his corpse. Each frame takes the cry first,
 * then death, then act() while he is `free`, and last the giant's own moves, which do not wait for
 * `free`. The triggers only set `life` and `b_PlayerMeet`, and the next update acts on them. Death
 * is one way: die() runs once, and fade_away() then counts down to the object's destruction.
 */
#include "ingame/axe_ghost.hpp"

#include <array>

#include "engine/animation/animation.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/collider.hpp"
#include "extras/shooter/player_control.hpp"
#include "ingame/axe_ghost_body.hpp"

namespace nw {
namespace {

constexpr int kUpperBodyLayer = 5;
constexpr float kCryVolume = 0.75F;
constexpr float kCryRange = 50;
constexpr float kVoiceRange = 25;
constexpr float kFightMusicDelay = 4;
constexpr float kCorpseTime = 5;
constexpr std::array kDeathClips{"Death01", "Death22", "Death11"};

}  // namespace

void ZombieLogic::describe(Schema<ZombieLogic>& schema) {
    schema.add(MEMBERS(SledgeHammer, Bottle, BottleStanding, BigZombie, Epileptic, HandItem, RandomMoves));
    schema.add(MEMBERS(free, b_PlayerMeet, firstAction, Stopped, changeStand, Dead, life, distance, IDPose, IDAttack));
    schema.add(MEMBERS(target, KickColliders, ZombieColliders, upperBody, BottleMesh, LookHolder, HeadHolder, MainCam));
    schema.add(MEMBERS(ZombieVoices, ZombieHurts, HitSwooshes, ZombieFoot, ZombieDead, ChannelSFX_1, ChannelSFX_2,
                       ThunderSource, EpicAxeSource));
    schema.add(MEMBERS(HideBottleMesh));
}

void ZombieLogic::on_start() {
    Cap = true;
    Waiting = true;
    randomTimeVoice = random_pause();
    if (!BottleStanding && !BigZombie) target = find_all_tagged("Player");
    agent = sibling<NavAgent>();
    anim = sibling<Animation>();
    // Put on the upper body's layer, so that throw_on_the_run() can fade in the throw while "Run"
    // keeps the legs going.
    if (BottleStanding && !Stopped) play_on_upper_body("AttackBottle");
}

void ZombieLogic::on_update() {
    // Ahead of the death check, so that a ghost who cries out and dies in one frame has his wave
    // armed before count_kill() looks for it.
    if (firstAction) cry_out();
    if (life <= 0 && Cap) {
        if (!DeathCap) die();
        fade_away();
        // fade_away() may just have destroyed the object, and nothing below may touch it then.
        if (!alive()) return;
    }
    if (free) act();
    if (BigZombie && !Stopped) {
        approach_as_giant();
    } else if (BigZombie && !Dead) {
        swing_as_giant();
    }
}

// A hidden ghost's routines end, and he does not hear the player leave. He is hidden in mid-swing at every kill.
void ZombieLogic::on_disable() {
    b_PlayerMeet = false;
    lower_weapon();
}

void ZombieLogic::on_trigger_enter(Collider& other) {
    if (other.has_tag("Axe") || other.has_tag("Rocket")) life = 0;
}

// Sets the flag for as long as the contact lasts, so a ghost shown again with the player still
// inside finds him without a new entry.
void ZombieLogic::on_trigger_stay(Collider& other) {
    if (other.has_tag("Player")) b_PlayerMeet = true;
}

void ZombieLogic::on_trigger_exit(Collider& other) {
    if (other.has_tag("Player")) b_PlayerMeet = false;
}

float ZombieLogic::random_pause() { return static_cast<float>(random_int(2, 5)); }

Ref<Druv_PlayerControl> ZombieLogic::shooter() const { return MainCam ? MainCam->get<Druv_PlayerControl>() : nullptr; }

void ZombieLogic::set_pace(float speed, float acceleration) const {
    agent->speed = speed;
    agent->acceleration = acceleration;
}

void ZombieLogic::play_on_upper_body(std::string_view clip) const {
    ClipState& state = anim->state(clip);
    state.layer = kUpperBodyLayer;
    state.mixing_root = upperBody;
}

void ZombieLogic::cry_out() {
    start(PlayAction());
    agent->set_enabled(true);
    firstAction = false;
    AudioSource& own = voice();
    own.stop();
    own.volume = kCryVolume;
    own.max_distance = kCryRange;
    own.loop = false;
    own.play_clip(ZombieVoices[0]);
    ThunderSource->get<AudioSource>()->play();
    sibling<ZombieLife>()->FirstAction = false;
    // Armed here and spent in count_kill(), so only a ghost who has cried out asks for the wave.
    ActivateActionAfterFirst = true;
}

Routine ZombieLogic::PlayAction() {
    voice().max_distance = kVoiceRange;
    co_await seconds(kFightMusicDelay);
    if (const Ref<Druv_PlayerControl> player = shooter()) player->ask_for_music(Druv_PlayerControl::kFightMusic);
}

void ZombieLogic::die() {
    free = false;
    Dead = true;
    // Left enabled, it could set `free` again in a later frame, and the corpse would act.
    sibling<ZombieLife>()->set_enabled(false);
    show_weapons(false);
    for (const Ref<Object>& collider : ZombieColliders) collider->hide();
    AudioSource& own = voice();
    own.stop();
    own.loop = false;
    own.play_clip(ZombieDead);
    DeathRandom = random_int(0, std::ssize(kDeathClips));
    anim->cross_fade(kDeathClips.at(BigZombie ? 0 : DeathRandom));
    agent->speed = 0;
    count_kill();
    DeathCap = true;
}

void ZombieLogic::count_kill() {
    const Ref<Druv_PlayerControl> player = shooter();
    if (!player) return;
    player->count_kill();
    if (std::exchange(ActivateActionAfterFirst, false)) player->ask_for_wave(1);
}

// The time is tested before it grows, so the corpse goes in the frame after the total first
// exceeds five seconds.
void ZombieLogic::fade_away() {
    if (AnimSDeathTime <= kCorpseTime) {
        AnimSDeathTime += delta_time();
    } else {
        object().destroy_now();
    }
}

}  // namespace nw
