#pragma once

#include "engine/store/store.hpp"
#include "ingame/stored_keys.hpp"
#include "ingame/zel_data_manager.hpp"

/// When ads are shown. The first two are not opposites: both hold until the shop has seeded the stored flag.
namespace nw {

inline bool ads_allowed() { return store().get_int(kAdsRemovedKey, 0) == 0; }
inline bool ads_removed() { return store().get_int(kAdsRemovedKey, 1) == 1; }

/// Allowed, and not a test build.
inline bool ads_wanted(const ZelDataManager& state) { return !state.TestGame && ads_allowed(); }

}  // namespace nw
