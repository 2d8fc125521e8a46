#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class GameController_InGame;
class GlitchEffect;
class Grel_DigitalCameraZoom;

/// On the player: the video camera, raised and lowered by C or the HUD's button. Once broken it stays so.
class Grel_DigitalCamera : public Component {
public:
    bool HasCamera = false;
    bool UsingCamera = false;                       ///< It is at the eye, until it is fully lowered.
    bool TakeCamera = false, PutOutCamera = false;  ///< Requests, served in the next frame.
    bool foleying = false;                          ///< It is on its way up or down.
    bool HasPickedText = false;
    bool broken = false;
    bool BrokeIt = false;  ///< A request to break it.

    Sound CameraOn, broke_sound;
    List<Sound> FoleySound;
    float sounds_volume = 0;
    Ref<Object> CameraUI, brokenGUI;  ///< The viewfinder and its cracks, each with a `CanvasGroup`.
    Ref<GlitchEffect> camera_effect;
    Ref<AudioSource> BrokenNoise;  ///< Sounds while its object is shown.

    static void describe(Schema<Grel_DigitalCamera>& schema);

    void ShowPickedText();
    /// For a view that covers the game: takes the raised camera's overlay away, or brings it back.
    void show_overlay(bool shown) const;

private:
    void on_start() override;
    void on_update() override;

    void smash();
    void answer_request();
    void show_damage(bool shown) const;
    void play_handling() const;
    Routine TakeCam();
    Routine PutDownCam();
    Routine FadeOutText(bool quickly);
    Routine ShowOffKeyText();

    Ref<GameController_InGame> GCI_Ctrl;
    Ref<AudioSource> audio_s;
    Ref<Object> mainCam;
    Ref<Grel_DigitalCameraZoom> zoomScript;
    Ref<Object> interactText;
};

/// A trigger volume that breaks the camera of a player who walks in with it raised.
class Grel_BrokeCamera : public Component {
    void on_start() override { Player = find("Player"); }
    void on_trigger_enter(Collider& other) override;

    Ref<Object> Player;
};

}  // namespace nw
