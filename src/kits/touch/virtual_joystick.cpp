/*
 * Turns a finger's drag into a stick vector and moves the handle to match. A press stops the
 * animations, shows the stick and stores the starting point, each drag measures from there, and a
 * release zeroes the vector and sets the two flags that on_update reads. From then on the handle
 * eases home and both images fade until the background is hidden. The dynamic and static variants
 * reuse this path and differ in where and when the background is shown.
 */
#include "kits/touch/virtual_joystick.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"

namespace nw {
namespace {

// Smooth damping only creeps towards zero, so the fade needs a threshold at which it counts as
// finished.
constexpr float kFadedAlpha = 0.05F;

// Gives -1, 0 or 1; holding both keys cancels out to 0.
float key_axis(Key negative, Key positive) {
    return (input().held(positive) ? 1.0F : 0.0F) - (input().held(negative) ? 1.0F : 0.0F);
}

}  // namespace

void Tavo_VirtualJoystick::describe(Schema<Tavo_VirtualJoystick>& schema) {
    schema.add(MEMBERS(handleMaxDistance, timeToFadeIn, timeToResetHandlePos, background, handle, inputVector));
}

void Tavo_VirtualJoystick::on_start() {
    if (background) backgroundImage = background->sibling<ui::Image>();
    if (handle) handleImage = handle->sibling<ui::Image>();
    if (backgroundImage) initBackgroundColor = backgroundImage->color;
    if (handleImage) initHandleColor = handleImage->color;
}

Vec2 Tavo_VirtualJoystick::InputVector() const {
    if (inputVector != Vec2(0)) return inputVector;
    // Normalising keeps diagonals no stronger than straight lines: D and W together give about
    // (0.71, 0.71), not (1, 1).
    return normalized(Vec2(key_axis(Key::A, Key::D), key_axis(Key::S, Key::W)));
}

float Tavo_VirtualJoystick::reach() const { return background->screen_rect().width / 2; }

void Tavo_VirtualJoystick::on_pointer_down(const ui::Pointer& pointer) {
    // Both flags must drop first, or on_update would go on pulling the handle home and fading the
    // images under the finger.
    resetHandlePos = doFadeIn = false;
    MakeVisible();
    handle->set_anchored_position(Vec2(0));
    // Only a press sets this, so despite its name it is the origin of the whole drag and not the
    // previous position.
    _lastPos = pointer.position;
}

void Tavo_VirtualJoystick::on_pointer_drag(const ui::Pointer& pointer) {
    const Vec2 pull = pointer.position - _lastPos;
    // With a reach of 100, a pull of (50, 0) gives (0.5, 0), while (300, 400) is cut to (0.6,
    // 0.8). A reach of 0 takes the first branch and so is not divided by.
    inputVector = glm::length(pull) >= reach() ? normalized(pull) : pull / reach();
    // The pull was measured on the screen, but the handle is placed in the background's own units,
    // hence rect() here and screen_rect() in reach().
    handle->set_anchored_position(inputVector * background->rect().size() / 2.0F * handleMaxDistance);
}

void Tavo_VirtualJoystick::on_pointer_up(const ui::Pointer& /*pointer*/) {
    resetHandlePos = doFadeIn = true;
    inputVector = Vec2(0);
}

void Tavo_VirtualJoystick::on_update() {
    if (handle && resetHandlePos) ease_handle_home();
    if (backgroundImage && handleImage && doFadeIn) FadingIn();
    // Space plays the release animation without a finger. It comes after FadingIn, so the fade
    // from full alpha begins with the next update.
    if (input().went_down(Key::Space)) {
        resetHandlePos = doFadeIn = true;
        MakeVisible();
        ease_handle_home();
        log::debug("Space : 190725 이동 버튼 초기화");
    }
}

void Tavo_VirtualJoystick::MakeVisible() {
    if (!background || !handle) {
        log::error("No Reference set to background or handle in {}joystick", object().name());
        return;
    }
    background->object().show();
    // The alphas double as the running state of the fade, so each showing restarts them at 1,
    // whatever alpha the scene gave the images.
    initBackgroundColor.a = initHandleColor.a = 1;
    backgroundImage->color = initBackgroundColor;
    handleImage->color = initHandleColor;
}

void Tavo_VirtualJoystick::FadingIn() {
    backgroundImage->color = initBackgroundColor;
    handleImage->color = initHandleColor;
    for (float* alpha : {&initBackgroundColor.a, &initHandleColor.a}) {
        *alpha = smooth_damp(*alpha, 0, colorV1, timeToFadeIn, delta_time());
    }
    // The more opaque image decides. Hiding the background takes the handle, its child, with it.
    if (std::max(backgroundImage->color.a, handleImage->color.a) <= kFadedAlpha) background->object().hide();
}

void Tavo_VirtualJoystick::ease_handle_home() {
    const Vec3 now(handle->anchored_position(), 0);
    handle->set_anchored_position(smooth_damp(now, Vec3(0), handleV, timeToResetHandlePos, delta_time()));
}

void Tavo_DynamicVirtualJoystick::on_start() {
    Tavo_VirtualJoystick::on_start();
    // Has to follow the base's start, which reads the images and their colours; the next press
    // shows the background again through MakeVisible.
    background->object().hide();
}

void Tavo_DynamicVirtualJoystick::on_pointer_down(const ui::Pointer& pointer) {
    // The pointer is in screen coordinates, so it is converted to the space of the background's
    // parent before the background is moved there.
    background->move_to(background->object().parent()->point_to_local(Vec3(pointer.position, 0)));
    Tavo_VirtualJoystick::on_pointer_down(pointer);
}

void Tavo_StaticVirtualJoystick::on_start() {
    Tavo_VirtualJoystick::on_start();
    background->object().show();
}

void Tavo_StaticVirtualJoystick::on_pointer_down(const ui::Pointer& pointer) {
    Tavo_VirtualJoystick::on_pointer_down(pointer);
    on_pointer_drag(pointer);
}

}  // namespace nw
