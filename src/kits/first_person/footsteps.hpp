#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"

namespace nw {

class FirstPersonController;

/// How one kind of floor sounds, and how fast it can be crossed.
struct GroundType {
    std::string name;
    List<Sound> footstepsounds;
    float walkSpeed = 5;
    float runSpeed = 10;
    bool canRunHere = false;

    static void describe(Schema<GroundType>& schema);
};

/// Beside a trigger volume: inside it, the floor is of the named type.
class GroundZone : public Component {
public:
    std::string ground;

    static void describe(Schema<GroundZone>& schema);
};

/// On the player: sounds each step of the `FirstPersonController`, and gives it the speeds of the ground.
class Grel_Footsteps : public Component {
public:
    List<GroundType> groundTypes;  ///< The first holds outside every `GroundZone`.
    Ref<AudioSource> source;
    Sound landSound;
    float walkVolume = 0.7F;
    float runVolume = 1;

    static void describe(Schema<Grel_Footsteps>& schema);

    /// Throws on an unknown name.
    void setGroundType(const std::string& name);

private:
    void on_create() override;
    void on_update() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    void follow_zones();
    void play_step();

    Ref<FirstPersonController> legs_;
    std::vector<Ref<GroundZone>> zones_;  ///< The one entered last counts.
    int ground_ = 0;
    int last_take_ = 0;
    long steps_heard_ = 0;
    float air_time_ = 0;
};

}  // namespace nw
