#pragma once

#include "engine/core/component.hpp"
#include "engine/render/settings.hpp"

namespace nw {

/// A scene's ambient light, fog and film look. A scene has at most one.
class SceneLighting : public Component, public Atmosphere, public FilmLook {
public:
    static void describe(Schema<SceneLighting>& schema);

private:
    void on_enable() override;
    void on_disable() override;
};

/// The current scene's. A scene that has none gets one with the defaults, on an object named "Lighting".
SceneLighting& scene_lighting();

}  // namespace nw
