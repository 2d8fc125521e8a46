#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class Animation;
class Druv_PlayerControl;
class NavAgent;

/// An axe ghost, or one of his kin from the shooter. He follows a player who is inside his trigger volume, and swings
/// from five metres. His object has a `NavAgent`, an `Animation` and an `AudioSource`.
class ZombieLogic : public Component {
public:
    enum Pose { kWalk, kRun };
    enum Attack { kMainAttack, kKick };

    bool SledgeHammer = false;    ///< Swings an axe.
    bool Bottle = false;          ///< Fights with a bottle.
    bool BottleStanding = false;  ///< Throws bottles: on the run, or from his place when `Stopped`.
    bool BigZombie = false;
    bool Epileptic = false;    ///< His upper body twitches.
    bool HandItem = false;     ///< Follows, and does nothing else.
    bool RandomMoves = false;  ///< Needed by all but the throwers and the big one, to walk and attack.

    bool free = false;  ///< He may act.
    bool b_PlayerMeet = false;
    bool firstAction = false;  ///< Cries out in the next frame, after which his death opens the shooter's first wave.
    bool Stopped = false;
    bool changeStand = false;  ///< A standing ghost is at rest, with his next throw or swing to come.
    bool Dead = false;
    float life = 100;
    float distance = 0;
    int IDPose = kWalk;
    int IDAttack = kMainAttack;

    List<Ref<Object>> target;           ///< He follows the first. Only throwers and the big one take it from the scene.
    List<Ref<Object>> KickColliders;    ///< Two, tagged "Weapon".
    List<Ref<Object>> ZombieColliders;  ///< Hidden at his death.
    Ref<Object> upperBody, BottleMesh;
    Ref<Object> LookHolder, HeadHolder;  ///< The big one's, each with a `Druv_SmoothLookAT`.
    Ref<Object> MainCam;                 ///< Optional: has the `Druv_PlayerControl` that counts his death.

    List<Sound> ZombieVoices;  ///< The first is the cry of his first action.
    List<Sound> ZombieHurts, HitSwooshes;
    Sound ZombieFoot, ZombieDead;
    Ref<Object> ChannelSFX_1, ChannelSFX_2, ThunderSource, EpicAxeSource;  ///< Each has an `AudioSource`.

    static void describe(Schema<ZombieLogic>& schema);

    Routine HideBottleMesh();
    /// Breaks off an attack, so that the next one begins afresh.
    void lower_weapon();

private:
    struct Gait {
        float speed;
        float acceleration;
        float step_interval;
    };

    static constexpr float kGlideSpeed = 10;  ///< To where he last met the player.
    static constexpr float kEasyAcceleration = 8;
    static constexpr Gait kWalking{1.5F, kEasyAcceleration, 0.7F};
    static constexpr Gait kRunning{6, 10, 0.3F};
    static constexpr Gait kCharging{5, 10, 0.7F};  ///< Running with the axe.

    void on_start() override;
    void on_update() override;
    void on_disable() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    /// Two, three or four seconds.
    static float random_pause();
    bool swings_axe() const { return SledgeHammer && !Bottle; }
    AudioSource& voice() const { return *sibling<AudioSource>(); }
    Ref<Druv_PlayerControl> shooter() const;
    void set_pace(float speed, float acceleration) const;
    void play_on_upper_body(std::string_view clip) const;

    void cry_out();
    Routine PlayAction();
    void die();
    void count_kill();
    void fade_away();

    void act();
    void mutter();
    void stand_idle() const;
    void hunt();
    void roam();
    void advance();
    void stride(const Gait& gait);
    void attack();
    void show_weapons(bool shown) const;
    Routine ResetHitColliders();
    Routine SwooshSounds();

    void throw_on_the_run();
    void throw_standing();
    void rest_between_blows(float cycle_time);
    void swing_as_giant();
    void approach_as_giant();

    Ref<NavAgent> agent;
    Ref<Animation> anim;
    bool Cap = false;      ///< He has started, and so can attack and die.
    bool Waiting = false;  ///< Another attack may begin.
    bool DeathCap = false;
    bool walkingVoice = false;
    bool ActivateActionAfterFirst = false;
    int DeathRandom = 0;
    float AnimSDeathTime = 0;
    float changeTimeVoices = 0, randomTimeVoice = 0;
    float ChangePoseTime = 0;
    float footStepTime = 0;
    float sledgeAnimTime = 0;
    float ThrowBottleTime = 0;
};

}  // namespace nw
