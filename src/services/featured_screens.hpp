#pragma once

#include "services/promotion_screen.hpp"

namespace nw::ui {
class Button;
}

namespace nw {

/// A promotion screen whose start button, "btn_Start", loads the test scene. Quitting from it ends the process at once.
class Featured : public PromotionScreen {
public:
    Ref<ui::Button> btn_Start;

    static void describe(Schema<Featured>& schema);

    virtual void OnClick_Start();

private:
    /// Without them it still builds the lists, signs in and makes its ranking calls.
    virtual bool shows_cards() const { return true; }

    void on_create() override;
    void on_update() override;
    void on_enable() override;
    void on_disable() override;
    void on_app_pause(bool paused) override;
    void on_app_quit() override;
};

class FeaturedLandscape : public Featured {};

/// With `MurnStyle` a featured screen. Without it, a character drawn by lot and a loading screen that leads to "Main".
class SplashScene : public Featured {
public:
    bool MurnStyle = false;
    List<Ref<Object>> CharImage;  ///< Eight.
    Ref<Object> LoadingMenu;
    List<Ref<Object>> LoadingBG;    ///< Seven.
    List<Ref<Object>> LoadingChar;  ///< Eight.
    List<Ref<Object>> LoadingText;  ///< Seven.

    static void describe(Schema<SplashScene>& schema);

    void OnClick_Start() override;

private:
    bool shows_cards() const override { return MurnStyle; }
    void on_start() override;
    Routine Wait_OnClick();
};

/// The test scene's way back to the featured screen: its "Button", or on Android the back key.
class Test : public Component {
public:
    static void describe(Schema<Test>& schema);

    void OnClick_Start();

private:
    void on_start() override;
    void on_update() override;
};

}  // namespace nw
