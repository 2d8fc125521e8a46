/*
 * Requests the prologue's banner, logs its start and leaves the way back to the menu to
 * `Wait_HomeScene_Adv`.
 */
#include "frontend/prologue_manager.hpp"

#include "engine/core/schema.hpp"
#include "frontend/way_home.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"

namespace nw {

void PrologueManager::describe(Schema<PrologueManager>& schema) {
    schema.add(MEMBERS(b_tutorial_mode, Zeld_Ctrl, EventStart, HomeScene_Adv));
}

void PrologueManager::on_start() {
    // Comes before the early return, because `HomeScene_Adv` dereferences it even when no banner
    // was shown.
    Zeld_Ctrl = ZelDataManager::find();
    if (!ads_allowed() || b_tutorial_mode) return;
    FBAdMob::ShowBannerView();
    FBAdMob::RequestBanner();
}

void PrologueManager::EventStart() { FBAuth::OnClickLogEvent_StringStart("Prologue"); }

void PrologueManager::HomeScene_Adv() { Wait_HomeScene_Adv(object(), *Zeld_Ctrl); }

}  // namespace nw
