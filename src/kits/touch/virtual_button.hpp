#pragma once

#include "engine/core/event.hpp"
#include "engine/input/key.hpp"
#include "engine/ui/pointer.hpp"

namespace nw {

/// A control that is held by a finger on its object's widget, or by a key. Hidden, it takes neither; in a paused game
/// its key does not press it.
/// Even the shortest tap holds it for one whole frame.
class VirtualButton : public Component, public ui::PointerHandler {
public:
    Key key = Key::None;
    Event on_press;
    Event on_release;

    static void describe(Schema<VirtualButton>& schema);

    /// Unlike the events, this also counts a key that was down before the button was shown.
    bool held() const;

    void on_pointer_down(const ui::Pointer& pointer) override;
    void on_pointer_up(const ui::Pointer& pointer) override;

private:
    void on_enable() override;
    void on_update() override;
    void on_disable() override { release(); }

    void press();
    void release();

    int fingers_ = 0;
    bool held_ = false;
    std::uint64_t shown_frame_ = 0;
    std::uint64_t press_frame_ = 0;
};

/// Whether the object of that name is shown and its `VirtualButton` is held.
bool virtual_button_held(std::string_view name);

}  // namespace nw
