#include "frontend/widget_scripts.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/ui/label.hpp"

namespace nw {

void GameObjControll::describe(Schema<GameObjControll>& schema) {
    schema.add(MEMBERS(SelectGameObject01, GameObjectShow, GameObjectHide));
}

void MainMenuHelper::describe(Schema<MainMenuHelper>& schema) { schema.add(MEMBERS(Helper, ShowHelper, HideHelper)); }

void ButtonPlayAnimation::describe(Schema<ButtonPlayAnimation>& schema) { schema.add(MEMBERS(button)); }

void ButtonPlayAnimation::play() { button->get<Animation>()->play(); }

void FloatingText::describe(Schema<FloatingText>& schema) { schema.add(MEMBERS(floatingText)); }

void FloatingText::SetText(std::string text, Color color) {
    floatingText->color = color;
    floatingText->text = std::move(text);
}

}  // namespace nw
