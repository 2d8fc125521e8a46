/*
 * Leaves the level for `loadscene` by one of two ways: the final gate after a win, or a loading
 * picture that can be called for from outside. Both put up `LoadingScreen`, wait briefly, start
 * the load and then take covers away. The final gate also stops the player and clears the HUD.
 */
#include "engine/scene/scenes.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/visibility.hpp"
#include "interaction/locks/dial_pad.hpp"
#include "kits/first_person/player_movement.hpp"
#include "kits/horror/hiding.hpp"

namespace nw {
namespace {

constexpr float kEndingLoadDelay = 0.8F;
constexpr float kLoadDelay = 0.5F;

}  // namespace

void KeshDialPad::open_final_gate() {
    GCI_Ctrl->Player_RayCast->hide();
    // `FailSequence` tests this flag, so no pad sharing the controller resets the game from now
    // on.
    GCI_Ctrl->GameClear_Check = true;
    play(FinalSound, SoundVolume);
    set_optional_active({LockUIOnly}, false);
    start(Load_Ending_LoadingImage_Wait());
    // Starting the routine doesn't wait for it, so this runs before its 0.8 seconds are over.
    GCI_Ctrl->EndGame_LoadScene();
}

Routine KeshDialPad::Load_Ending_LoadingImage_Wait() {
    clear_hud();
    Player->get<Grel_Hiding>()->Hiding = true;
    Player->get<Tavo_PlayerMovement>()->CANMOVE = false;
    set_optional_active({LoadingScreen}, true);
    co_await seconds(kEndingLoadDelay);

    scenes().load_async(loadscene);
    set_optional_active({allblack}, false);
}

void KeshDialPad::clear_hud() const {
    GameController_InGame& hud = *GCI_Ctrl;
    hud.UI_All_Hide();
    hud.hide_hud_for_blackout();
    hide_all({hud.HandGrab_Set, hud.UpMenu_InGame_UI, hud.RunMove_Set});
}

void KeshDialPad::Load_LoadingImage_ADD_Sound() {
    play(FinalSound, SoundVolume);
    Load_LoadingImage();
}

Routine KeshDialPad::Load_LoadingImage_Wait() {
    set_optional_active({allblack, LoadingScreen}, true);
    co_await seconds(kLoadDelay);

    scenes().load_async(loadscene);
    set_optional_active({LockUI, allblack}, false);
}

}  // namespace nw
