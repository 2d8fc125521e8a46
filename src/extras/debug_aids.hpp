#pragma once

#include <string>

#include "engine/core/component.hpp"

/// Aids for trying a scene out. No shipped scene carries one.
namespace nw {

namespace ui {
class InputBox;
}

/// The base of the two overlays that show the smoothed frame time at the top left.
class FrameTimeOverlay : public Component {
public:
    float deltaTime = 0;

    static void describe(Schema<FrameTimeOverlay>& schema);

    std::string reading() const;

protected:
    void take_in(float frame_time);
    void draw(int font_percent_of_screen, Color color) const;
};

/// Real time, large and red.
class FPSDisplay : public FrameTimeOverlay {
    void on_update() override { take_in(unscaled_delta_time()); }
    void on_gui() override;
};

/// Scaled time, small and dark blue.
class Orn_FPS_Display : public FrameTimeOverlay {
    void on_update() override { take_in(delta_time()); }
    void on_gui() override;
};

/// Space loads a scene.
class SceneLoadMain : public Component {
public:
    std::string loadscene = "Level Name";

    static void describe(Schema<SceneLoadMain>& schema);

private:
    void on_update() override;
};

/// Logs what has been typed into an input box.
class UIManager : public Component {
public:
    Ref<Object> inputBox;
    Ref<ui::InputBox> uiInput;  ///< The box's, when it was last read.
    std::string text;

    static void describe(Schema<UIManager>& schema);

    void GetMessage();
};

/// A camera that is dragged round the origin with either mouse button.
class cameraViewObject : public Component {
public:
    Vec2 rotationVelocity{0};  ///< Degrees round and metres up, in a frame.

    static void describe(Schema<cameraViewObject>& schema);

private:
    void on_update() override;
};

/// The right mouse button zooms its camera in, and out again.
class Zoom_in : public Component {
public:
    int zoom = 22, normal = 40;  ///< Fields of view.
    float smooth = 5;
    bool isZoomed = false;

    static void describe(Schema<Zoom_in>& schema);

private:
    void on_update() override;
};

/// Marks an object, and does nothing.
class Hierarchy_Select_Object_Count : public Component {};

}  // namespace nw
