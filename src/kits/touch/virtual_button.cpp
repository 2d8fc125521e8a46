#include "kits/touch/virtual_button.hpp"

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"

namespace nw {

void VirtualButton::describe(Schema<VirtualButton>& schema) { schema.add(MEMBERS(key, on_press, on_release)); }

bool VirtualButton::held() const { return held_ || input().held(key); }

void VirtualButton::on_pointer_down(const ui::Pointer& /*pointer*/) {
    ++fingers_;
    press();
}

void VirtualButton::on_pointer_up(const ui::Pointer& /*pointer*/) { --fingers_; }

void VirtualButton::on_enable() { shown_frame_ = game_time().frame; }

void VirtualButton::on_update() {
    // The stroke that brought the button up must not press it as well.
    if (input().went_down(key) && game_time().frame > shown_frame_ && time_scale() > 0) press();
    // A key's press is seen during the updates, so whoever updates earlier needs the next frame to notice it.
    const bool noticed = game_time().frame > press_frame_ + 1;
    if (noticed && fingers_ == 0 && !input().held(key)) release();
}

void VirtualButton::press() {
    press_frame_ = game_time().frame;
    if (!std::exchange(held_, true)) on_press.fire();
}

void VirtualButton::release() {
    if (std::exchange(held_, false)) on_release.fire();
}

bool virtual_button_held(std::string_view name) {
    const Ref<Object> button = find(name);
    return button && button->get<VirtualButton>()->held();
}

}  // namespace nw
