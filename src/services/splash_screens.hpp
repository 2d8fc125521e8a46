#pragma once

#include "engine/audio/audio_source.hpp"
#include "services/promotion_screen.hpp"

namespace nw {

class Collider;
class ZelDataManager;

/// The splash between the start-up scene and the menu: the promotion cards, and a start button that comes a little
/// later.
class SplashManager_2SP : public PromotionScreen {
public:
    bool MurnStyle = false;  ///< Shows the cards.
    Ref<Object> Splash01, Splash02;
    Sound Sfx_Start;
    Ref<Object> Loading_Obj;
    Ref<Object> StartButton;
    std::string StartScene;

    static void describe(Schema<SplashManager_2SP>& schema);

    void Btn_GameStart();
    void Wait_Splash01();
    void Wait_Splash02() { start(Splash02_Wait()); }
    void First_Load_LoadingImage() { start(First_Load_LoadingImage_Wait()); }
    void LanguageChange() {}

private:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    Routine Splash01_Wait();
    Routine Splash02_Wait();
    Routine First_Load_LoadingImage_Wait();

    Ref<ZelDataManager> state_;
};

/// A plain splash without cards: a logo, and then a title that waits for a touch.
class SplashManager : public Component {
public:
    Ref<Object> Splash01;
    Ref<Object> DontTouchScreen;
    Ref<Object> Title_Eng, Title_Kor, Title_Jpn;
    Ref<Object> Touch_Text_Eng, Touch_Text_Kor, Touch_Text_Jpn;
    Ref<Object> Loading_Obj;
    Ref<Collider> m_Collider;

    static void describe(Schema<SplashManager>& schema);

    void Btn_GameStart();
    void Wait_Splash01() { start(Splash01_Wait()); }
    /// Shows the title and prompt of the stored language.
    void LanguageChange();

private:
    void on_start() override;
    Routine Splash01_Wait();
};

}  // namespace nw
