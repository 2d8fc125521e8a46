/*
 * FadeIn and FadeOut only set flags, which each update turns into a step of the group's alpha.
 */
#include "kits/horror/ui_fade.hpp"

#include "engine/core/schema.hpp"
#include "engine/ui/canvas.hpp"

namespace nw {

void Grel_UIFade::describe(Schema<Grel_UIFade>& schema) { schema.add(MEMBERS(TextIn, TextOut, FadeIn, FadeOut)); }

void Grel_UIFade::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void Grel_UIFade::FadeOut() {
    TextIn = false;
    TextOut = true;
}

void Grel_UIFade::on_create() {
    group_ = sibling<ui::CanvasGroup>();
    // A group that was already there keeps its alpha.
    if (group_) return;
    group_ = &object().add<ui::CanvasGroup>();
    group_->alpha = 0;
}

void Grel_UIFade::on_update() {
    // The flag stays set after the fade, so alpha is held at its end.
    if (TextIn) group_->alpha = clamp01(group_->alpha + delta_time());
    if (TextOut) group_->alpha = clamp01(group_->alpha - delta_time());
}

}  // namespace nw
