#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/pointer.hpp"

namespace nw {

/// Turns a finger's travel over its object's widget, or the captured mouse's, into a two-axis value.
///
/// It holds the mouse whenever the game is being played: it is shown, time runs, and nothing covers it at the middle
/// of the screen. Holding Tab lets go, and so does Escape until the next click on it.
class Touchpad : public Component, public ui::PointerHandler {
public:
    float sensitivity = 5;  ///< 1 to 10.

    static void describe(Schema<Touchpad>& schema);

    /// The travel of this frame, not a speed: its sum over a gesture is the same at any frame rate.
    Vec2 value() const;
    /// What each pixel of a finger's travel adds to the value.
    float gain() const;

    void on_pointer_down(const ui::Pointer& pointer) override;
    void on_pointer_drag(const ui::Pointer& pointer) override;

private:
    void on_late_update() override;
    void on_disable() override;

    bool in_play() const;

    Vec2 dragged_{0};
    bool captured_ = false;
    bool escaped_ = false;
};

/// The value of the touchpad on the object of that name; zero while it is hidden.
Vec2 touchpad_value(std::string_view name);

}  // namespace nw
