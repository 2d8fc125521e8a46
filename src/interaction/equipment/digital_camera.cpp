/*
 * Raises, lowers and breaks the player's video camera. A key or HUD press becomes `TakeCamera` or
 * `PutOutCamera`, which the next `on_update` turns into the routine `TakeCam` or `PutDownCam`;
 * damage arrives the same way, through `BrokeIt`. `foleying` blocks new presses during the
 * movement, and `UsingCamera` changes when the movement ends. `broken` outlasts lowering, so the
 * damage is shown again at the next raise.
 */
#include "interaction/equipment/digital_camera.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_effects.hpp"
#include "engine/ui/canvas.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/visibility.hpp"
#include "interaction/equipment/camera_zoom.hpp"
#include "interaction/hints.hpp"
#include "interaction/sounds.hpp"
#include "interaction/view_flags.hpp"
#include "kits/horror/mouse_zoom.hpp"

namespace nw {
namespace {

constexpr float kHandlingTime = 2.5F;
constexpr float kNakedEyeFieldOfView = 60;

void set_opaque(const Object& overlay, bool opaque) { overlay.get<ui::CanvasGroup>()->alpha = opaque ? 1 : 0; }

}  // namespace

void Grel_DigitalCamera::describe(Schema<Grel_DigitalCamera>& schema) {
    schema.add(MEMBERS(HasCamera, UsingCamera, TakeCamera, PutOutCamera, foleying, HasPickedText, broken, BrokeIt));
    schema.add(MEMBERS(CameraOn, broke_sound, FoleySound, sounds_volume));
    schema.add(MEMBERS(CameraUI, brokenGUI, camera_effect, BrokenNoise, ShowPickedText));
}

void Grel_DigitalCamera::on_start() {
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    audio_s = component_on<AudioSource>("audio_Camera");
    mainCam = &require("Camera");
    zoomScript = mainCam->get<Grel_DigitalCameraZoom>();
    interactText = find("t_camera");
}

void Grel_DigitalCamera::on_update() {
    if (HasPickedText) start(FadeOutText(true));
    // Each request is cleared as it is read, so a routine that runs for many frames is started
    // once.
    if (std::exchange(BrokeIt, false)) smash();
    if (std::exchange(TakeCamera, false)) start(TakeCam());
    if (std::exchange(PutOutCamera, false)) start(PutDownCam());

    // Returns before `ButtonC` is read, so a HUD press made during the movement waits for its end.
    // Without a camera the press goes through, to bring up the hint.
    if (HasCamera && (foleying || ViewFlags::hands_are_busy())) return;
    if (std::exchange(GCI_Ctrl->ButtonC, false) || input().went_up(Key::C)) answer_request();
}

void Grel_DigitalCamera::answer_request() {
    if (!HasCamera) {
        fade_in(*interactText);
        start(FadeOutText(false));
        return;
    }
    // `UsingCamera` still has the old state here, so its opposite is what the HUD should show
    // after the movement.
    set_all_active({GCI_Ctrl->CameraOn, GCI_Ctrl->BtnCameraZoom}, !UsingCamera);
    (UsingCamera ? PutOutCamera : TakeCamera) = true;
}

Routine Grel_DigitalCamera::TakeCam() {
    object().send("ZoomOut");
    foleying = true;
    play_handling();
    co_await seconds(kHandlingTime);

    audio_s->play_one_shot(CameraOn, sounds_volume);
    UsingCamera = true;
    foleying = false;
    zoomScript->set_enabled(true);
    // The zoom component is enabled even when the camera is broken: it then answers a request with
    // its `ZoomBroken` sound.
    zoomScript->canZoom = !broken;
    CameraUI->show();
    if (broken) show_damage(true);
    // Needs `UsingCamera` set above, as `show_overlay` returns at once without it.
    show_overlay(true);
}

Routine Grel_DigitalCamera::PutDownCam() {
    // Sent only when zoomed in, because `CloseCamera` plays the zoom-out clip and sound whatever
    // the state.
    if (zoomScript->zoomed) mainCam->send("CloseCamera");
    zoomScript->canZoom = false;
    sibling<Grel_MouseZoom>()->set_enabled(true);
    mainCam->get<Camera>()->field_of_view = kNakedEyeFieldOfView;
    foleying = true;
    play_handling();
    co_await seconds(kHandlingTime);

    UsingCamera = false;
    foleying = false;
    CameraUI->hide();
    sibling<Grel_MouseZoom>()->canZoom = true;
    if (broken) {
        show_damage(false);
        zoomScript->set_enabled(false);
    }
}

void Grel_DigitalCamera::smash() {
    broken = true;
    audio_s->play_one_shot(broke_sound, sounds_volume);
    show_damage(true);
    // An unzoomed camera needs no message: the zoom's `on_update` tests `broken` before `canZoom`,
    // and so refuses already.
    if (zoomScript->zoomed) mainCam->send("Broken");
}

void Grel_DigitalCamera::show_damage(bool shown) const {
    brokenGUI->set_active(shown);
    camera_effect->set_enabled(shown);
    BrokenNoise->object().set_active(shown);
}

// Works by alpha and leaves the objects active, so the overlay can return as it was. `BrokenNoise`
// is not touched and keeps sounding under the covering view.
void Grel_DigitalCamera::show_overlay(bool shown) const {
    if (!UsingCamera) return;
    set_opaque(*CameraUI, shown);
    if (!broken) return;
    set_opaque(*brokenGUI, shown);
    camera_effect->set_enabled(shown);
}

void Grel_DigitalCamera::play_handling() const { play_at_volume(*audio_s, random_of(FoleySound), sounds_volume); }

void Grel_DigitalCamera::ShowPickedText() {
    // While this is set, `on_update` starts a fade-out of the "t_camera" hint in each frame;
    // `ShowOffKeyText` ends that after `kHintTime`.
    HasPickedText = true;
    start(ShowOffKeyText());
}

Routine Grel_DigitalCamera::ShowOffKeyText() {
    co_await seconds(kHintTime);
    HasPickedText = false;
}

Routine Grel_DigitalCamera::FadeOutText(bool quickly) {
    if (!quickly) co_await seconds(kHintTime);
    fade_out(*interactText);
}

void Grel_BrokeCamera::on_trigger_enter(Collider& other) {
    if (!other.has_tag("Player")) return;
    Grel_DigitalCamera& camera = *Player->get<Grel_DigitalCamera>();
    // A camera still on its way up is spared, since `UsingCamera` is not yet set, but one on its
    // way down can break.
    if (camera.UsingCamera && !camera.broken) camera.BrokeIt = true;
}

}  // namespace nw
