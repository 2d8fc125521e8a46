#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class Animation;

/// The shooter's player, on the camera: walks by the keyboard, reloads the gun, and stages the waves of ghosts.
/// Others ask for things by setting a flag, which it acts on and clears in its next update.
class Druv_PlayerControl : public Component {
public:
    enum Movement { kIdle, kWalking, kRunning };
    enum Music { kCalmMusic, kFightMusic };

    Ref<Object> Player;          ///< What moves. It carries the `Druv_Shooting`.
    Ref<Object> AnimatedObject;  ///< The body, whose axes give the directions.
    Ref<Object> FlashLight;
    float speed = 50;
    bool run = false;
    bool fl = false;  ///< The flashlight is on.
    bool DontMove = false;
    int stateAnim = kIdle;

    List<Sound> Footsteps;  ///< One for each kind of floor.
    int FloorZoneType = 0;
    float audioTime = 0;  ///< Since the last footstep.

    bool reload = false;
    bool PlayerKick = false;
    Sound PlayerKickSound;
    Ref<Object> HitEffectObject;

    bool changeMusic = false;
    int idx_mus = kCalmMusic;
    List<Sound> MusicBackgrounds;
    Ref<Object> MainBackgroundAudio;

    bool nextAction = false;
    int ActionNum = 0;  ///< The wave.
    int Kills = 0;      ///< Since it began.
    List<Ref<Object>> ZombieGroupSelection, ActionBottles;
    Ref<Object> DoorHolder, CapBoardHolder, Copter;

    static void describe(Schema<Druv_PlayerControl>& schema);

    void ask_for_music(Music track);
    void ask_for_wave(int wave);
    /// A ghost has died, which may end the wave.
    void count_kill();

private:
    struct Gait {
        Movement movement;
        const char* clip;
        float speed;
        float step_interval;
    };

    void on_update() override;

    Animation& body() const;
    Routine reload_gun();
    void flinch() const;
    void switch_music() const;
    void walk();
    void stride(const Gait& gait, Vec2 axes);

    Routine stage_wave(int wave);
    Routine stage_door_wave();
    Routine stage_bottle_wave();
    Routine stage_last_wave();
};

}  // namespace nw
