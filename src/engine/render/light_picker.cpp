/*
 * Chooses which lights each drawn item gets. The constructor turns the lights into candidates once
 * for a view, dropping black ones and those whose reach lies outside it. `light` then ranks the
 * candidates for one item: the strongest fill its per-pixel slots, and the others are added to its
 * even glow.
 */
#include "engine/render/light_picker.hpp"

#include "engine/render/light.hpp"

namespace nw {
namespace {

constexpr float kFaintest = 0.004F;
constexpr float kMeanFacing = 0.35F;
constexpr float kProminentDistance = 6;

/// The same curve as the surface shader's.
float falloff(const LightBeam& beam, float distance) {
    // The result is 1 at the light and 0 at its range. At half the range, reach is 0.25, which
    // gives 0.5625 / 3, or 0.1875.
    const float reach = distance * beam.inverse_range * distance * beam.inverse_range;
    const float left = clamp01(1 - reach);
    return left * left / (1 + 8 * reach);
}

/// The even light that stands in for one that is not drawn per pixel.
Vec3 glow_on(const Aabb& bounds, const LightBeam& beam) {
    const Vec3 offset = bounds.centre() - beam.position;
    // The floor, half the length from the box's centre to its corner, keeps a light near the
    // middle of a large item from counting at full strength for all of it.
    const float distance = std::max(glm::length(offset), glm::length(bounds.half_size()) / 2);
    const float cosine = glm::dot(normalized(offset), beam.direction);
    const float in_cone = clamp01((cosine - beam.outer_cosine) / (beam.inner_cosine - beam.outer_cosine));
    return beam.color * (falloff(beam, distance) * in_cone * kMeanFacing);
}

bool share_a_room(const RoomMap::Rooms& a, const RoomMap::Rooms& b) {
    // An empty list means no restriction. Directional lights are stored with one, so rooms never
    // shut them out.
    return a.empty() || b.empty() || std::ranges::find_first_of(a, b) != a.end();
}

}  // namespace

LightPlan::LightPlan(const std::vector<Light*>& lights, const Quality& quality)
    : key_light(std::ranges::any_of(lights, &Light::wants_shadows)),
      pixel_lights(std::clamp(quality.pixel_light_count - key_light, 0, DrawItem::kMaxLights)),
      roaming_lights(std::min(pixel_lights, static_cast<int>(lights.size()) - key_light)) {}

LightPicker::LightPicker(const std::vector<Light*>& lights, const RoomMap& map, Vec3 eye, const Frustum& view,
                         const LightPlan& plan)
    : plan_(plan) {
    for (const Light* light : lights) {
        const LightBeam beam = light->beam(eye);
        if (beam.color == Vec3(0)) continue;
        if (light->kind == Light::Kind::Directional) {
            candidates_.push_back({beam, light->baked, 1, {}});
        } else if (view.touches(Aabb{beam.position, beam.position}.grown(light->range))) {
            // Falls with distance from the eye: 1 at the eye, a half at 6, a quarter at 18.
            const float prominence = 1 / (1 + glm::distance(eye, beam.position) / kProminentDistance);
            candidates_.push_back({beam, light->baked, prominence, map.rooms_lit_from(beam.position, light->range)});
        }
    }
}

// Intensity has no say in the ranking, or a flickering lamp would keep pushing steady ones in and out.
void LightPicker::light(DrawItem& item, const RoomMap::Rooms& rooms) const {
    if (item.material->unlit) return;
    std::vector<std::pair<float, const LightBeam*>> ranking;
    for (const Candidate& candidate : candidates_) {
        if (candidate.baked && item.has_baked_light()) continue;
        const Vec3 source = candidate.beam.position;
        // Measured to the nearest point of the box, so a large item is not judged by its distant
        // centre.
        const float strength = falloff(candidate.beam, glm::distance(item.bounds.closest_point(source), source));
        if (strength > kFaintest && share_a_room(candidate.rooms, rooms)) {
            ranking.emplace_back(strength * candidate.prominence, &candidate.beam);
        }
    }
    // The pointers lead into `candidates_`, which stays unchanged during this call.
    std::ranges::sort(ranking, std::greater());
    for (const auto& [rank, beam] : ranking) {
        if (item.light_count < plan_.pixel_lights) {
            item.lights[item.light_count++] = *beam;
        } else {
            item.glow += glow_on(item.bounds, *beam);
        }
    }
    // Without baked light the count never ends below `roaming_lights`, even if fewer lights reach
    // the item; slots not filled above keep what they held.
    if (!item.has_baked_light()) item.light_count = std::max(item.light_count, plan_.roaming_lights);
}

}  // namespace nw
