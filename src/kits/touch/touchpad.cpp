/*
 * Gathers finger drags during a frame and adds the captured mouse's motion when asked for a value.
 * The late update clears the drags and decides whether the mouse is captured, so the value has to
 * be read before it.
 */
#include "kits/touch/touchpad.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"

namespace nw {
namespace {

/// Both for each point of sensitivity.
constexpr float kValuePerScreenHeight = 2;
constexpr float kValuePerMouseCount = 0.0018F;

}  // namespace

void Touchpad::describe(Schema<Touchpad>& schema) { schema.add(MEMBERS(sensitivity)); }

// Dividing by the screen's height makes a swipe independent of resolution: at sensitivity 5, a
// full height gives 10.
float Touchpad::gain() const { return sensitivity * kValuePerScreenHeight / screen_size().y; }

Vec2 Touchpad::value() const {
    // A finger moves the mouse too, which must not count twice.
    const Vec2 mouse = captured_ && input().touches().empty() ? input().mouse_motion() : Vec2(0);
    return dragged_ * gain() + mouse * sensitivity * kValuePerMouseCount;
}

void Touchpad::on_pointer_down(const ui::Pointer& /*pointer*/) { escaped_ = false; }

void Touchpad::on_pointer_drag(const ui::Pointer& pointer) { dragged_ += pointer.delta; }

void Touchpad::on_late_update() {
    dragged_ = Vec2(0);
    if (input().went_down(Key::Escape)) escaped_ = true;
    // Escape is handled first, so it lets go in the same frame.
    captured_ = !escaped_ && !input().held(Key::Tab) && in_play();
    input().capture_pointer(captured_);
}

void Touchpad::on_disable() {
    dragged_ = Vec2(0);
    captured_ = false;
}

bool Touchpad::in_play() const { return time_scale() > 0 && ui::object_at(screen_size() / 2.0F) == &object(); }

Vec2 touchpad_value(std::string_view name) {
    const Ref<Object> pad = find(name);
    // An object found by this name must carry a Touchpad.
    return pad ? pad->get<Touchpad>()->value() : Vec2(0);
}

}  // namespace nw
