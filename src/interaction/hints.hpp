#pragma once

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

/// A hint is a line of the HUD, on an object with a `Grel_UIFade`.
namespace nw {

inline constexpr float kHintTime = 2;

void fade_in(const Object& hint);
void fade_out(const Object& hint);
/// Waits `kHintTime` and fades the hint out, even if it has been shown again since.
Routine fade_out_later(Ref<Object> hint);

}  // namespace nw
