/*
 * Names the stored options and their starting values, so that seeding, reading and writing agree.
 */
#pragma once

#include <string_view>

namespace nw {

inline constexpr std::string_view kSoundKey = "Wyn_Sounds";
inline constexpr std::string_view kVolumeKey = "Wyn_Volume";
inline constexpr std::string_view kOptionsClosedKey = "Wyn_First_Sounds";  ///< 0 while an option panel is open.
inline constexpr std::string_view kHandKey = "Wyn_HandControl";
inline constexpr std::string_view kQualityKey = "OP_GameQuality";
inline constexpr std::string_view kSensitivityKey = "OP_ControlSensitivity";
inline constexpr std::string_view kBloomKey = "OP_BloomSet";

inline constexpr int kDefaultVolume = 7;
// `SetVolumeCheck` reads the stored step with this as its upper bound.
inline constexpr int kVolumeSteps = 10;
// An index into low, middle, high: 1 is middle.
inline constexpr int kDefaultQuality = 1;
inline constexpr int kDefaultSensitivity = 5;

}  // namespace nw
