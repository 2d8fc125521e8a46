#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

namespace ui {
class Slider;
}
class GameController_InGame;
class Grel_DigitalCamera;

/// On the view camera: the video camera's zoom, worked by the middle mouse button or the HUD's. The object's
/// `Animation` does the zooming, with the clips "ZoomIn" and "ZoomOut".
class Grel_DigitalCameraZoom : public Component {
public:
    bool zoomed = false;
    bool zooming = false;
    bool canZoom = false;
    float lenght = 0;  ///< Seconds that a zoom takes, and how far the indicator moves in each.
    Ref<ui::Slider> lineIndicator;
    Sound ZoomIn, ZoomOut, ZoomBroken;
    float volume = 0;

    static void describe(Schema<Grel_DigitalCameraZoom>& schema);

    /// Both zoom out; the first forbids zooming as well.
    void Broken();
    void CloseCamera() { zoom(false); }

private:
    void on_start() override;
    void on_update() override;
    void zoom(bool in);
    void play(const Sound& sound) const;
    Routine zoomming();

    Ref<GameController_InGame> GCI_Ctrl;
    Ref<Grel_DigitalCamera> CameraScript;
};

}  // namespace nw
