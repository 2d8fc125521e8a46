#include "engine/ui/components.hpp"

#include "engine/core/registry.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/input_box.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_mesh.hpp"
#include "engine/ui/tween.hpp"
#include "engine/ui/ui_system.hpp"

namespace nw::ui {

void register_components(Registry& registry) {
    registry.add<Canvas, Panel, CanvasGroup, Widget, Image, Label, TextMesh>();
    registry.add<Button, Slider, InputBox, PointerListener, Grid, ScrollView>();
    registry.add<TweenPosition, TweenScale, TweenAlpha>();
    const Layout& layout = system_of<UiSystem>().layout();
    graphics().add_painter(OverlayLayer::Widgets, [&layout](Overlay& overlay) { layout.paint(overlay); });
}

}  // namespace nw::ui
