/*
 * Runs scares that start when the player enters a volume. An entry goes through `accept`, which
 * applies the random gate, the tag test and the one-visit rule; the subclass then checks `active`,
 * stages its effect and starts a routine that ends it. `active` is the shared state that keeps
 * scares from overlapping. A subclass with its own `on_start` must still call the base one, which
 * finds the `Player` that `shake_player` needs.
 */
#include "interaction/triggers/jump_scares.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera_effects.hpp"
#include "engine/ui/image.hpp"
#include "interaction/sounds.hpp"
#include "interaction/triggers/random_gate.hpp"

namespace nw {
namespace {

// In seconds. With a `showFor` of 1.5 the picture is cleared half a second before the component
// goes.
constexpr float kRemovalDelay = 2;
constexpr float kPictureDepth = 0.3F;
constexpr float kLengthOfSilence = 0.01F;

}  // namespace

void JumpScare::describe(Schema<JumpScare>& schema) {
    schema.add(MEMBERS(b_Used_RandomPlay, deactivateColliderAfterCollision, active, ShakeEffect, ShakeValue,
                       JumpscareSound, Player));
}

// A refused entry leaves the collider on, so a later one can still succeed. The collider is
// switched off before the caller looks at `active`, so an entry dropped for that reason disarms
// the volume too.
bool JumpScare::accept(const Collider& other) {
    if (!passes_random_gate(b_Used_RandomPlay) || !other.has_tag("Player")) return false;
    if (deactivateColliderAfterCollision) sibling<Collider>()->set_enabled(false);
    return true;
}

// `Player` is touched only when the shake is wanted.
void JumpScare::shake_player() {
    if (ShakeEffect) Player->send("Shake", ShakeValue);
}

Routine JumpScare::Delete_Script_Wait() {
    co_await seconds(kRemovalDelay);
    destroy();
}

void Grel_Jumpscare2D::describe(Schema<Grel_Jumpscare2D>& schema) {
    schema.inherit<JumpScare>();
    schema.add(MEMBERS(jumpScareSprite, nullSprite, spritePosition, spriteScale, spriteColor, showFor, jumpScareObj,
                       jumpScareSpriteRenderer, b_ThisScriptDelete));
}

void Grel_Jumpscare2D::on_trigger_enter(Collider& other) {
    if (!accept(other)) return;
    jumpScareObj = &require("Jumpscare_sprite");
    jumpScareSpriteRenderer = jumpScareObj->get<ui::Image>();
    if (!active) show_picture();
    if (b_ThisScriptDelete) start(Delete_Script_Wait());
}

// Position, scale, texture and colour are all written each time, because the image is found by
// name and may still carry the values of another scare.
void Grel_Jumpscare2D::show_picture() {
    jumpScareObj->set_local_position({spritePosition, kPictureDepth});
    jumpScareObj->set_local_scale({spriteScale, 1});
    jumpScareSpriteRenderer->texture = jumpScareSprite;
    jumpScareSpriteRenderer->color = spriteColor;
    active = true;
    shake_player();
    start(HideSprite());
    if (JumpscareSound) sibling<AudioSource>()->play_one_shot(JumpscareSound);
}

// Only the texture is replaced; the image object itself stays shown, with its last position, scale
// and colour.
Routine Grel_Jumpscare2D::HideSprite() {
    co_await seconds(showFor);
    active = false;
    jumpScareSpriteRenderer->texture = nullSprite;
}

void Grel_AnimatedJumpscare::describe(Schema<Grel_AnimatedJumpscare>& schema) {
    schema.inherit<JumpScare>();
    schema.add(MEMBERS(AnimatedObject, ObjectAnimation, MainAnimation, CameraEffect, Time, b_ThisScriptDelete));
}

// Stops the object's clip so that it does not run before the player arrives.
void Grel_AnimatedJumpscare::on_start() {
    AnimatedObject->get<Animation>()->stop(ObjectAnimation);
    JumpScare::on_start();
}

void Grel_AnimatedJumpscare::on_trigger_enter(Collider& other) {
    if (!accept(other)) return;
    if (!active) begin_scare();
    if (b_ThisScriptDelete) start(Delete_Script_Wait());
}

// Sets `active` first, so a second entry during the scare cannot start the clips again.
void Grel_AnimatedJumpscare::begin_scare() {
    active = true;
    AnimatedObject->get<Animation>()->play(ObjectAnimation);
    sibling<Animation>()->play(MainAnimation);
    shake_player();
    if (JumpscareSound) sibling<AudioSource>()->play_clip(JumpscareSound);
    if (CameraEffect) CameraEffect->set_enabled(true);
    start(ScaredWait());
}

// The blur has to go off before `destroy`, since nothing else here would switch it off. The
// removal happens even when `b_ThisScriptDelete` is false.
Routine Grel_AnimatedJumpscare::ScaredWait() {
    co_await seconds(Time);
    if (CameraEffect) CameraEffect->set_enabled(false);
    active = false;
    destroy();
}

void SoundingScare::describe(Schema<SoundingScare>& schema) {
    schema.inherit<JumpScare>();
    schema.add(MEMBERS(audio_source, JumpscareVolume, audio_lenght, b_Destroy_Trigger));
}

void SoundingScare::sound_once() {
    if (JumpscareSound) audio_source->play_one_shot(JumpscareSound, JumpscareVolume);
}

// Needs `audio_lenght`, which the subclasses settle in `on_start`. With a sound of 4 s, `active`
// is cleared 4 s after the entry.
void SoundingScare::stay_active_for_sound() {
    active = true;
    start(DisableActived());
}

Routine SoundingScare::DisableActived() {
    co_await seconds(audio_lenght);
    active = false;
}

void Grel_SoundJumpscare::describe(Schema<Grel_SoundJumpscare>& schema) {
    schema.inherit<SoundingScare>();
    schema.add(MEMBERS(TargetObject, b_LoopSound));
}

// Without a sound, `audio_lenght` keeps the value set from outside.
void Grel_SoundJumpscare::on_start() {
    if (JumpscareSound) audio_lenght = JumpscareSound->length();
    audio_source = sibling<AudioSource>();
    JumpScare::on_start();
}

void Grel_SoundJumpscare::on_trigger_enter(Collider& other) {
    // In this mode the volume scares nobody: the random gate, the collider and `active` are left
    // alone, and a missing target is tolerated.
    if (b_Destroy_Trigger) {
        if (other.has_tag("Player") && TargetObject) TargetObject->destroy();
        return;
    }
    if (!accept(other) || active) return;
    shake_player();
    // Random mode wins over looping, so with both flags set the sound plays once.
    if (b_LoopSound && !b_Used_RandomPlay) {
        restart_as_loop(*audio_source, JumpscareSound, JumpscareVolume);
    } else {
        sound_once();
    }
    stay_active_for_sound();
}

// A looping source would go on without this stop, and clearing `loop` keeps later clips from
// repeating. Without `b_LoopSound` the volume is ready again as soon as the player leaves, even if
// the sound has not ended.
void Grel_SoundJumpscare::on_trigger_exit(Collider& other) {
    if (!other.has_tag("Player")) return;
    if (b_LoopSound) {
        audio_source->stop();
        audio_source->loop = false;
    } else {
        active = false;
    }
}

void Grel_TriggerTargetSoundChange::describe(Schema<Grel_TriggerTargetSoundChange>& schema) {
    schema.inherit<SoundingScare>();
    schema.add(MEMBERS(b_GameObjectChange, OriginalGameObject, ChangeGameObject));
}

void Grel_TriggerTargetSoundChange::on_start() {
    // With no sound, `active` lasts just 0.01 s after a random scare.
    audio_lenght = JumpscareSound ? JumpscareSound->length() : kLengthOfSilence;
    // The source may stay unset when there is no sound, because `sound_once` tests the sound
    // before it uses the source.
    if (JumpscareSound) audio_source = sibling<AudioSource>();
    JumpScare::on_start();
    if (b_GameObjectChange) ChangeGameObject->hide();
}

void Grel_TriggerTargetSoundChange::on_trigger_enter(Collider& other) {
    if (b_Destroy_Trigger) {
        if (other.has_tag("Player")) destroy();
        return;
    }
    if (!accept(other)) return;
    if (!active) shake_player();
    // Random mode takes precedence over the swap, so with both flags set the objects are not
    // exchanged. Only this branch sets `active`.
    if (b_Used_RandomPlay) {
        if (active) return;
        sound_once();
        stay_active_for_sound();
    } else if (b_GameObjectChange) {
        OriginalGameObject->hide();
        ChangeGameObject->show();
    }
}

}  // namespace nw
