/*
 * Collects sample items from a scene's renderers into a frame with a single view. The constructor
 * lets each renderer draw into a list, cuts each item down to three indices and repeats it for
 * every light count in its range. The caller then draws from the front and reports progress
 * through `mark_drawn` until no items are left.
 */
#include "engine/render/rehearsal.hpp"

#include <set>

#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"

namespace nw {
namespace {

template <class T>
std::vector<T*> all_below(const Roots& roots) {
    std::vector<T*> found;
    for (const auto& root : roots) {
        for (const Ref<T>& component : root->get_all_in_children<T>(Hidden::Include)) found.push_back(component.get());
    }
    return found;
}

std::vector<DrawItem> items_of(const std::vector<Renderer*>& renderers, std::vector<Vertex>& quad_vertices) {
    const DrawList::Viewpoint everywhere;
    FrameVertices vertices(quad_vertices);
    std::vector<DrawItem> items;
    DrawList list(everywhere, vertices, items);
    for (Renderer* renderer : renderers) renderer->guarded("draw", [&] { renderer->draw(list); });
    list.add_quad(*Material::flat(), nullptr, quad_corners(Mat4(1), {0, 0, 1, 1}));  // For particles yet to come.
    return items;
}

/// The fewest and the most lights that an item may be drawn with.
std::pair<int, int> light_counts(const DrawItem& item, const std::vector<Light*>& lights, const LightPlan& plan) {
    if (item.material->unlit) return {0, 0};
    if (!item.has_baked_light()) return {plan.roaming_lights, plan.roaming_lights};
    // Baked lights and those that want shadows are left out of this count. A directional light
    // reaches everything; others must come closer to the item's bounds than their range.
    const auto reaches = [&](const Light* light) {
        if (light->baked || light->wants_shadows()) return false;
        const Vec3 position = light->object().position();
        return light->kind == Light::Kind::Directional ||
               glm::distance(item.bounds.closest_point(position), position) < light->range;
    };
    // With five lights in reach and a limit of four, the range is 0 to 4, which makes five
    // samples.
    return {0, std::min(static_cast<int>(std::ranges::count_if(lights, reaches)), plan.pixel_lights)};
}

}  // namespace

Rehearsal::Rehearsal(const Roots& roots, const LightPlan& plan) {
    frame_.size = graphics().screen_size;
    frame_.quality = quality();
    View& samples = frame_.views.emplace_back();
    if (plan.key_light) samples.key_light.emplace();

    const std::vector<Light*> lights = all_below<Light>(roots);
    std::set<std::pair<const Texture*, bool>> kinds_of_caster;
    for (DrawItem& item : items_of(all_below<Renderer>(roots), frame_.vertices)) {
        item.ranges = {{0, 3}};
        if (plan.key_light && item.casts_shadow()) {
            // Only cut-out materials keep their texture in the key. Opaque casters share a null
            // one, so ten of them with the same packing leave one sample.
            const Texture* holes = item.material->blend == Material::Blend::Cutout ? item.texture : nullptr;
            if (kinds_of_caster.emplace(holes, item.mesh->packed()).second) samples.shadow_casters.push_back(item);
        }
        const auto [fewest, most] = light_counts(item, lights, plan);
        // The item's own field is the loop counter, so each pushed copy carries its count.
        for (item.light_count = fewest; item.light_count <= most; ++item.light_count) samples.items.push_back(item);
    }
}

// `item_count` must not exceed the items left. The casters go at the first call, even with a count
// of 0, so they have to be drawn with the first batch.
void Rehearsal::mark_drawn(std::size_t item_count) {
    View& samples = frame_.views.front();
    samples.shadow_casters.clear();
    samples.items.erase(samples.items.begin(), samples.items.begin() + static_cast<std::ptrdiff_t>(item_count));
}

LightPlan plan_lights(const Roots& roots) { return {all_below<Light>(roots), quality()}; }

}  // namespace nw
