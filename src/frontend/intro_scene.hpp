#pragma once

#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/host/config.hpp"

namespace nw {

class VideoPlayer;

/// What the two start-up scenes share: they set up the ads, start the back end, and answer each of its flags with the
/// next step, while a logo plays.
class StartUpScene : public Component {
public:
    Ref<Object> videoplayer;
    Ref<VideoPlayer> videofile;
    bool isVideoFinished = false;

    static void describe(Schema<StartUpScene>& schema);

    void CheckOver();
    Routine FBAppInit();
    /// The local catalogue on a first and on a later run. Their last steps follow in later frames, scene or no scene.
    static void RunLoadResourceImageAll();
    static void RunLoadVyrImageAll();

protected:
    /// The video waits until the back end has answered.
    void prepare_video();
    void start_services(const Config::AdIds& ids);
    /// False when the rest of this frame's steps are to be skipped.
    bool follow_back_end();

private:
    void load_local_catalogue();

    /// Shared with the worker that reads the cache, which may answer after the scene has gone.
    std::shared_ptr<bool> catalogue_loaded_ = std::make_shared<bool>(false);
};

/// The first scene: takes the device's language, shows the logo and leads to the splash.
class IntroScene : public StartUpScene {
public:
    bool b_VideoStyle = true;  ///< Otherwise the logo is a still picture with a sound.
    Sound LogoSFx;

    static void describe(Schema<IntroScene>& schema);

    static void First_Language_Setting();
    void EffectEnd_PlayGame() { start(Wait_Init_Effect_End()); }
    void PlaySound(const Sound& clip) { sibling<AudioSource>()->play_one_shot(clip); }

private:
    void on_create() override { First_Language_Setting(); }
    void on_start() override;
    void on_update() override;
    Routine Wait_Init_Effect_End();
};

/// The start-up of a landscape build, which waits for the catalogue's update as well as for its video.
class IntroLandscape : public StartUpScene {
    void on_start() override;
    void on_update() override;
};

}  // namespace nw
