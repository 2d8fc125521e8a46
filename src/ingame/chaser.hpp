#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "ingame/damage_source.hpp"

namespace nw {

class Animator;
class Grel_Hiding;
class Grel_PauseManager;
class NavAgent;
class PlayerLockerCheck;
class ZelDataManager;

/// The ghost girl. She walks her round, chases a player who is near and not hidden, and strikes one whom she has
/// stayed close to for long enough. She goes by distance alone, and remembers nothing from frame to frame.
///
/// Her `Animator` has the flags "isChasing" (she is on the move), "Run", "MovingAttack" and "Attack", and the number
/// "AttackType".
class Grel_Enemy : public DamageSource {
public:
    float minSpeed = 0, maxSpeed = 0;  ///< Walking in a chase. She patrols at half of it.
    float minRunSpeed = 0, maxRunSpeed = 0;
    /// The ground speeds that her clips were made for, to keep her feet from sliding. 0 plays a clip as it is.
    float walkClipSpeed = 0, runClipSpeed = 0;

    float chaseDistance = 0;
    float runDistance = 0;          ///< From here outwards she runs.
    float attackRange = 2.8F;       ///< Within it her strike charges...
    float stoppingDistance = 1.8F;  ///< ...and within this she delivers it.
    float timeToAttack = 0;
    float HitShakeValue = 0;
    LayerMask layerMaskWalls{0};  ///< Their solids stand between her and the player, and stop her strike.

    List<Ref<Object>> points;  ///< Her round: at least one.
    int destPoint = 0;
    Ref<Object> LockHidenZone, HidenZone;  ///< Shown while the player is in a locker, and while they are not.

    List<Sound> attackSounds, footstepsSounds, spottedSounds, musicSounds;
    Ref<AudioSource> attackAS, footstepsAS, spottedAS, musicAS;
    float attackVolume = 1, footstepsVolume = 1, spottedVolume = 1;
    float maxVolume = 1;  ///< Of the chase music. While she patrols it is 0.

    float distance = 0;
    float attackTimer = 0;
    bool run = false;
    bool PlayerAlive = false;
    bool followingPlayer = false;
    bool playerHidden = false;
    bool playerPaused = false;
    bool playSpotted = false;
    bool spottedPlayed = false;  ///< She shrieks only the first time.

    static void describe(Schema<Grel_Enemy>& schema);

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_trigger_enter(Collider& other) override;

    void switch_hiding_zones() const;
    void patrol();
    void GotoNextPoint();
    void chase();
    void ChaseTarget();
    void close_in();
    void lash_out();
    bool within_reach() const;
    bool Attack();
    void follow_pause();
    void charge_attack();
    void match_stride() const;
    void PlaySpottedSound();
    void play_footstep() const;

    Ref<NavAgent> nav;
    Ref<Animator> controller;
    Ref<Object> player;
    Ref<Grel_Hiding> hideScript;
    Ref<Grel_PauseManager> pauseScript;
    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<PlayerLockerCheck> PLC_Ctrl;
    float maxVolume2 = 0;  ///< The scene's `maxVolume`.
};

}  // namespace nw
