#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Jitters its object after `Shake`, a little less in each frame, and leaves it in the last pose.
class ObjectShake : public Component {
public:
    Vec3 originPosition{0};  ///< Where the shake began.
    Quat originRotation = kNoRotation;
    float shake_intensity = 0.3F;
    float shake_decay = 0.002F;  ///< A frame.
    float temp_shake_intensity = 0;

    static void describe(Schema<ObjectShake>& schema);

    void Shake();

private:
    void on_update() override;
    virtual Object& shaken() const { return object(); }
};

/// The same for another object.
class ObjectShake_Pub : public ObjectShake {
public:
    Ref<Object> TargetObj;

    static void describe(Schema<ObjectShake_Pub>& schema);

private:
    Object& shaken() const override { return *TargetObj; }
};

/// Jitters a camera while `shakeDuration` lasts, and otherwise pins it to where it was when this was enabled.
class Orn_CameraShake : public Component {
public:
    static inline Held<Orn_CameraShake> instance;

    Ref<Object> camTransform;  ///< Its own object when unset.
    float shakeDuration = 0;
    float shakeAmount = 0.3F;
    float decreaseFactor = 0.5F;
    Vec3 originalPos{0};  ///< Where the camera was when this was enabled.

    static void describe(Schema<Orn_CameraShake>& schema);

private:
    void on_create() override;
    void on_enable() override { originalPos = camTransform->local_position(); }
    void on_update() override;
};

}  // namespace nw
