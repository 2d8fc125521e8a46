#include "engine/render/rehearsal.hpp"

#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"

namespace nw {
namespace {

/// Any lamp may come near a thing without baked light, since such things move. The others stay where they are.
int most_lights_on(const DrawItem& item, const std::vector<Light*>& lights) {
    const auto reaches = [&](const Light* light) {
        if (light->wants_shadows()) return false;
        if (!item.has_baked_light()) return true;
        const Vec3 position = light->object().position();
        return !light->baked && (light->kind == Light::Kind::Directional ||
                                 glm::distance(item.bounds.closest_point(position), position) < light->range);
    };
    const int count = item.material->unlit ? 0 : static_cast<int>(std::ranges::count_if(lights, reaches));
    return std::min({count, quality().pixel_light_count, DrawItem::kMaxLights});
}

}  // namespace

View rehearse(const std::vector<Renderer*>& renderers, const std::vector<Light*>& lights, FrameVertices& vertices) {
    const DrawList::Viewpoint everywhere;
    std::vector<DrawItem> samples;
    DrawList list(everywhere, vertices, samples);
    for (Renderer* renderer : renderers) renderer->guarded("draw", [&] { renderer->draw(list); });

    View view;
    if (std::ranges::any_of(lights, &Light::wants_shadows)) view.key_light.emplace();
    for (DrawItem& item : samples) {
        item.ranges = {{0, 3}};
        if (view.key_light && item.casts_shadow()) view.shadow_casters.push_back(item);
        for (const int most = most_lights_on(item, lights); item.light_count <= most; ++item.light_count) {
            view.items.push_back(item);
        }
    }
    return view;
}

}  // namespace nw
