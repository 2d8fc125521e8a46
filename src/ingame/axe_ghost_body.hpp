#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw {

class Animation;

/// Beside a `ZombieLogic`: makes the ghost reel when he is shot, and lets him act again afterwards.
class ZombieLife : public Component {
public:
    bool collisions = false;  ///< This one is on a body collider, and passes shots on to `Zombie`.
    Ref<Object> Zombie;
    bool FirstAction = false;   ///< The first shot starts the ghost's first action.
    bool SledgeHammer = false;  ///< He never reels, and only the scene makes him `free`.
    bool receive = false;       ///< A shot has hit.
    float bullets = 0;

    static void describe(Schema<ZombieLife>& schema);

    void take_shot();

private:
    void on_start() override;
    void on_update() override;

    void reel();
    void let_act(bool free) const;

    Ref<Animation> anim;
    float AnimLen = 0;
    bool endShoot = false;  ///< He is reeling.
};

/// Turns a ghost's spine as another object is turned, over whatever his clips do.
class ZombieBottleLookBone : public Component {
public:
    Ref<Object> targetLook, lowerSpine;

    static void describe(Schema<ZombieBottleLookBone>& schema);

private:
    void on_late_update() override { lowerSpine->set_rotation(targetLook->rotation()); }
};

/// Slows the axe swinger's clips to the speeds that they are meant for.
class AnimationSpeeds : public Component {
    void on_start() override;
};

/// Sets the speed of one clip of the `Animation` beside it.
class animSpeed : public Component {
public:
    float speed = 0.2F;
    std::string clipName;

    static void describe(Schema<animSpeed>& schema);

private:
    void on_start() override;
};

}  // namespace nw
