#pragma once

#include "engine/core/component.hpp"

/// Each of these removes its own object after some seconds. They differ in when they begin to count.
namespace nw {

/// From its creation.
class Jorc02_DeadTime : public Component {
public:
    float deadTime = 0;

    static void describe(Schema<Jorc02_DeadTime>& schema);

private:
    void on_create() override { object().destroy(deadTime); }
};

class Jorm_DeadTime : public Jorc02_DeadTime {};

/// From its creation.
class AutoDestroy : public Component {
public:
    float destroyAfterTime = 3;

    static void describe(Schema<AutoDestroy>& schema);

private:
    void on_create() override { object().destroy(destroyAfterTime); }
};

/// From its start.
class Sov_Trul_ThisDestroy : public Component {
public:
    float time = 1;

    static void describe(Schema<Sov_Trul_ThisDestroy>& schema);

private:
    void on_start() override;
};

/// From its start.
class Druv_Destroy : public Component {
public:
    float TimeDestroy = 0;

    static void describe(Schema<Druv_Destroy>& schema);

private:
    void on_start() override { object().destroy(TimeDestroy); }
};

/// From its start, or with `isParticle` from when it stops the particles on `Particle`.
class Druv_DestroyObject : public Component {
public:
    float TimeDestroy = 0;
    bool isParticle = false;
    Ref<Object> Particle;
    float MaxTimeParticle = 0;
    float TimeDestroyParticle = 0;  ///< How long they have played.

    static void describe(Schema<Druv_DestroyObject>& schema);

private:
    void on_start() override;
    void on_update() override;

    bool counting_ = false;
};

/// Only while it is running. The object goes at once, not at the end of the frame.
class Pim_AutoDestruct : public Component {
public:
    float m_DestroyTime = 2;

    static void describe(Schema<Pim_AutoDestruct>& schema);

protected:
    void on_update() override;
};

}  // namespace nw
