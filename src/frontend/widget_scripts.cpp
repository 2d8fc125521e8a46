/*
 * Small scripts for widgets and the objects around them. Some only act when called or shown;
 * others compare the current state with what they last set on every update, and write to their
 * widget only when the two differ.
 */
#include "frontend/widget_scripts.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/host/host.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/label.hpp"
#include "frontend/stored_values.hpp"
#include "interaction/view_flags.hpp"

namespace nw {

void GameObjControll::describe(Schema<GameObjControll>& schema) {
    schema.add(MEMBERS(SelectGameObject01, GameObjectShow, GameObjectHide));
}

void MainMenuHelper::describe(Schema<MainMenuHelper>& schema) { schema.add(MEMBERS(Helper, ShowHelper, HideHelper)); }

void ControlWording::describe(Schema<ControlWording>& schema) { schema.add(MEMBERS(keys, touch)); }

void ControlWording::choose() const {
    const bool by_touch = input().pressed_by_finger().value_or(device().kind() != platform::Kind::Desktop);
    // This runs on every update, so an object is switched only when its state is not yet the
    // wanted one.
    if (keys->active() == by_touch) keys->set_active(!by_touch);
    if (touch->active() != by_touch) touch->set_active(by_touch);
}

void ClearOfViews::describe(Schema<ClearOfViews>& schema) { schema.add(MEMBERS(anchor, at)); }

void ClearOfViews::on_create() {
    widget_ = sibling<ui::Widget>();
    // The home position has to be read before follow first moves the widget, or the place set
    // aside could be taken for home.
    home_anchor_ = widget_->anchor;
    home_at_ = widget_->at;
}

void ClearOfViews::follow() {
    const bool view_open = ViewFlags::hands_are_busy() || ViewFlags::UsingShowItem;
    if (view_open == aside_) return;
    aside_ = view_open;
    widget_->anchor = aside_ ? anchor : home_anchor_;
    widget_->at = aside_ ? at : home_at_;
}

void KeyNames::describe(Schema<KeyNames>& /*schema*/) {}

void KeyNames::name_keys() {
    const Ref<ui::Label> label = object().get<ui::Label>();
    // A text other than the last one written here comes from someone else and becomes the new
    // source. Otherwise the kept source is used again, and only after a layout change, because the
    // label itself no longer holds the placeholders. On a French layout, "{W}" is named Z.
    if (label->text != named_) {
        placeholders_ = label->text;
    } else if (layout_ == input().layout_changes()) {
        return;
    }
    layout_ = input().layout_changes();
    named_ = input().naming_keys(placeholders_);
    label->text = named_;
}

void BrightnessMarks::describe(Schema<BrightnessMarks>& schema) { schema.add(MEMBERS(marks)); }

void BrightnessMarks::on_enable() {
    const int level = stored_brightness();
    // Levels count from 1 and marks from 0: level 2 activates marks[1] and hides the others.
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) marks[i]->set_active(i + 1 == level);
}

void ButtonPlayAnimation::describe(Schema<ButtonPlayAnimation>& schema) { schema.add(MEMBERS(button)); }

void ButtonPlayAnimation::play() { button->get<Animation>()->play(); }

void FloatingText::describe(Schema<FloatingText>& schema) { schema.add(MEMBERS(floatingText)); }

void FloatingText::SetText(std::string text, Color color) {
    floatingText->color = color;
    floatingText->text = std::move(text);
}

}  // namespace nw
