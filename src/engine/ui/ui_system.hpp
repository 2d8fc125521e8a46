#pragma once

#include "engine/core/system.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_router.hpp"

namespace nw::ui {

/// Lays the canvases out once a frame, and hands the next frame's touches to what the player saw.
class UiSystem : public System {
public:
    Layout& layout() { return layout_; }
    PointerRouter& router() { return router_; }

private:
    void dispatch_events() override;
    void on_app_pause(bool paused) override;
    void prepare_drawing() override { layout_.update(); }

    Layout layout_;
    PointerRouter router_{layout_};
};

}  // namespace nw::ui
