/*
 * Shows at most one tutorial hint at a time, for as long as a stored flag says that the tutorial
 * is running. The button operations go through request, which hides all hints before it shows one.
 * Tutorial_End clears that flag and the one for the first game; from then on a request only hides.
 */
#include "frontend/tutorial_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/store/store.hpp"
#include "frontend/stored_values.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"

namespace nw {
namespace {

constexpr std::string_view kTutorialRunningKey = "Wyn_Turorial_Set";

}  // namespace

void TutorialManager::describe(Schema<TutorialManager>& schema) {
    schema.add(MEMBERS(TutorialSet, Init_Turorial, Tutorial_Set_Check, Tutorial_End));
    schema.add(MEMBERS(Btn_Tutorail_Effect00, Btn_Tutorail_Effect01, Btn_Tutorail_Effect02, Btn_Tutorail_Effect03,
                       Btn_Tutorail_Effect04, Btn_Tutorail_Effect05, Btn_Tutorail_Effect06, Btn_Tutorail_Effect07,
                       Btn_Tutorail_Effect08, Btn_Tutorail_Effect09, Btn_Tutorail_Effect02_New));
}

void TutorialManager::on_create() {
    instance = this;
    store().seed_int(kTutorialRunningKey, 1);
}

void TutorialManager::Init_Turorial() { hide_all(TutorialSet); }

void TutorialManager::Tutorial_Set_Check() {
    // An empty optional does not equal false, so an invalid stored value leaves the hints as they
    // are.
    if (stored_flag(kTutorialRunningKey, true) == false) Init_Turorial();
}

void TutorialManager::request(int hint) {
    const std::optional<bool> running = stored_flag(kTutorialRunningKey, true);
    if (!running.has_value()) return;
    // Comes before the test below, so that the last hint still goes once the tutorial has ended.
    Init_Turorial();
    if (!*running) return;
    log::debug("hint {}", TutorialSet[hint]->name());
    TutorialSet[hint]->show();
}

void TutorialManager::Btn_Tutorail_Effect02() {
    if (const std::optional<bool> first_game = stored_flag(kFirstPlayKey, true)) request(*first_game ? 1 : 2);
}

void TutorialManager::Tutorial_End() {
    store().set_int(kTutorialRunningKey, 0);
    store().set_int(kFirstPlayKey, 0);
}

}  // namespace nw
