/*
 * Enters each effect's settings in its schema; the components only hold these values and do no
 * drawing themselves.
 */
#include "engine/render/camera_effects.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void BloomEffect::describe(Schema<BloomEffect>& schema) { schema.add(MEMBERS(intensity, threshold)); }

void GlitchEffect::describe(Schema<GlitchEffect>& schema) { schema.add(MEMBERS(intensity)); }

void MotionBlur::describe(Schema<MotionBlur>& schema) { schema.add(MEMBERS(amount)); }

}  // namespace nw
