#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Shows the tutorial's hints, one at a time, until the player has been through it once.
class TutorialManager : public Component {
public:
    static inline Held<TutorialManager> instance;

    List<Ref<Object>> TutorialSet;  ///< The ten hints.

    static void describe(Schema<TutorialManager>& schema);

    void Init_Turorial();
    void Tutorial_Set_Check();
    /// The hint that is showing stays until the next request.
    void Tutorial_End();

    void Btn_Tutorail_Effect00() { request(0); }
    void Btn_Tutorail_Effect01() { request(1); }
    void Btn_Tutorail_Effect02_New() { request(2); }
    void Btn_Tutorail_Effect03() { request(3); }
    void Btn_Tutorail_Effect04() { request(4); }
    void Btn_Tutorail_Effect05() { request(5); }
    void Btn_Tutorail_Effect06() { request(6); }
    void Btn_Tutorail_Effect07() { request(7); }
    void Btn_Tutorail_Effect08() { request(8); }
    void Btn_Tutorail_Effect09() { request(9); }
    /// Hint 1 in the player's first game, and hint 2 afterwards.
    void Btn_Tutorail_Effect02();

private:
    void on_create() override;
    void on_start() override { Tutorial_Set_Check(); }

    void request(int hint);
};

}  // namespace nw
