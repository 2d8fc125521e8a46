#pragma once

#include "engine/core/random.hpp"
#include "engine/store/store.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_ad_mob.hpp"

/// When ads are shown. The first two are not opposites: both hold until the shop has seeded the stored flag.
namespace nw {

inline bool ads_allowed() { return store().get_int(kAdsRemovedKey, 0) == 0; }
inline bool ads_removed() { return store().get_int(kAdsRemovedKey, 1) == 1; }
/// Allowed, and the flag is there to say so.
inline bool ads_surely_allowed() { return ads_allowed() && !ads_removed(); }
/// False for a stored value that means neither.
inline bool ads_flag_valid() { return ads_allowed() || ads_removed(); }

/// Allowed, and not a test build.
inline bool ads_wanted(const ZelDataManager& state) { return !state.TestGame && ads_allowed(); }

/// The banner that goes with a panel of the game scene.
inline void show_panel_banner() {
    FBAdMob::ShowBannerRectView();
    FBAdMob::RequestRectSmartBanner();
}

/// Shows one of the first four of a panel's alternative banner buttons. Any further ones favour the first.
inline void show_random_banner_button(const List<Ref<Object>>& buttons) {
    constexpr int kAlternatives = 4;
    hide_all(buttons);
    const int drawn = random_int(0, buttons.count());
    buttons[drawn < kAlternatives ? drawn : 0]->show();
}

}  // namespace nw
