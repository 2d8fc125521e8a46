#include "frontend/widget_scripts.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/ui/label.hpp"
#include "frontend/stored_values.hpp"

namespace nw {

void GameObjControll::describe(Schema<GameObjControll>& schema) {
    schema.add(MEMBERS(SelectGameObject01, GameObjectShow, GameObjectHide));
}

void MainMenuHelper::describe(Schema<MainMenuHelper>& schema) { schema.add(MEMBERS(Helper, ShowHelper, HideHelper)); }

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
