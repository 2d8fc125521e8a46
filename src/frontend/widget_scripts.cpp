#include "frontend/widget_scripts.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/host/host.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/label.hpp"
#include "frontend/stored_values.hpp"

namespace nw {

void GameObjControll::describe(Schema<GameObjControll>& schema) {
    schema.add(MEMBERS(SelectGameObject01, GameObjectShow, GameObjectHide));
}

void MainMenuHelper::describe(Schema<MainMenuHelper>& schema) { schema.add(MEMBERS(Helper, ShowHelper, HideHelper)); }

void ControlWording::describe(Schema<ControlWording>& schema) { schema.add(MEMBERS(keys, touch)); }

void ControlWording::choose() const {
    const bool by_touch = input().pressed_by_finger().value_or(device().kind() != platform::Kind::Desktop);
    if (keys->active() == by_touch) keys->set_active(!by_touch);
    if (touch->active() != by_touch) touch->set_active(by_touch);
}

void BrightnessMarks::describe(Schema<BrightnessMarks>& schema) { schema.add(MEMBERS(marks)); }

void BrightnessMarks::on_enable() {
    const int level = stored_brightness();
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
