/*
 * Changes the state of the player and of the chaser's pause on behalf of the other controller
 * code. The components are looked up at each call and used unchecked, so `Player` must carry them
 * all. `Grel_Enemy` reads `Hiding` and `GamePaused` every frame and so reacts without being
 * called.
 */
#include "engine/store/store.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/health_manager.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/touch_look.hpp"
#include "ingame/zel_data_manager.hpp"
#include "kits/first_person/player_movement.hpp"
#include "kits/horror/hiding.hpp"
#include "kits/horror/pause_manager.hpp"

namespace nw {
namespace {

constexpr float kChaserPauseDelay = 10;

}  // namespace

void GameController_InGame::PlayerCanMove() { Player->get<Tavo_PlayerMovement>()->CANMOVE = true; }

void GameController_InGame::set_player_hidden(bool hidden) { Player->get<Grel_Hiding>()->Hiding = hidden; }

void GameController_InGame::set_look_locked(bool locked) {
    Player->get<FirstPersonExample_Cam>()->b_UseItemShow = locked;
}

void GameController_InGame::restore_health() {
    Tavo_HealthManager& life = *Player->get<Tavo_HealthManager>();
    // Sets the maximum along with the current value, so the bar is full by the data manager's
    // `MaxHealth`.
    life.health = life.maxHealth = Zeld_Ctrl->MaxHealth;
}

// Has no single counterpart: `PlayerCanMove`, `Player_Hide_Off_Wait` and `show_hud_for_play` each
// take back a part.
void GameController_InGame::black_out() {
    Wait_DynamicJoystick_Scale_Change();
    FadePanel_UI_Black->show();
    set_player_hidden(true);
    Player->get<Tavo_PlayerMovement>()->CANMOVE = false;
    hide_hud_for_blackout();
}

void GameController_InGame::set_chaser_paused(bool paused) {
    pauseScript = component_on<Grel_PauseManager>("Canvas");
    pauseScript->GamePaused = paused;
}

void GameController_InGame::Wait_Pause_Game() {
    ADV_Baner_Check();
    start(Pause_Game_Wait());
}

// The chaser goes on for ten more seconds before she is paused.
Routine GameController_InGame::Pause_Game_Wait() {
    co_await seconds(kChaserPauseDelay);
    set_chaser_paused(true);
}

void GameController_InGame::Locker_Camera_Close() {
    set_chaser_paused(false);
    Show_UI_ContrSet();
    show_status_bars(true);
    Inven_Items_UI->show();
    hide_black_covers();
}

// Loads no scene itself. It stores the survival unlock and leaves the player hidden, unable to
// move and behind black.
void GameController_InGame::EndGame_LoadScene() {
    store().set_int(kSurvivalUnlockedKey, 1);
    black_out();
    CrosshairPoint->hide();
}

}  // namespace nw
