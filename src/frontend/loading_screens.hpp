#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw {

/// A scene's loading picture. It is hidden until `Show`, and then stays until the scene goes.
class LoadingSreen : public Component {
public:
    static inline Ref<LoadingSreen> Instance;

    Ref<Object> LoadingImage_Kor, LoadingImage_Eng, LoadingImage_Jpn;
    bool b_AllLanguage_Use = false;

    static void describe(Schema<LoadingSreen>& schema);

    /// Does nothing in a scene that has none.
    static void Show();
    void LanguageChange();

private:
    void on_create() override;
    void on_start() override { b_AllLanguage_Use = false; }
};

/// Covers the first half second of its scene with a loading screen, and the way to the next scene too.
class LoadScene : public Component {
public:
    Ref<Object> LoadingScreen;
    std::string loadscene = "Level Name";

    static void describe(Schema<LoadScene>& schema);

    void First_Load_LoadingImage() { start(First_Load_LoadingImage_Wait()); }
    void LoadingScene();

private:
    void on_start() override { First_Load_LoadingImage(); }
    Routine First_Load_LoadingImage_Wait();
};

class LoadScene_MainMenu : public LoadScene {};

/// A loading scene: its bar fills at a fixed rate, and then the third scene of the build list is loaded. Should that
/// never happen, it falls back on the second.
class Orn_LoadingManager2 : public Component {
public:
    static inline float timespeed = 0.4F;  ///< Bars a second.

    Ref<Object> probar;    ///< Carries the slider.
    bool Loading = false;  ///< The bar is full and the load has begun.

    static void describe(Schema<Orn_LoadingManager2>& schema);

private:
    void on_start() override;
    void on_update() override;
    Routine LoadNewScene();
};

/// A bar that fills while `Loading` is set, and loads nothing. It is never emptied again.
class Orn_LoadingManager2_Fake2 : public Component {
public:
    static inline Held<Orn_LoadingManager2_Fake2> instance;
    static inline float timespeed = 0.3F;  ///< Bars a second.

    Ref<Object> probar;  ///< Carries the slider.
    Ref<Object> Loading_GO;
    bool Loading = false;

    static void describe(Schema<Orn_LoadingManager2_Fake2>& schema);

private:
    void on_create() override { instance = this; }
    void on_start() override;
    void on_update() override;
};

/// Loads the scene "Game" three seconds after it starts.
class Ads_Start : public Component {
public:
    static void describe(Schema<Ads_Start>& schema);

    void SceneChange() { start(Scene_Change_Wait()); }

private:
    void on_start() override { SceneChange(); }
    static Routine Scene_Change_Wait();
};

}  // namespace nw
