#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/system.hpp"
#include "engine/render/settings.hpp"

namespace nw {

class Camera;
class Light;
class Overlay;
class Portal;
class Renderer;
class Room;
class SceneLighting;

/// The layers of the overlay, from back to front.
enum class OverlayLayer { Video, Widgets, Particles, Gui, Device };

/// What there is to draw. It needs no window: a `Display` turns it into pictures when there is one.
class Graphics : public System {
public:
    using Painter = std::function<void(Overlay&)>;

    glm::ivec2 screen_size{1280, 720};  ///< In pixels. Whoever owns the window keeps it up to date.
    Quality quality;

    /// From now on `painter` is called for every picture, so what it refers to must last as long as the world is drawn.
    void add_painter(OverlayLayer layer, Painter painter) { painters_.emplace(layer, std::move(painter)); }
    void paint(Overlay& overlay) const;

    /// The running components of each kind, which enter and leave by themselves.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Room*> rooms;
    std::vector<Portal*> portals;
    std::vector<SceneLighting*> lightings;

    /// For looks alone, so that effects do not shift the numbers that the game's logic draws.
    Random random{1};

private:
    std::multimap<OverlayLayer, Painter> painters_;
};

inline Graphics& graphics() { return system_of<Graphics>(); }
inline Quality& quality() { return graphics().quality; }
inline Vec2 screen_size() { return graphics().screen_size; }

}  // namespace nw
