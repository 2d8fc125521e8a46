#pragma once

#include "engine/audio/audio_source.hpp"

/// The shooter's small things.
namespace nw {

/// Whitens the image on its parent. A clip animates `intensity`.
class Druv_PlayerHitEffect : public Component {
public:
    float intensity = 0;

    static void describe(Schema<Druv_PlayerHitEffect>& schema);

private:
    void on_update() override;
};

/// Spins about the chosen axes of its own, in degrees a second.
class Druv_RotateObject : public Component {
public:
    bool rot_x = false, rot_y = false, rot_z = false;
    float speed = 0;
    bool rand = false;  ///< Each axis has a speed of its own, drawn anew every four seconds.
    float speed_X = 0, speed_Y = 0, speed_Z = 0;
    float timeRand = 0;  ///< Since the speeds were drawn.

    static void describe(Schema<Druv_RotateObject>& schema);

private:
    void on_update() override;
    void redraw_speeds();
};

/// Throws a bottle along its forward axis after `MaxTimeSpawn`, and then removes its object.
class BottleSpawner : public Component {
public:
    Ref<Object> BottlePref;  ///< A template with a `Rigidbody`.
    Ref<Object> Spawn;
    bool OnZombie = false;  ///< Stays and throws again, each time with another force.
    float timeSpawn = 0, MaxTimeSpawn = 0;
    float speed = 0;  ///< The force of the throw.
    bool spawned = false;

    static void describe(Schema<BottleSpawner>& schema);

private:
    void on_update() override;
};

/// A bottle in flight, which shatters on whatever is tagged "Explosions".
class BottleExplosion : public Component {
public:
    Ref<Object> GlassPref;

    static void describe(Schema<BottleExplosion>& schema);

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
};

/// The burst of a bottle, which may leave a fire behind.
class LeakFireAfterExplosion : public Component {
public:
    Ref<Object> FirePref;
    bool SpawnLeakFire = false;
    List<Sound> ExploSounds;
    int idSound = 0;

    static void describe(Schema<LeakFireAfterExplosion>& schema);

private:
    void on_start() override;
};

}  // namespace nw
