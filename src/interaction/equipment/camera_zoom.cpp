/*
 * Toggles the camera's zoom with a clip and a sound, and slides an indicator while the zoom lasts.
 * `zoom` starts the `zoomming` routine, which holds `zooming` for `lenght` seconds. Until that
 * ends, `on_update` moves the slider and answers no request.
 */
#include "interaction/equipment/camera_zoom.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/slider.hpp"
#include "ingame/game_controller.hpp"
#include "interaction/equipment/digital_camera.hpp"

namespace nw {

void Grel_DigitalCameraZoom::describe(Schema<Grel_DigitalCameraZoom>& schema) {
    schema.add(MEMBERS(zoomed, zooming, canZoom, lenght, lineIndicator, ZoomIn, ZoomOut, ZoomBroken, volume));
    schema.add(MEMBERS(Broken, CloseCamera));
}

void Grel_DigitalCameraZoom::on_start() {
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    CameraScript = component_on<Grel_DigitalCamera>("Player");
    canZoom = true;
}

void Grel_DigitalCameraZoom::on_update() {
    if (zooming) {
        // `lenght` is both speed and time: at 2, the slider moves 2 a second for 2 seconds, about
        // 4 in all. `zoomed` already holds the new state here.
        lineIndicator->set_value(lineIndicator->value() + delta_time() * (zoomed ? lenght : -lenght));
        return;
    }
    if (!input().went_down(Key::MouseMiddle) && !GCI_Ctrl->ButtonC_ZOOM) return;
    if (CameraScript->broken) {
        play(ZoomBroken);
    } else if (canZoom) {
        zoom(!zoomed);
    } else {
        // Leaves the HUD's request set, so it is served once `canZoom` returns.
        return;
    }
    GCI_Ctrl->ButtonC_ZOOM = false;
}

void Grel_DigitalCameraZoom::Broken() {
    canZoom = false;
    zoom(false);
}

void Grel_DigitalCameraZoom::zoom(bool in) {
    start(zoomming());
    zoomed = in;
    sibling<Animation>()->play(in ? "ZoomIn" : "ZoomOut");
    play(in ? ZoomIn : ZoomOut);
}

void Grel_DigitalCameraZoom::play(const Sound& sound) const { sibling<AudioSource>()->play_one_shot(sound, volume); }

Routine Grel_DigitalCameraZoom::zoomming() {
    zooming = true;
    co_await seconds(lenght);
    zooming = false;
}

}  // namespace nw
