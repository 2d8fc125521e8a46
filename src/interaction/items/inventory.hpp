#pragma once

#include "engine/core/component.hpp"

namespace nw {

namespace ui {
class Label;
}

/// On the player: fades the panel "Inventory" in and out at the I key, and writes the key count on its "text_key".
class Grel_SimpleInventory : public Component {
public:
    bool open = false;
    bool fadeIn = false, fadeOut = false;
    bool AutoClose = false;  ///< The key only opens it, for `CloseWait` seconds.
    float CloseWait = 0;
    bool hasKey = false;
    int n_Keys = 0;

    // Spare.
    bool hasFlashlight = false, hasBattery = false;
    float n_Batteries = 0;

    static void describe(Schema<Grel_SimpleInventory>& schema);

    void close();

private:
    void on_start() override;
    void on_update() override;
    void fade_panel() const;
    void answer_key();
    void count_keys();
    void set_open(bool value);
    Routine CloseInventory();

    Ref<Object> InventoryObject;
    Ref<ui::Label> q_keys;
    Ref<Object> Player;
};

}  // namespace nw
