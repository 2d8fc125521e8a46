#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class Light;
class ParticleSystem;
struct RayHit;

/// The shooter's gun, which fires while the left mouse button is held. Its object has an `AudioSource`.
class Druv_Shooting : public Component {
public:
    static constexpr int kMagazine = 100;

    bool b_Mavgame_Used = false;  ///< Puts the gun out of use.
    Ref<Object> PlayerAnim;       ///< Has the `Druv_PlayerControl` that reloads it.
    Ref<Object> Spawner;          ///< Shots leave along its forward axis.
    float MaxTiming = 0;          ///< Seconds between shots.
    int BulletsCount = 0;
    int capacity = 0;    ///< The reserve.
    bool Shoot = false;  ///< A shot is on its way. It stays so until something is in the line of fire.
    bool charging = false;

    Ref<Object> Light;   ///< Has the muzzle's light.
    Ref<nw::Light> Lit;  ///< That light, from the start.
    float LightIntensity = 0;
    float TimingQueue = 0;   ///< Since the last shot.
    float LitQueue = 0;      ///< Into the muzzle light's cycle.
    float DelayHurt = 0;     ///< Since a ghost last cried out.
    bool reloading = false;  ///< A dry click has asked for a reload, which is looked into in this frame.
    Ref<ParticleSystem> Flashes;
    Ref<Object> ExploBlood;  ///< A template.

    Sound ShootSound, ReloadingSound;
    List<Sound> BulletsFlyBy, BloodHits;
    List<Sound> EnoughSound;  ///< The dry click, and the last bullet.

    static void describe(Schema<Druv_Shooting>& schema);

    /// Takes a magazine from the reserve, or what is left of it.
    void refill();

private:
    void on_start() override;
    void on_update() override;
    void on_fixed_update() override;
    void on_collision_enter(const Collision& collision) override;

    AudioSource& sounds() const { return *sibling<AudioSource>(); }
    void ask_for_reload();
    void hold_trigger();
    void fire();
    void release_trigger();
    void wound(const RayHit& hit);
};

}  // namespace nw
