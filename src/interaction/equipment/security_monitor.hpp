#pragma once

#include "engine/audio/audio_source.hpp"
#include "interaction/stillness.hpp"

namespace nw {

class GameController_InGame;
class PlayerLockerCheck;

/// A monitor or a locker: the player stays where they are, and sees through its camera.
class Grel_SecurityMonitor : public Component, public Stillness {
public:
    Ref<Object> CameraObj;
    Ref<Object> handImage, FullWindowCollision;  ///< The way out: its icon, and what takes the touch.
    bool b_Sound_Used = false;
    bool b_LoopSound = false;
    Sound Sfx_Sound;
    float SoundVolume = 1;

    static void describe(Schema<Grel_SecurityMonitor>& schema);

    void StartCam();
    void EndCam();

private:
    void on_start() override;
    void show_view(bool shown) const;
    void start_sound() const;

    Ref<Object> Player;
    Ref<GameController_InGame> GCI_Ctrl;
    Ref<PlayerLockerCheck> PLC_Ctrl;
    Ref<AudioSource> audio_source;
};

}  // namespace nw
