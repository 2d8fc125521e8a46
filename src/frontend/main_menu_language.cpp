/*
 * Stores the chosen language and marks its flag button. The language code is also the position in
 * the list of marks, which ties the buttons, the store and the pictures together.
 */
#include "engine/store/store.hpp"
#include "frontend/main_menu.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/visibility.hpp"
#include "localisation/language.hpp"

namespace nw {

/// By language code.
MainMenuManagerr::Objects MainMenuManagerr::flag_marks() const {
    // The order must match the codes passed by the `Btn_Lang_...` operations: Chinese is code 3
    // and so stands fourth.
    return {Btn_Image_Eng_On,     Btn_Image_Kor_On, Btn_Image_Jpn_On,     Btn_Image_Chinese, Btn_Image_Vietnamese,
            Btn_Image_Portuguese, Btn_Image_Thai,   Btn_Image_Indonesian, Btn_Image_Italian, Btn_Image_French,
            Btn_Image_Russian,    Btn_Image_German, Btn_Image_Turkish,    Btn_Image_Spanish, Btn_Image_Swedish,
            Btn_Image_Arabic,     Btn_Image_Dutch};
}

void MainMenuManagerr::Btn_Flag_Image_Init() { hide_all(flag_marks()); }

void MainMenuManagerr::LanguageChange() {
    const int code = store().get_int(kLanguageKey, static_cast<int>(Language::Japanese));
    // This code leaves the marks untouched; any other code outside the range marks English.
    if (code == kNoUseCode) return;
    Btn_Flag_Image_Init();
    flag_marks()[code >= 0 && code < kLanguageCount ? code : 0]->show();
}

void MainMenuManagerr::choose_language(int code) {
    play_effect(&AudioManager::Sfx_Click);
    // Stored first, because `LanguageChange` reads the code back from the store.
    store().set_int(kLanguageKey, code);
    Btn_LanguageChange();
}

}  // namespace nw
