/*
 * Removes objects after a delay, mostly by handing the delay to the object's own destroy() once.
 * Two classes count in their updates instead: one to let particles play first, the other to remove
 * its object directly when its time runs out.
 */
#include "extras/effects/destroyers.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/particle_system.hpp"

namespace nw {

void Jorc02_DeadTime::describe(Schema<Jorc02_DeadTime>& schema) { schema.add(MEMBERS(deadTime)); }

void AutoDestroy::describe(Schema<AutoDestroy>& schema) { schema.add(MEMBERS(destroyAfterTime)); }

void Sov_Trul_ThisDestroy::describe(Schema<Sov_Trul_ThisDestroy>& schema) { schema.add(MEMBERS(time)); }

void Sov_Trul_ThisDestroy::on_start() {
    object().destroy(time);
    set_enabled(false);
}

void Druv_Destroy::describe(Schema<Druv_Destroy>& schema) { schema.add(MEMBERS(TimeDestroy)); }

void Druv_DestroyObject::describe(Schema<Druv_DestroyObject>& schema) {
    schema.add(MEMBERS(TimeDestroy, isParticle, Particle, MaxTimeParticle, TimeDestroyParticle));
}

void Druv_DestroyObject::on_start() {
    if (!isParticle) object().destroy(TimeDestroy);
}

// With `MaxTimeParticle` 2 and `TimeDestroy` 3, the particles stop after about 2 seconds and the
// object goes 3 seconds later. `counting_` keeps this from being repeated in later frames.
void Druv_DestroyObject::on_update() {
    if (!isParticle || counting_) return;
    TimeDestroyParticle += delta_time();
    if (TimeDestroyParticle < MaxTimeParticle) return;
    Particle->get<ParticleSystem>()->stop();
    object().destroy(TimeDestroy);
    counting_ = true;
}

void Pim_AutoDestruct::describe(Schema<Pim_AutoDestruct>& schema) { schema.add(MEMBERS(m_DestroyTime)); }

void Pim_AutoDestruct::on_update() {
    m_DestroyTime -= delta_time();
    // Must stay the last statement, as the object goes with this component.
    if (m_DestroyTime < 0) object().destroy_now();
}

}  // namespace nw
