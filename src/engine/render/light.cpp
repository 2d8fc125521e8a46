/*
 * Keeps the list of running lights up to date as lights are enabled and disabled, and turns a
 * light's settings into the beam that shaders take, forcing out-of-range values into usable ones.
 */
#include "engine/render/light.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/graphics.hpp"

namespace nw {
namespace {

constexpr float kFarAway = 10000;
constexpr float kShortestRange = 0.01F;
constexpr float kNarrowestCone = 2;
constexpr float kWidestCone = 160;

float cone_cosine(float degrees) { return std::cos(glm::radians(degrees / 2)); }

}  // namespace

void Light::describe(Schema<Light>& schema) {
    schema.add(MEMBERS(kind, color, intensity, range, spot_angle, inner_angle, shadows, baked));
}

void Light::on_enable() { graphics().lights.push_back(this); }

void Light::on_disable() { std::erase(graphics().lights, this); }

LightBeam Light::beam(Vec3 eye) const {
    LightBeam beam;
    beam.direction = object().forward();
    beam.color = to_linear(color) * std::max(intensity, 0.0F);
    if (kind == Kind::Directional) {
        // A directional light has no place of its own, so it is put far behind the eye, against
        // its direction.
        beam.position = eye - beam.direction * kFarAway;
        return beam;
    }
    beam.position = object().position();
    beam.inverse_range = 1 / std::max(range, kShortestRange);
    if (kind == Kind::Spot) {
        const float outer = std::clamp(spot_angle, kNarrowestCone, kWidestCone);
        beam.outer_cosine = cone_cosine(outer);
        // The inner cone stays at least one degree narrower than the outer, so their cosines
        // differ and a division by the difference is possible.
        beam.inner_cosine = cone_cosine(std::clamp(inner_angle, kNarrowestCone / 2, outer - kNarrowestCone / 2));
    }
    return beam;
}

}  // namespace nw
