#pragma once

#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"

namespace nw::ui {

/// An image that is pressed. Without a texture it is a plain plate. Its looks apply to its children too.
class Button : public Image, public PointerHandler {
public:
    bool interactable = true;
    List<Key> keys;  ///< Each clicks it, whenever a finger at its middle could.
    Event on_click;
    Event on_press;
    Event on_release;
    Event on_hover;
    Sound sound;                   ///< Of a click.
    Asset<Texture> hover_texture;  ///< Fades in over `texture` under the mouse or a finger.
    Color pressed_tint{0.72F, 0.66F, 0.62F, 1};
    Color disabled_tint{0.6F, 0.6F, 0.6F, 0.55F};
    float pressed_scale = 0.95F;
    float hover_scale = 1.03F;

    static void describe(Schema<Button>& schema);

    bool pressed() const { return fingers_ > 0; }

    void on_pointer_down(const Pointer& pointer) override;
    void on_pointer_up(const Pointer& pointer) override;
    void on_pointer_click(const Pointer& pointer) override;
    void on_pointer_hover(bool over) override;

private:
    void on_update() override;
    void on_enable() override;
    void on_disable() override;
    void arrange(Setting& setting) override;
    void paint(Painter& painter, const Rect& area) override;

    bool key_struck();
    void click();

    std::uint64_t shown_frame_ = 0;
    int fingers_ = 0;
    bool press_counts_ = false;  ///< It was interactable when the finger came down.
    bool hovered_ = false;
    float press_look_ = 0;
    float hover_look_ = 0;
};

/// Hands buttons' sounds to the game, which knows the player's sound options. Until then they play as they are.
void set_click_player(std::function<void(const Sound&)> play);

/// Tells code of the touches on its object's widget, which it leaves looking as it does.
class PointerListener : public Component, public PointerHandler {
public:
    Signal<Object&> clicked;
    Signal<Object&, bool> hovered;

    void on_pointer_click(const Pointer&) override { clicked.emit(object()); }
    void on_pointer_hover(bool over) override { hovered.emit(object(), over); }
};

}  // namespace nw::ui
