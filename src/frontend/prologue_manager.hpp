#pragma once

#include "engine/core/component.hpp"

namespace nw {

class ZelDataManager;

/// The prologue's banner and its way back to the main menu.
class PrologueManager : public Component {
public:
    bool b_tutorial_mode = false;  ///< No banner is shown.
    Ref<ZelDataManager> Zeld_Ctrl;

    static void describe(Schema<PrologueManager>& schema);

    void EventStart();
    void HomeScene_Adv();

private:
    void on_start() override;
};

}  // namespace nw
