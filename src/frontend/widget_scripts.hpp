#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/widget.hpp"

namespace nw {

namespace ui {
class Label;
}

/// Shows and hides one object on request.
class GameObjControll : public Component {
public:
    Ref<Object> SelectGameObject01;

    static void describe(Schema<GameObjControll>& schema);

    void GameObjectShow() { SelectGameObject01->show(); }
    void GameObjectHide() { SelectGameObject01->hide(); }
};

/// The same for a piece of help, which starts hidden.
class MainMenuHelper : public Component {
public:
    Ref<Object> Helper;

    static void describe(Schema<MainMenuHelper>& schema);

    void ShowHelper() { Helper->show(); }
    void HideHelper() { Helper->hide(); }

private:
    void on_start() override { HideHelper(); }
};

/// Of two wordings of a text that names the controls, shows the one for how the player plays: `keys` for a keyboard
/// and mouse, `touch` for fingers on the screen. The last press decides; before any, a phone is played by touch and a
/// computer by keys.
class ControlWording : public Component {
public:
    Ref<Object> keys, touch;

    static void describe(Schema<ControlWording>& schema);

private:
    void on_enable() override { choose(); }
    void on_update() override { choose(); }

    void choose() const;
};

/// Hangs its widget at `anchor` and `at` while one of the interaction ray's views is open (a close-up, a note, a
/// thing examined, a monitor or a hiding place), so that a line that was up before lies clear of what the view shows,
/// and puts it back where the scene has it when the view closes.
class ClearOfViews : public Component {
public:
    ui::Anchor anchor{{0.5F, 0}};
    Vec2 at{0};

    static void describe(Schema<ClearOfViews>& schema);

private:
    void on_create() override;
    void on_enable() override { follow(); }
    void on_late_update() override { follow(); }

    void follow();

    Ref<ui::Widget> widget_;
    ui::Anchor home_anchor_;
    Vec2 home_at_{0};
    bool aside_ = false;
};

/// Names the keys that its label's text names by `{W}`, a letter key by its place on an American keyboard, as the
/// player's keyboard labels them, and names them again whenever the layout changes. Whatever writes the label, a
/// localiser or the scene, may write the placeholders; a text without them is left as it is.
class KeyNames : public Component {
public:
    static void describe(Schema<KeyNames>& schema);

private:
    void on_enable() override { name_keys(); }
    void on_late_update() override { name_keys(); }

    void name_keys();

    std::string placeholders_;  ///< The text as it was written.
    std::string named_;         ///< The same, with the keys named.
    int layout_ = -1;
};

/// Marks the stored brightness among a row of choices whenever the row is shown, so that a notice opens with the
/// current level marked. The marks are listed from the darkest level up.
class BrightnessMarks : public Component {
public:
    List<Ref<Object>> marks;

    static void describe(Schema<BrightnessMarks>& schema);

private:
    void on_enable() override;
};

/// Plays an animation whenever its object's widget is pressed or released.
class ButtonPlayAnimation : public Component, public ui::PointerHandler {
public:
    Ref<Object> button;  ///< Carries the animation.

    static void describe(Schema<ButtonPlayAnimation>& schema);

    void on_pointer_down(const ui::Pointer& /*pointer*/) override { play(); }
    void on_pointer_up(const ui::Pointer& /*pointer*/) override { play(); }

private:
    void play();
};

class FloatingText : public Component {
public:
    Ref<ui::Label> floatingText;

    static void describe(Schema<FloatingText>& schema);

    void SetText(std::string text, Color color);
};

}  // namespace nw
