/*
 * Names entries of the store as compile-time text, so that the classes sharing an entry look it up
 * under the same key. A stored value is found by this text, so a changed key no longer reaches
 * what was stored under the old one.
 */
#pragma once

#include <string_view>

/// Keys of the store that more than one class uses.
namespace nw {

inline constexpr std::string_view kCoinKey = "Wyn_Coin";
inline constexpr std::string_view kHeartKey = "Wyn_Heart";
inline constexpr std::string_view kClearTotalKey = "Wyn_ClearTotal";
inline constexpr std::string_view kStaminaUpgradesKey = "Wyn_Buy_Stamina_Num";
inline constexpr std::string_view kBrightnessKey = "Wyn_Brightness";
inline constexpr std::string_view kVibrationKey = "Wyn_Vibration";
inline constexpr std::string_view kSurvivalUnlockedKey = "SurvivalMode";
// `ZelDataManager` seeds this entry with the same text written out in its table, so the two must
// change together.
inline constexpr std::string_view kFirstPlayKey = "Wyn_First_Play";
inline constexpr std::string_view kAdsRemovedKey = "Buy_Advertisement_Del";

}  // namespace nw
