#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"

namespace nw {

/// A stick on the screen, worked by a finger anywhere on its object's widget, or by W A S D.
class Tavo_VirtualJoystick : public Component, public ui::PointerHandler {
public:
    float handleMaxDistance = 1;
    float timeToFadeIn = 0.5F;  ///< Despite its name, the time to fade away after the finger has left.
    float timeToResetHandlePos = 0.1F;
    Ref<ui::Widget> background;
    Ref<ui::Widget> handle;  ///< A child of the background, anchored to its centre.
    Vec2 inputVector{0};

    static void describe(Schema<Tavo_VirtualJoystick>& schema);

    /// At most 1 long. The keys count while the finger gives nothing.
    Vec2 InputVector() const;
    /// How many pixels a finger has to travel to push it all the way.
    float reach() const;

    void on_pointer_down(const ui::Pointer& pointer) override;
    void on_pointer_drag(const ui::Pointer& pointer) override;
    void on_pointer_up(const ui::Pointer& pointer) override;

protected:
    void on_start() override;

private:
    void on_update() override;

    void MakeVisible();
    void FadingIn();
    void ease_handle_home();

    bool resetHandlePos = false;
    bool doFadeIn = false;
    Ref<ui::Image> backgroundImage, handleImage;
    Color initBackgroundColor, initHandleColor;
    Vec3 handleV{0};
    float colorV1 = 0;
    Vec2 _lastPos{0};
};

/// Appears wherever the finger comes down.
class Tavo_DynamicVirtualJoystick : public Tavo_VirtualJoystick {
public:
    void on_pointer_down(const ui::Pointer& pointer) override;

private:
    void on_start() override;
};

/// Stays where the scene put it.
class Tavo_StaticVirtualJoystick : public Tavo_VirtualJoystick {
public:
    void on_pointer_down(const ui::Pointer& pointer) override;

private:
    void on_start() override;
};

}  // namespace nw
