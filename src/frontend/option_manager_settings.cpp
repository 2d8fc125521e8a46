/*
 * Applies and stores the single options: sound, volume, vibration, hand, quality, sensitivity,
 * bloom and brightness. A button stores its choice and applies it, so that the marks in the panel
 * and the partner components show the same value. Sound, volume, vibration and hand are applied by
 * reading the store again, so there the write has to come first. If that read yields no value,
 * they leave everything as it was, whereas quality and sensitivity fall back to a default.
 */
#include "engine/render/camera_effects.hpp"
#include "engine/render/graphics.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/widget.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/option_keys.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/shop_manager.hpp"
#include "frontend/stored_values.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "kits/touch/touchpad.hpp"

namespace nw {
namespace {

constexpr int kSteps = 10;  ///< Of the sensitivity.

/// Pixel lights, texture limit, anti-aliasing and frame rate for low, middle and high.
constexpr std::array kChosenQuality{Quality{1, 1, 0, 30}, Quality{2, 0, 0, 30}, Quality{4, 0, 2, 60}};
// Used when a stored level is applied at scene start, while the list above answers a button.
// Middle starts with 3 pixel lights at 40 frames, but pressing its button gives 2 at 30.
constexpr std::array kStartingQuality{Quality{1, 1, 0, 30}, Quality{3, 0, 0, 40}, Quality{3, 0, 2, 60}};

// With `lit` at 7, dots 0 to 6 light up and 7 to 9 go dark; 0 darkens the whole row.
void light_dots(const List<Ref<Object>>& dots, int lit) {
    for (int index = 0; index < dots.count(); ++index) dots[index]->set_active(index < lit);
}

void place_at(const Ref<Object>& control, const Ref<Object>& marker) {
    const Ref<ui::Widget> widget = control->get<ui::Widget>(), spot = marker->get<ui::Widget>();
    // Without a widget on both sides there is no anchor to copy, so the plain local position has
    // to do.
    if (!widget || !spot) return control->set_local_position(marker->local_position());
    // With the marker's anchor it keeps to its edge when the window is resized.
    widget->anchor = spot->anchor;
    widget->set_anchored_position(spot->anchored_position());
}

}  // namespace

void OptionManager::SetSoundCheck() {
    const std::optional<bool> on = stored_effects_on();
    if (!on.has_value()) return;
    // The panel's field and the audio manager change together; the next press flips the field.
    AudioManager::instance->IsSound_ON = Sound = *on;
    if (Sound_On) Sound_On->set_active(Sound);
}

void OptionManager::SetSoundCheckBtn() {
    play_effect(&AudioManager::Sfx_Click);
    store().set_int(kSoundKey, Sound ? 0 : 1);
    SetSoundCheck();
}

// Two scales meet here: `VolNum` of this class is the step from 1 to 10 that lights the dots,
// while the audio manager gets the float from `stored_effects_volume`.
void OptionManager::SetVolumeCheck() {
    const std::optional<int> step = stored_between(kVolumeKey, 1, kVolumeSteps);
    if (!step) return;
    VolNum = *step;
    if (const std::optional<float> volume = stored_effects_volume()) AudioManager::instance->VolNum = *volume;
    light_dots(SountDot, VolNum);
}

void OptionManager::choose_volume(int step) {
    store().set_int(kVolumeKey, step);
    // At this point the audio manager still holds the previous volume.
    play_effect(&AudioManager::Sfx_Click);
    SetVolumeCheck();
}

void OptionManager::SetVibrationCheck() {
    const std::optional<bool> on = stored_flag(kVibrationKey, true);
    if (!on.has_value()) return;
    Vibration_Used = *on;
    Vibration_On->set_active(Vibration_Used);
    Vibration_Off->set_active(!Vibration_Used);
}

void OptionManager::SetVibrationCheckBtn() {
    play_effect(&AudioManager::Sfx_Click);
    store().set_int(kVibrationKey, Vibration_Used ? 0 : 1);
    SetVibrationCheck();
}

void OptionManager::SetHandControlCheck() {
    const std::optional<bool> stored = stored_flag(kHandKey, true);
    if (!stored.has_value()) return;
    // The stored flag means the right hand, so 1 gives `left` false and 0 gives it true.
    const bool left = !*stored;
    CTR_Left->set_active(left);
    CTR_Right->set_active(!left);
    Zeld_Ctrl->Controll_LR = left;

    // The controls and their markers belong to the in-game controller, which is not looked up in
    // the menu.
    if (!Shop_Ctrl->in_game()) return;
    const GameController_InGame& game = *GCI_Ctrl;
    // Moving goes to the chosen side and grabbing to the other: for the left hand, `RunMove_Set`
    // and the joystick take the left markers and `HandGrab_Set` the right one.
    place_at(game.HandGrab_Set, left ? game.Contr_Right_Pos : game.Contr_Left_Pos);
    place_at(game.RunMove_Set, left ? game.Contr_Left_Pos : game.Contr_Right_Pos);
    place_at(game.Rect_DynamicJoystick, left ? game.rectT_Contr_Left : game.rectT_Contr_Right);
}

void OptionManager::SetHandControlCheckBtn() {
    play_effect(&AudioManager::Sfx_Click);
    // `Controll_LR` is true for left, so storing 1 in that case switches to the right hand.
    store().set_int(kHandKey, Zeld_Ctrl->Controll_LR ? 1 : 0);
    SetHandControlCheck();
}

void OptionManager::InitGameQuality() { hide_all(GamesQuality); }

void OptionManager::SetQualityCheck() {
    // The level indexes both the settings and the marks in `GamesQuality`, so it has to stay
    // within 0 to 2.
    const int level = stored_between(kQualityKey, 0, 2).value_or(kDefaultQuality);
    apply_quality(level, kStartingQuality.at(level));
}

void OptionManager::choose_quality(int level) {
    store().set_int(kQualityKey, level);
    apply_quality(level, kChosenQuality.at(level));
}

void OptionManager::apply_quality(int level, const Quality& settings) {
    InitGameQuality();
    GamesQuality[level]->show();
    quality() = settings;
}

void OptionManager::InitControllMove() { hide_all(ControllMove); }

void OptionManager::SetControllMoveCheck() {
    // Goes the same way as a button, so the value is also written back, including the default when
    // it had to step in.
    choose_sensitivity(stored_between(kSensitivityKey, 1, kSteps).value_or(kDefaultSensitivity));
}

void OptionManager::choose_sensitivity(int level) {
    store().set_int(kSensitivityKey, level);
    // There is no touchpad in the menu, and it may be missing in the game.
    if (TCKT) TCKT->sensitivity = static_cast<float>(level);
    light_dots(ControllMove, level);
}

void OptionManager::SetBloomSetCheck() { choose_bloom(store().get_int(kBloomKey) == 1); }

void OptionManager::choose_bloom(bool on) {
    // The ending has no camera effect to switch, so this leaves before `FxPro_Ctrl` is used and
    // before anything is stored.
    if (!Shop_Ctrl->in_game() || GCI_Ctrl->b_GameEndScene) return;
    FxPro_Ctrl->set_enabled(on);
    store().set_int(kBloomKey, on ? 1 : 0);
    BloomSet->set_active(on);
}

void OptionManager::Brightness_Check() { choose_brightness(stored_brightness()); }

void OptionManager::choose_brightness(int level) {
    store().set_int(kBrightnessKey, level);
    const auto mark = [level](const Objects& marks) {
        hide_all(marks);
        // Levels count from 1 and the list from 0: level 2 shows `marks[1]`.
        marks[level - 1]->show();
    };
    if (Shop_Ctrl->in_menu()) {
        mark({Btn_Option_Menu_Normal, Btn_Option_Menu_High, Btn_Option_Menu_VeryHigh});
        MMM_Ctrl->Brightness_Check();
    } else if (Shop_Ctrl->in_game()) {
        mark({Btn_Option_InGame_Normal, Btn_Option_InGame_High, Btn_Option_InGame_VeryHigh});
        GCI_Ctrl->Brightness_Check();
    }
}

}  // namespace nw
