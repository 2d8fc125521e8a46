/*
 * Opens and closes the menu's panels and notices. Most panels go through `open_panel` and
 * `close_panel`, which play the sound and swap the panel with the bonus effect, while flags on the
 * back key's manager record what is open. The quit panel and `Pause` also work on the time scale.
 */
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store.hpp"
#include "frontend/back_key.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/option_keys.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/visibility.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

constexpr float kNoticeTime = 1.5F;

}  // namespace

void MainMenuManagerr::FirstMenuSet_Show() { show_all(FirstMenuSet); }

void MainMenuManagerr::FirstMenuSet_Hide() { hide_all(FirstMenuSet); }

void MainMenuManagerr::Notice_Brightness_Hide_With_Firstmenu() {
    // The flag is kept on the data manager, where `show_main_page` reads it on the next visit.
    Zeld_Ctrl->b_FirstMenuSet = false;
    Notice_Brightness_Hide();
    FirstMenuSet_Show();
}

Routine MainMenuManagerr::NoCoin_Wait() { return show_for(NoCoin, kNoticeTime); }

Routine MainMenuManagerr::NoInternet_Wait() { return show_for(NoInternet, kNoticeTime); }

void MainMenuManagerr::open_panel(Object& panel) {
    play_effect(&AudioManager::Sfx_Click);
    panel.show();
    BonusEffect->hide();
}

void MainMenuManagerr::close_panel(Object& panel) {
    play_effect(&AudioManager::Sfx_Click_Cancel);
    panel.hide();
    BonusEffect->show();
}

void MainMenuManagerr::Credits_Open() {
    FBAuth::OnClickLogEvent_StringStart("Credits");
    ADB_Main_M->b_CreditsMenu = true;
    open_panel(*Credits_OBJ);
}

void MainMenuManagerr::Credits_Close() {
    ADB_Main_M->b_CreditsMenu = false;
    close_panel(*Credits_OBJ);
}

void MainMenuManagerr::LoadOptionMenu_MMM() {
    ADB_Main_M->b_OptionMenu = true;
    // The stored key mirrors the panel: 0 while the options are open, 1 once they are closed.
    store().set_int(kOptionsClosedKey, 0);
    open_panel(*OptionManager::instance->IN_OptionMenu);
}

void MainMenuManagerr::CloseOptionMenu_MMM() {
    ADB_Main_M->b_OptionMenu = false;
    store().set_int(kOptionsClosedKey, 1);
    close_panel(*OptionManager::instance->IN_OptionMenu);
    Shop_Ctrl->IN_ShopMenu->hide();
}

void MainMenuManagerr::MenuHide() {
    play_effect(&AudioManager::Sfx_Click_Cancel);
    // Hides the panel alone: the back key's flag, the stored key and the bonus effect keep their
    // state.
    OptionManager::instance->IN_OptionMenu->hide();
}

void MainMenuManagerr::Load_ShareMenu() {
    ADB_Main_M->b_ShareMenu = true;
    open_panel(*IN_ShareAppMenu);
}

void MainMenuManagerr::Close_ShareMenu() {
    ADB_Main_M->b_ShareMenu = false;
    close_panel(*IN_ShareAppMenu);
}

void MainMenuManagerr::IN_Quitmenu_Open() {
    play_effect(&AudioManager::Sfx_Notice_Wrong);
    // Unlike `open_panel`, this keeps the bonus effect visible beside the panel.
    show_all({ING_QuitMenu, BonusEffect});
    set_time_scale(0);
}

void MainMenuManagerr::InPause_QuitMenu_Load() {
    // Picks the panel's banner button before the panel appears.
    ADV_Baner_Check();
    ADB_Main_M->b_QuitMenu = true;
    open_panel(*ING_QuitMenu);
}

void MainMenuManagerr::close_quit_panel() {
    // Serves both ways of opening: time runs again after `IN_Quitmenu_Open`, and nothing changes
    // if it was already at 1.
    set_time_scale(1);
    ADB_Main_M->b_QuitMenu = false;
    OptionManager::instance->b_ADV_Btn = false;
    close_panel(*ING_QuitMenu);
    resources().release_unused();
}

void MainMenuManagerr::IN_Quitmenu_closed() {
    close_quit_panel();
    // Must come after `close_quit_panel`, which shows the bonus effect again; in the other order
    // the effect would stay visible.
    hide_all({Shop_Ctrl->IN_ShopMenu, OptionManager::instance->IN_OptionMenu, BonusEffect});
}

void MainMenuManagerr::InPause_QuitMenu_Close() {
    close_quit_panel();
    OptionManager::instance->b_isPaused_Show = false;
}

void MainMenuManagerr::IN_QuitApp_Yes() {
    ADB_Main_M->b_QuitMenu = false;
    play_effect(&AudioManager::Sfx_Click_Cancel);
    quit_app();
}

void MainMenuManagerr::QuitMenu() {
    Pause();
    // `Pause` has already switched the time scale, so this reads the new state: from 1 it goes to
    // 0 and the panel shows, from 0 it goes to 1 and the panel hides.
    ING_QuitMenu->set_active(time_scale() == 0);
}

void MainMenuManagerr::Pause() {
    // Every scale but 0 counts as running, and a stopped game resumes at 1: a scale of 0.5 would
    // go to 0 and come back as 1.
    const bool stopping = time_scale() != 0;
    play_effect(stopping ? &AudioManager::Sfx_Notice_Wrong : &AudioManager::Sfx_Click_Cancel);
    set_time_scale(stopping ? 0 : 1);
}

}  // namespace nw
