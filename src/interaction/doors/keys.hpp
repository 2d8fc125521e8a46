#pragma once

#include "engine/core/component.hpp"

namespace nw {

class GameController_InGame;
class ZelDataManager;

/// The numbers that scenes give as `KeyNum`.
enum KeyNumber { kMasterKey = 1, kKeyA, kKeyB, kKeyC, kKeyD, kKeyE, kKeyF, kTutorialKey, kKeyG, kChecklist };

/// Keys are not carried: each is a flag of the run's state and, for most, an icon of the HUD.
bool holds_key(const ZelDataManager& state, KeyNumber key);
void show_key_icon(const GameController_InGame& controller, KeyNumber key, bool shown);

/// A key, or the clue checklist, lying in the level.
class Grel_Key : public Component {
public:
    int KeyNum = 0;

    static void describe(Schema<Grel_Key>& schema);

    /// Does nothing for a number that is no `KeyNumber`.
    void GetKey();

private:
    void on_start() override;

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCI_Ctrl;
};

/// On the player: the key count of the inventory panel, with its notice "key_picked". No lock asks it.
class Grel_KeyManager : public Component {
public:
    bool HasKey = false;
    bool HasKeyText = false;  ///< The notice is up.
    int Keys = 0;

    static void describe(Schema<Grel_KeyManager>& schema);

    void AddKey();
    void RemoveKey() { --Keys; }

private:
    void on_start() override;
    void on_update() override;
    Routine ShowOffKeyText();

    Ref<Object> infoText;
};

}  // namespace nw
