/*
 * Hands the front end's concrete component types to the engine's registry, grouped by the part of
 * the game they serve. Each type is named by template argument, so its full header has to be
 * included here.
 */
#include "frontend/components.hpp"

#include "engine/core/registry.hpp"
#include "frontend/back_key.hpp"
#include "frontend/bonus_manager.hpp"
#include "frontend/card_managers.hpp"
#include "frontend/cards.hpp"
#include "frontend/count_tweens.hpp"
#include "frontend/cut_scene_managers.hpp"
#include "frontend/hearts_coins_manager.hpp"
#include "frontend/intro_scene.hpp"
#include "frontend/loading_screens.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/position_tweens.hpp"
#include "frontend/prologue_manager.hpp"
#include "frontend/scene_loader.hpp"
#include "frontend/shop_manager.hpp"
#include "frontend/story_boards.hpp"
#include "frontend/tutorial_manager.hpp"
#include "frontend/widget_scripts.hpp"

// A new component needs its header above and its type in one of these lists. Shared bases such as
// `BackKeyHandler`, `ShopCard`, `CountingTween` and `StartUpScene` are not listed; subclasses like
// `CharCheck`, `TweenCount` and `IntroScene` take over the base's members through `schema.inherit`
// in their own `describe`.
void nw::frontend::register_components(Registry& registry) {
    registry.add<IntroScene, IntroLandscape>();
    registry.add<MainMenuManagerr, OptionManager, ShopManager, HeartsCoinsManager, BonusManager>();
    registry.add<CharCheck, PageCheck, CharManager, PageManager, Loading_CharCheck>();
    registry.add<AndroidBackBtn_MainMenu_Manager, AndroidBackBtn_GameMenu_Manager, AndroidBackBtnSimple,
                 AndroidBackBtnSingleHide>();
    registry.add<SceneLoader, LoadingSreen, LoadScene, LoadScene_MainMenu, Orn_LoadingManager2,
                 Orn_LoadingManager2_Fake2, Ads_Start>();
    registry.add<PrologueManager, StoryBoard_1cut, StoryBoard_2cut, StoryBoard_3cut, StoryBoard_4cut>();
    registry.add<TutorialManager, GameStartManager, GameEndManager>();
    registry.add<TweenCount, TweenCountLabel, TweenPositionExtension, TweenXPosition, TweenYPosition>();
    registry.add<GameObjControll, MainMenuHelper, ControlWording, KeyNames, ClearOfViews, BrightnessMarks,
                 ButtonPlayAnimation, FloatingText>();
}
