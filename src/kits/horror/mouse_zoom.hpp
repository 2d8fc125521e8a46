#pragma once

#include "engine/core/component.hpp"

namespace nw {

class Camera;

/// On the player: narrows the view while the right mouse button is held. It touches the camera only while it zooms.
class Grel_MouseZoom : public Component {
public:
    Ref<Camera> view;
    bool canZoom = true;
    float zoomedFieldOfView = 42;
    float zoomTime = 0.25F;

    static void describe(Schema<Grel_MouseZoom>& schema);

    /// Ends the zoom at once, and forbids it until `canZoom` is set again.
    void ZoomOut();

private:
    void on_update() override;
    void on_disable() override { set_zoom(0); }

    void set_zoom(float zoom);

    float zoom_ = 0;
    float wide_field_of_view_ = 0;
};

}  // namespace nw
