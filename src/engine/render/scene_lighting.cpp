#include "engine/render/scene_lighting.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/graphics.hpp"

namespace nw {

void SceneLighting::describe(Schema<SceneLighting>& schema) {
    schema.add(MEMBERS(ambient_color, ambient_intensity, fog_color, fog_density));
    schema.add(MEMBERS(exposure, saturation, vignette, grain));
}

void SceneLighting::on_enable() { graphics().lightings.push_back(this); }

void SceneLighting::on_disable() { std::erase(graphics().lightings, this); }

SceneLighting& scene_lighting() {
    if (!graphics().lightings.empty()) return *graphics().lightings.front();
    // While a scene is being created, its lighting may not have been enabled yet.
    const Ref<SceneLighting> waiting = find_component<SceneLighting>();
    return waiting ? *waiting : spawn("Lighting").add<SceneLighting>();
}

}  // namespace nw
