#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/system.hpp"
#include "engine/input/key.hpp"

/// Screen positions are pixels from the bottom left corner.
namespace nw {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

struct KeyEvent {
    Key key;
    bool down;
};
/// The free mouse's left button arrives as a finger, `kMouseFinger`. The first finger in turn moves the mouse and holds
/// that button.
constexpr int kMouseFinger = 0;
struct FingerEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
};
struct MouseEvent {
    std::optional<Vec2> position;  ///< None while the pointer is captured.
    Vec2 motion{0};
    float wheel = 0;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<KeyEvent, FingerEvent, MouseEvent, TextEvent>;

/// Touches, keys and the mouse as they stand in this frame. A press too short for a frame still lasts one.
class Input : public System {
public:
    /// What the game asks of the cursor.
    bool cursor_locked = false;
    bool cursor_visible = true;

    /// While it is set no key counts as going down, though keys are still held and released. For a cover over the whole
    /// screen, so that keys cannot reach the buttons that fingers cannot.
    bool presses_ignored = false;

    /// Sees each event as it arrives, even while the app is paused. One that it answers true to never reaches the game.
    std::function<bool(const InputEvent&)> intercept;

    /// Queues one kind of `InputEvent` for the next frame.
    template <class Event>
    void push(Event event) {
        if (!intercept || !intercept(event)) queue_.emplace_back(std::move(event));
    }

    /// A lifted finger is listed once more, as ended.
    const std::vector<Touch>& touches() const { return touches_; }

    bool went_down(Key key) const { return !presses_ignored && held(key) && changed_[index(key)]; }
    bool held(Key key) const { return held_[index(key)]; }
    bool went_up(Key key) const { return !held(key) && changed_[index(key)]; }
    bool any_went_down() const { return !presses_ignored && (held_ & changed_).any(); }
    /// UTF-8, typed since the last frame.
    const std::string& typed_text() const { return typed_; }
    /// Whether the last press was a finger on the screen, rather than a key, a mouse button or the mouse standing in
    /// for a finger; unset until the first. For the texts that name the controls.
    std::optional<bool> pressed_by_finger() const { return by_finger_; }

    Vec2 mouse_position() const { return mouse_position_; }
    Vec2 mouse_motion() const { return mouse_motion_; }
    float mouse_wheel() const { return mouse_wheel_; }

    /// "Horizontal" and "Vertical" ease between -1 and 1; "Mouse X", "Mouse Y" and "Mouse ScrollWheel" are this
    /// frame's movement; a button reads 0 or 1. An unknown name throws.
    float axis(std::string_view name) const;
    float raw_axis(std::string_view name) const;
    /// "Fire1", "Fire2", "Fire3", "Jump", or "Vertical" for the keys of that axis.
    bool button_went_down(std::string_view name) const;
    bool button_held(std::string_view name) const;

    /// What the player's keyboard bears on a letter key. Keys are read by their place and named for it on an American
    /// keyboard, so on a French one `Key::W` is the key labelled Z, and a text that names it must say "Z". Until a
    /// layout is set, each bears its American letter; a key other than a letter bears its name.
    std::string key_label(Key key) const;
    /// The labels of the player's layout, by the letter key; a letter that it leaves out bears its American letter.
    void set_key_labels(const std::vector<std::pair<Key, std::string>>& labels);
    /// Rises whenever the layout changes, so that what shows a label knows when to write it again.
    int layout_changes() const { return layout_changes_; }
    /// `text` with each placeholder of a letter key, `{W}`, replaced by that key's label. Braces that name no letter
    /// key stay as they are.
    std::string naming_keys(std::string_view text) const;

    /// Decides for this frame, over the cursor's settings, whether the mouse is captured for looking or is a visible
    /// finger. For the controls that let a keyboard and mouse play a touch game.
    void capture_pointer(bool captured) { capture_ = captured; }
    bool pointer_captured() const { return capture_.value_or(cursor_locked); }
    bool pointer_visible() const { return capture_ ? !*capture_ : cursor_visible; }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    void begin_frame() override;
    void on_app_pause(bool paused) override;
    /// Each is false when the event has to wait for the next frame.
    bool apply(const KeyEvent& event);
    bool apply(const FingerEvent& event);
    bool apply(const MouseEvent& event);
    bool apply(const TextEvent& event);
    void ease_axes();

    std::deque<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::optional<int> mouse_finger_;
    std::bitset<kKeyCount> held_;
    std::bitset<kKeyCount> changed_;
    std::string typed_;
    Vec2 mouse_position_{0};
    Vec2 mouse_motion_{0};
    Vec2 finger_motion_{0};  ///< Of the finger that moves the mouse.
    float mouse_wheel_ = 0;
    Vec2 eased_axes_{0};
    std::optional<bool> capture_;
    std::optional<bool> by_finger_;
    std::array<std::string, kLetterCount> letter_labels_;
    int layout_changes_ = 0;
};

inline Input& input() { return system_of<Input>(); }

}  // namespace nw
