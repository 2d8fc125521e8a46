/*
 * Brings a game scene up and keeps it running frame by frame. `on_create` finds the partners and
 * covers the screen in black, then `on_start` looks the partners up again and has `start_level`
 * reset the HUD, items, papers and health. The last step there launches the intro routine, which
 * lifts the cover and hands over the controls after timed waits. With `b_GameEndScene` set, the
 * level reset and the intro are left out, and the frame update stops before the heart timer and
 * the labels.
 */
#include <array>

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/store/store.hpp"
#include "frontend/back_key.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/effect_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

/// Holds until the option panel applies the stored quality.
constexpr int kFirstFrameRate = 30;

constexpr float kBlackCoverTime = 0.5F;
constexpr float kLetterboxTime = 7.5F;
constexpr float kControlsDelay = 2;

struct Brightness {
    float ambient_intensity;
    float fog_grey;
};
// Ordered by level: `Brightness_Check` reads entry `level - 1`, so the order of the entries
// matters.
constexpr std::array<Brightness, 3> kBrightnessLevels{{{1.6F, 0}, {2.1F, 0.04784314F}, {2.6F, 0.08568628F}}};

}  // namespace

void GameController_InGame::on_create() {
    instance = this;
    quality().target_frame_rate = kFirstFrameRate;
    find_panels();
    if (b_GameEndScene) return;

    Player = &require("Player");
    store().seed_int(kClearTotalKey, 0);
    Shop_Ctrl = ShopManager::find();
    Zeld_Ctrl = ZelDataManager::find();
    Zeld_Ctrl->Heart_CountStart();
    HeartTimeCheck();

    set_optional_active({Effect_Screen_Fog, Effect_Screen_Fog_Strong, PaperTableSet}, false);
    hide_all({UpMenu_InGame_UI, Camera_UI, FlashLight_UI, FadePanel_UI_Black});
    show_black_cover(true);
    Shop_Ctrl->ShopStyle = kGameShopStyle;
}

void GameController_InGame::find_panels() {
    ADB_Game_M = component_on<AndroidBackBtn_GameMenu_Manager>("AndroidBackBtn");
    // `on_start` writes through both of these, in the ending too, so each scene needs both
    // objects.
    Option_Ctrl = component_on<OptionManager>("GameManagerr");
}

void GameController_InGame::on_start() {
    FBAuth::OnClickLogEvent_StringStart("GameStartScene");
    Btn_Adv_Continue->show();
    find_panels();
    Shop_Ctrl = ShopManager::find();
    // In the ending `on_create` returned before finding these two. `ads_wanted` below dereferences
    // `Zeld_Ctrl`, so the lookup has to come first.
    Zeld_Ctrl = ZelDataManager::find();

    if (!b_GameEndScene) start_level();
    hide_all({CameraOn, FlashOn, BatteryOn});
    Brightness_Check();
    if (ads_wanted(*Zeld_Ctrl)) {
        FBAdMob::Initialize();
        FBAdMob::RequestInterstitial();
    }
    Option_Ctrl->b_ADV_Btn = false;
    ADB_Game_M->b_PauseMenu = false;
}

void GameController_InGame::start_level() {
    // `Heart_PluseShow_Wait` grants a heart only under this style.
    Shop_Ctrl->ShopStyle = kGameShopStyle;
    Zeld_Ctrl->ADD_StaminaToDecrease_Num = store().get_int(kStaminaUpgradesKey);
    EffectManager::instance->Effect_StartEyeOpen();
    hide_all({LoadingImage, LoadingImage_Success, LoadingImage_Fail, Rester_Notice, PlusHeart, FadePanel_UI_Black});
    Init_Key();
    load_wallet();

    PaperUI_Init();
    close_paper_view();
    PaperPage = 0;
    Camera_init();
    FlashLight_init();
    restore_health();

    // The cover goes up before the routine starts, because lifting it is one of the routine's own
    // steps.
    show_black_cover(true);
    start(Wait_Start_GirlScene());
}

// With `FirstGirl` the cover lifts at 0.5 s, the letterbox goes at 0.5 + 7.5 = 8 s and the
// controls arrive at 10 s. Without her the last two come half a second earlier.
Routine GameController_InGame::Wait_Start_GirlScene() {
    Init_UI_ContrSet();
    hide_all({UpMenu_InGame_UI, Inven_Items_UI});
    HealthBar_BlackBar_UI->show();
    set_look_locked(true);

    if (FirstGirl) {
        FirstGirl->hide();
        co_await seconds(kBlackCoverTime);
        show_black_cover(false);
        FirstGirl->show();
    }
    co_await seconds(kLetterboxTime);
    HealthBar_BlackBar_UI->hide();

    co_await seconds(kControlsDelay);
    if (Effect_Screen_Fog) Effect_Screen_Fog->show();
    set_look_locked(false);
    UpMenu_InGame_UI->show();
    Inven_Items_UI->hide();
    Show_UI_ContrSet();
    HandGrab_Set->show();
}

void GameController_InGame::on_update() {
    // Set again each frame, and before the ending's return. `on_create` does not look up `Player`
    // in the ending, hence the test.
    if (Player && Zeld_Ctrl->Difficulty_Num == ZelDataManager::kGhost) set_player_hidden(true);
    if (b_GameEndScene) return;

    if (Zeld_Ctrl->b_GameOver) set_player_hidden(true);
    HeartTimeCheck();
    refresh_labels();
}

void GameController_InGame::Brightness_Check() {
    const int stored = store().get_int(kBrightnessKey);
    // Any stored value other than 2 or 3 counts as level 1, which keeps the index within 0 to 2. A
    // stored 7 gives level 1 with ambient 1.6 and grey 0, and a stored 3 reads entry 2 with
    // ambient 2.6.
    const int level = stored == 2 || stored == 3 ? stored : 1;
    const Brightness& brightness = kBrightnessLevels[level - 1];

    scene_lighting().ambient_intensity = brightness.ambient_intensity;
    // Fog and camera background share one colour, so distant objects fade into the background
    // without a visible edge.
    Cam_Bright->background = scene_lighting().fog_color = Color::grey(brightness.fog_grey);
    set_optional_active({FXBG_Cloud_Wall_Normal}, level == 1);
    set_optional_active({FXBG_Cloud_Wall_High}, level == 2);
    set_optional_active({FXBG_Cloud_Wall_VeryHigh}, level == 3);
}

}  // namespace nw
