/*
 * Fades HUD hints in and out through the `Grel_UIFade` that each hint's object must have.
 */
#include "interaction/hints.hpp"

#include "kits/horror/ui_fade.hpp"

namespace nw {

void fade_in(const Object& hint) { hint.get<Grel_UIFade>()->FadeIn(); }

void fade_out(const Object& hint) { hint.get<Grel_UIFade>()->FadeOut(); }

Routine fade_out_later(Ref<Object> hint) {
    co_await seconds(kHintTime);
    fade_out(*hint);
}

}  // namespace nw
