/*
 * Shakes an object by placing it at random points around a remembered place. ObjectShake waits for
 * Shake(), which stores the pose and the strength that its update then uses up. Orn_CameraShake
 * runs whenever `shakeDuration` is above 0 and otherwise holds its object at `originalPos`.
 */
#include "extras/effects/shakes.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"

namespace nw {
namespace {

constexpr float kWobblePerMetre = 0.2F;

}  // namespace

void ObjectShake::describe(Schema<ObjectShake>& schema) {
    schema.add(MEMBERS(originPosition, originRotation, shake_decay, shake_intensity, temp_shake_intensity, Shake));
}

void ObjectShake::Shake() {
    originPosition = shaken().position();
    originRotation = shaken().rotation();
    temp_shake_intensity = shake_intensity;
}

void ObjectShake::on_update() {
    const float intensity = temp_shake_intensity;
    if (intensity <= 0) return;
    shaken().set_position(originPosition + random_source().in_unit_sphere() * intensity);
    Quat rotation = originRotation;
    // At intensity 0.3 each part of the quaternion shifts by at most 0.06.
    for (int i = 0; i < Quat::length(); ++i) rotation[i] += random_float(-intensity, intensity) * kWobblePerMetre;
    shaken().set_rotation(rotation);
    // Taken off per update, not per second: 0.3 with a decay of 0.002 lasts about 150 frames.
    temp_shake_intensity -= shake_decay;
}

void ObjectShake_Pub::describe(Schema<ObjectShake_Pub>& schema) {
    schema.inherit<ObjectShake>();
    schema.add(MEMBERS(TargetObj));
}

void Orn_CameraShake::describe(Schema<Orn_CameraShake>& schema) {
    schema.add(MEMBERS(camTransform, shakeDuration, shakeAmount, decreaseFactor, originalPos));
}

void Orn_CameraShake::on_create() {
    instance = this;
    if (!camTransform) camTransform = &object();
}

void Orn_CameraShake::on_update() {
    if (shakeDuration > 0) {
        camTransform->set_local_position(originalPos + random_source().in_unit_sphere() * shakeAmount);
        shakeDuration -= delta_time() * decreaseFactor;
    } else {
        shakeDuration = 0;
        // Written in every idle frame too, so other code cannot move this object locally while the
        // component runs.
        camTransform->set_local_position(originalPos);
    }
}

}  // namespace nw
