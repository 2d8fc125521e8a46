#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class ZombieLogic;

/// The ground that an axe ghost keeps: a trigger volume that stays where it is while he moves. It sets him on a player
/// who is inside and not hidden, and otherwise leads him back to his round.
class GuardPost : public Component {
public:
    Ref<ZombieLogic> guard;
    List<Ref<Object>> points;  ///< His round. With none he stands where the scene put him.
    float search_time = 2;     ///< He stays this long where he lost the player.
    float rest_time = 4;       ///< And this long at each point.
    float walk_speed = 1;
    float walk_clip_speed = 1.5F;  ///< The ground speed that his clip "Walk" was made for.
    Ref<AudioSource> roar;         ///< Played when he notices the player.
    Ref<AudioSource> drag;         ///< Played while he walks his round.

    static void describe(Schema<GuardPost>& schema);

private:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    bool sees_intruder() const;
    void set_on_intruder();
    void face_intruder() const;
    void call_off();
    Routine keep_watch();
    void end_watch();
    Vec3 next_point();
    void stand_still() const;
    void trudge() const;

    Ref<Object> intruder_;
    Vec3 home_{0};
    int next_point_ = 0;
    RunningRoutine watch_;
};

}  // namespace nw
