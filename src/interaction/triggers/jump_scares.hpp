#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"

namespace nw {

class MotionBlur;
class Texture;
namespace ui {
class Image;
}

/// A volume that frightens the player who walks into it.
class JumpScare : public Component {
public:
    bool b_Used_RandomPlay = false;  ///< It goes off only rarely.
    bool deactivateColliderAfterCollision = false;
    bool active = false;  ///< A scare is running, and a new entry is dropped.
    bool ShakeEffect = false;
    float ShakeValue = 0;
    Sound JumpscareSound;
    Ref<Object> Player;

    static void describe(Schema<JumpScare>& schema);

protected:
    void on_start() override { Player = find("Player"); }

    /// Whether this entry sets the scare off. If so, a volume that is meant for one visit is disarmed.
    bool accept(const Collider& other);
    void shake_player();
    Routine Delete_Script_Wait();
};

/// A picture over the whole screen, for a moment. It uses the image named "Jumpscare_sprite".
class Grel_Jumpscare2D : public JumpScare {
public:
    Asset<Texture> jumpScareSprite;
    Asset<Texture> nullSprite;  ///< Shown afterwards: a picture with nothing in it.
    Vec2 spritePosition{0};
    Vec2 spriteScale{1};
    Color spriteColor = kWhite;
    float showFor = 0;  ///< Less than the 2 s after which the component may remove itself.
    Ref<Object> jumpScareObj;
    Ref<ui::Image> jumpScareSpriteRenderer;
    bool b_ThisScriptDelete = true;

    static void describe(Schema<Grel_Jumpscare2D>& schema);

private:
    void on_trigger_enter(Collider& other) override;
    void show_picture();
    Routine HideSprite();
};

/// Plays a clip on another object and one on its own, under motion blur. It works once.
class Grel_AnimatedJumpscare : public JumpScare {
public:
    Ref<Object> AnimatedObject;
    std::string ObjectAnimation;
    std::string MainAnimation;
    Ref<MotionBlur> CameraEffect;
    float Time = 0;  ///< Less than the 2 s after which the component may remove itself.
    bool b_ThisScriptDelete = true;

    static void describe(Schema<Grel_AnimatedJumpscare>& schema);

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
    void begin_scare();
    Routine ScaredWait();
};

/// A scare that lasts as long as its sound.
class SoundingScare : public JumpScare {
public:
    Ref<AudioSource> audio_source;
    float JumpscareVolume = 0;
    float audio_lenght = 0;
    bool b_Destroy_Trigger = false;  ///< It destroys something instead of scaring.

    static void describe(Schema<SoundingScare>& schema);

protected:
    void sound_once();
    void stay_active_for_sound();

private:
    Routine DisableActived();
};

class Grel_SoundJumpscare : public SoundingScare {
public:
    Ref<Object> TargetObject;  ///< What it destroys.
    bool b_LoopSound = false;  ///< Until the player leaves. Not in random mode.

    static void describe(Schema<Grel_SoundJumpscare>& schema);

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

/// Sounds in random mode; otherwise it silently swaps one object for another. What it destroys is itself.
class Grel_TriggerTargetSoundChange : public SoundingScare {
public:
    bool b_GameObjectChange = false;
    Ref<Object> OriginalGameObject;
    Ref<Object> ChangeGameObject;

    static void describe(Schema<Grel_TriggerTargetSoundChange>& schema);

private:
    void on_start() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace nw
