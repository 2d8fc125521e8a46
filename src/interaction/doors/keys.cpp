/*
 * Ties each key number to its flag in the run's state and its icon on the HUD through one table.
 * Doors ask `holds_key`, while `Grel_Key` sets the flag and shows the icon when it is picked up.
 * `Grel_KeyManager` is separate: it keeps a plain count and fades its notice in and out, and
 * touches none of the flags.
 */
#include "interaction/doors/keys.hpp"

#include <array>

#include "engine/core/schema.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/hints.hpp"

namespace nw {
namespace {

using State = ZelDataManager;
using Hud = GameController_InGame;

// Pointers to members, so one table serves whichever state and controller objects are passed in.
struct KeyRecord {
    bool State::*held;
    Ref<Object> Hud::*icon;
};

/// In the order of `KeyNumber`.
constexpr std::array<KeyRecord, kChecklist> kKeys{{
    {&State::key_Master, nullptr},
    {&State::Key_A, &Hud::Key_A_UI},
    {&State::Key_B, &Hud::Key_B_UI},
    {&State::Key_C, &Hud::Key_C_UI},
    {&State::Key_D, &Hud::Key_D_UI},
    {&State::Key_E, &Hud::Key_E_UI},
    {&State::Key_F, &Hud::Key_F_UI},
    {&State::Key_Tutorial, nullptr},
    {&State::Key_G, &Hud::Key_G_UI},
    {&State::PaperCheckArc, &Hud::PaperCheckArc_UI},
}};

// Key numbers begin at 1 and the table at 0: `kKeyC` is 4 and finds row 3. A number outside the
// table throws.
const KeyRecord& record_of(KeyNumber key) { return kKeys.at(key - kMasterKey); }

}  // namespace

bool holds_key(const ZelDataManager& state, KeyNumber key) { return state.*record_of(key).held; }

void show_key_icon(const GameController_InGame& controller, KeyNumber key, bool shown) {
    // The master and tutorial keys have no icon, so for them nothing happens.
    if (const auto icon = record_of(key).icon) (controller.*icon)->set_active(shown);
}

void Grel_Key::describe(Schema<Grel_Key>& schema) { schema.add(MEMBERS(KeyNum, GetKey)); }

void Grel_Key::on_start() {
    Zeld_Ctrl = ZelDataManager::find();
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
}

void Grel_Key::GetKey() {
    // `KeyNum` is a plain number set by the scene, so it is checked before the cast. The default
    // of 0 stops here; 1 to 10 go on.
    if (KeyNum < kMasterKey || KeyNum > kChecklist) return;
    const auto key = static_cast<KeyNumber>(KeyNum);
    (*Zeld_Ctrl).*record_of(key).held = true;
    show_key_icon(*GCI_Ctrl, key, true);
}

void Grel_KeyManager::describe(Schema<Grel_KeyManager>& schema) {
    schema.add(MEMBERS(HasKey, HasKeyText, Keys, AddKey, RemoveKey));
}

void Grel_KeyManager::on_start() { infoText = &require("key_picked"); }

void Grel_KeyManager::on_update() {
    // Worked out afresh on each update, so `HasKey` follows a change of `Keys` by up to a frame.
    HasKey = Keys > 0;
    if (!infoText) return;
    if (HasKeyText) {
        fade_in(*infoText);
        start(ShowOffKeyText());
    } else {
        fade_out(*infoText);
    }
}

// Only raises the flag; the next `on_update` brings the notice up.
void Grel_KeyManager::AddKey() {
    HasKeyText = true;
    ++Keys;
}

Routine Grel_KeyManager::ShowOffKeyText() {
    co_await seconds(kHintTime);
    // With the flag down, the next update fades the notice out.
    HasKeyText = false;
}

}  // namespace nw
