/*
 * Shows frame times, loads a scene on a key, logs typed text, and moves or zooms a camera by
 * mouse. The overlays split their work: an update feeds take_in(), which smooths into deltaTime,
 * and on_gui() draws the text that reading() makes of it. The camera aids ease towards their goal
 * by a share of the remaining gap in each update, so their state carries over from frame to frame.
 */
#include "extras/debug_aids.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/input_box.hpp"
#include "extras/mouse_axes.hpp"
#include "frontend/scene_loader.hpp"

namespace nw {
namespace {

constexpr float kNewestFrameWeight = 0.1F;
constexpr int kLinePercent = 2;
constexpr int kLargeFontPercent = 5;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kNavy{0, 0, 0.5F, 1};

constexpr float kOrbitAcceleration = 1.5F;
constexpr float kClimbPerDrag = -0.04F;
constexpr float kOrbitDamping = 10;
constexpr float kHighestOrbit = 5;
constexpr Vec3 kOrbitFocus{0, 1, 0};

// The fraction is dropped: 2 percent of a height of 1080 is 21.
int percent_of_screen_height(int percent) { return graphics().screen_size.y * percent / 100; }

}  // namespace

void FrameTimeOverlay::describe(Schema<FrameTimeOverlay>& schema) { schema.add(MEMBERS(deltaTime)); }

std::string FrameTimeOverlay::reading() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

// A running average: each frame closes a tenth of the gap. From 0 it takes about 22 equal frames
// to reach 90 percent of the true time.
void FrameTimeOverlay::take_in(float frame_time) { deltaTime = mix(deltaTime, frame_time, kNewestFrameWeight); }

void FrameTimeOverlay::draw(int font_percent_of_screen, Color color) const {
    const Rect line{0, 0, screen_size().x, static_cast<float>(percent_of_screen_height(kLinePercent))};
    ui::gui_label(line, reading(), {.font_size = percent_of_screen_height(font_percent_of_screen), .color = color});
}

void FPSDisplay::on_gui() { draw(kLargeFontPercent, kRed); }

void Orn_FPS_Display::on_gui() { draw(kLinePercent, kNavy); }

void SceneLoadMain::describe(Schema<SceneLoadMain>& schema) { schema.add(MEMBERS(loadscene)); }

void SceneLoadMain::on_update() {
    if (input().went_down(Key::Space)) SceneLoader::Instance().LoadScene(loadscene);
}

void UIManager::describe(Schema<UIManager>& schema) { schema.add(MEMBERS(inputBox, uiInput, text, GetMessage)); }

// No update calls this; it is offered through the schema. `inputBox` must be set and carry an
// InputBox, as neither is checked.
void UIManager::GetMessage() {
    uiInput = inputBox->get<ui::InputBox>();
    text = uiInput->label->text;
    log::info("{}", text);
}

void cameraViewObject::describe(Schema<cameraViewObject>& schema) { schema.add(MEMBERS(rotationVelocity)); }

void cameraViewObject::on_update() {
    if (input().held(Key::MouseLeft) || input().held(Key::MouseRight)) {
        const Vec2 drag = mouse_axes();
        // The power is taken of the size alone and the sign put back, since a negative number to
        // the power 1.5 is not a number. A drag of -4 adds -8.
        rotationVelocity +=
            Vec2(std::copysign(std::pow(std::abs(drag.x), kOrbitAcceleration), drag.x), drag.y * kClimbPerDrag);
    }
    object().rotate_around(Vec3(0), kUp, rotationVelocity.x);
    // Read after the turn, so that the clamp keeps the turned place between the ground and the
    // highest orbit. Looking at the focus comes last because it depends on the final place.
    Vec3 place = object().position();
    place.y = std::clamp(place.y + rotationVelocity.y, 0.0F, kHighestOrbit);
    object().set_position(place);
    object().look_at(kOrbitFocus);
    rotationVelocity = mix(rotationVelocity, Vec2(0), delta_time() * kOrbitDamping);
}

void Zoom_in::describe(Schema<Zoom_in>& schema) { schema.add(MEMBERS(zoom, normal, smooth, isZoomed)); }

void Zoom_in::on_update() {
    if (input().went_down(Key::MouseRight)) isZoomed = !isZoomed;
    float& angle = sibling<Camera>()->field_of_view;
    // With the default `smooth` and a frame of 0.02 s, a tenth of the gap closes: from 40 towards
    // 22, the first step gives 38.2.
    angle = mix(angle, static_cast<float>(isZoomed ? zoom : normal), delta_time() * smooth);
}

}  // namespace nw
