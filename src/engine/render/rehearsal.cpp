#include "engine/render/rehearsal.hpp"

#include "engine/render/light.hpp"

namespace nw {
namespace {

/// The fewest and the most lights that an item may be drawn with.
std::pair<int, int> light_counts(const DrawItem& item, const std::vector<Light*>& lights, const LightPlan& plan) {
    if (item.material->unlit) return {0, 0};
    if (!item.has_baked_light()) return {plan.roaming_lights, plan.roaming_lights};
    const auto reaches = [&](const Light* light) {
        if (light->baked || light->wants_shadows()) return false;
        const Vec3 position = light->object().position();
        return light->kind == Light::Kind::Directional ||
               glm::distance(item.bounds.closest_point(position), position) < light->range;
    };
    return {0, std::min(static_cast<int>(std::ranges::count_if(lights, reaches)), plan.pixel_lights)};
}

}  // namespace

View rehearse(const std::vector<Renderer*>& renderers, const std::vector<Light*>& lights, const LightPlan& plan, FrameVertices& vertices) {
    const DrawList::Viewpoint everywhere;
    std::vector<DrawItem> samples;
    DrawList list(everywhere, vertices, samples);
    for (Renderer* renderer : renderers) renderer->guarded("draw", [&] { renderer->draw(list); });
    list.add_quad(*Material::flat(), nullptr, quad_corners(Mat4(1), {0, 0, 1, 1}));  // For particles yet to come.

    View view;
    if (plan.key_light) view.key_light.emplace();
    for (DrawItem& item : samples) {
        item.ranges = {{0, 3}};
        if (view.key_light && item.casts_shadow()) view.shadow_casters.push_back(item);
        const auto [fewest, most] = light_counts(item, lights, plan);
        for (item.light_count = fewest; item.light_count <= most; ++item.light_count) {
            view.items.push_back(item);
        }
    }
    return view;
}

}  // namespace nw
