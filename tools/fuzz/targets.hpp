#pragma once

#include <array>
#include <string_view>

namespace nw::fuzz {

/// A reader of untrusted bytes. `feed` says whether it accepted them; it throws only when a promise is broken.
struct Target {
    std::string_view name;  ///< Also its folder in `corpus/`.
    bool (*feed)(std::string_view bytes);
};

/// The scene loader needs a `Game` to exist.
extern const std::array<Target, 4> kTargets;

}  // namespace nw::fuzz
