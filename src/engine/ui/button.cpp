#include "engine/ui/button.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/core/system.hpp"
#include "engine/ui/painter.hpp"

namespace nw::ui {
namespace {

constexpr float kPressTime = 0.05F;
constexpr float kHoverTime = 0.12F;
constexpr Color kPlate{0.03F, 0.06F, 0.06F, 0.85F};
constexpr Color kPlateEdge{0.55F, 0.58F, 0.52F, 0.8F};
constexpr Color kHoveredPlateEdge{0.75F, 0.12F, 0.1F, 1};
constexpr float kPlateEdgeWidth = 2;

/// Its own source lasts across scenes, since a click often hides its button or ends the scene.
class ClickPlayer : public System {
public:
    std::function<void(const Sound&)> play = [this](const Sound& sound) { source().play_one_shot(sound); };

private:
    AudioSource& source() {
        if (!source_) {
            source_ = &spawn("ButtonSounds").add<AudioSource>();
            source_->object().keep_across_scenes();
        }
        return *source_;
    }

    Ref<AudioSource> source_;
};

}  // namespace

void set_click_player(std::function<void(const Sound&)> play) { system_of<ClickPlayer>().play = std::move(play); }

void Button::describe(Schema<Button>& schema) {
    schema.inherit<Image>();
    schema.add(MEMBERS(interactable, keys, on_click, on_press, on_release, on_hover, sound));
    schema.add(MEMBERS(hover_texture, pressed_tint, disabled_tint, pressed_scale, hover_scale));
}

void Button::on_pointer_down(const Pointer& /*pointer*/) {
    if (fingers_++ > 0) return;
    press_counts_ = interactable;
    if (press_counts_) on_press.fire();
}

void Button::on_pointer_up(const Pointer& /*pointer*/) {
    if (--fingers_ == 0 && press_counts_) on_release.fire();
}

void Button::on_pointer_click(const Pointer& /*pointer*/) {
    if (!pressed() && press_counts_ && interactable) click();
}

void Button::click() {
    if (sound) guarded("sound", [this] { system_of<ClickPlayer>().play(sound); });
    log::debug("click on {}", object().path());
    on_click.fire();
}

void Button::on_pointer_hover(bool over) {
    hovered_ = over;
    if (over) log::debug("pointer over {}", object().path());
    if (over && interactable) on_hover.fire();
}

void Button::on_update() {
    const float delta = unscaled_delta_time();
    press_look_ = move_towards(press_look_, interactable && pressed() ? 1 : 0, delta / kPressTime);
    hover_look_ = move_towards(hover_look_, interactable && (hovered_ || pressed()) ? 1 : 0, delta / kHoverTime);
    if (interactable && key_struck()) click();
}

bool Button::key_struck() {
    // The key that opens a panel must not also click the button that closes it.
    if (game_time().frame == shown_frame_) return false;
    const bool struck = std::ranges::any_of(keys, [](Key key) { return input().went_down(key); });
    return struck && object_at(screen_rect().centre()) == &object();
}

void Button::on_enable() { shown_frame_ = game_time().frame; }

void Button::on_disable() { press_look_ = hover_look_ = 0; }

void Button::arrange(Setting& setting) {
    Widget::arrange(setting);
    setting.tint = tinted(setting.tint, interactable ? mix(kWhite, pressed_tint, press_look_) : disabled_tint);

    const float zoom = mix(mix(1.0F, hover_scale, hover_look_), pressed_scale, press_look_);
    const Vec2 centre = object().point_to_world({setting.frame.centre(), 0});
    setting.shift += centre * setting.zoom * (1 - zoom);
    setting.zoom *= zoom;
}

void Button::paint(Painter& painter, const Rect& area) {
    if (texture) {
        Image::paint(painter, area);
    } else if (!hover_texture) {
        const Color edge = mix(kPlateEdge, kHoveredPlateEdge, hover_look_);
        painter.rectangle({nullptr, tinted(kPlate, color)}, area);
        painter.sliced({nullptr, tinted(edge, color)}, area, area, Vec4(kPlateEdgeWidth), 1, true);
    }
    if (hover_texture)
        paint_with(painter, area, {hover_texture, color.with_alpha(color.a * hover_look_), fill, fill_amount});
}

}  // namespace nw::ui
