/*
 * Moves a zoom fraction between 0 and 1 as the button is held or released, and eases the field of
 * view along with it.
 */
#include "kits/horror/mouse_zoom.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace nw {

void Grel_MouseZoom::describe(Schema<Grel_MouseZoom>& schema) {
    schema.add(MEMBERS(view, canZoom, zoomedFieldOfView, zoomTime, ZoomOut));
}

void Grel_MouseZoom::ZoomOut() {
    canZoom = false;
    set_zoom(0);
}

void Grel_MouseZoom::on_update() {
    const bool wanted = canZoom && input().held(Key::MouseRight);
    set_zoom(move_towards(zoom_, wanted ? 1 : 0, delta_time() / zoomTime));
}

void Grel_MouseZoom::set_zoom(float zoom) {
    if (zoom == zoom_ || !view) return;
    // Read on leaving 0, so a field of view changed between zooms is the one returned to.
    if (zoom_ == 0) wide_field_of_view_ = view->field_of_view;
    zoom_ = zoom;
    view->field_of_view = smooth_step(wide_field_of_view_, zoomedFieldOfView, zoom_);
}

}  // namespace nw
