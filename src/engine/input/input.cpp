/*
 * Turns queued events into the state of touches, keys and mouse for one frame. At the start of a
 * frame the one-frame state is cleared, events are applied from the front of the queue, and the
 * axes are eased last. An event that would hide an earlier change of the same key or finger is
 * refused; it then stays in front and holds back all behind it, so events keep their order. The
 * queries only read the state that this leaves.
 */
#include "engine/input/input.hpp"

#include <array>

#include <fmt/core.h>

#include "engine/core/fault.hpp"
#include "engine/core/time.hpp"

namespace nw {
namespace {

// Per second: a frame of 0.1 s moves an eased axis by 0.3, so going from 0 to 1 takes a third of a
// second.
constexpr float kAxisSpeed = 3;
constexpr float kMouseAxisScale = 0.1F;
constexpr std::array kEasedAxes{"Horizontal", "Vertical"};

// Slots that a row leaves out are value-initialised, and any_key skips those that are Key::None.
struct Button {
    std::string_view name;
    std::array<Key, 4> keys;
};

constexpr std::array kButtons{
    Button{"Fire1", {Key::LeftControl, Key::MouseLeft}},
    Button{"Fire2", {Key::LeftAlt, Key::MouseRight}},
    Button{"Fire3", {Key::LeftShift, Key::MouseMiddle}},
    Button{"Jump", {Key::Space}},
    Button{"Vertical", {Key::W, Key::UpArrow, Key::S, Key::DownArrow}},
};

// Takes the key test as a member pointer, so that one lookup serves both held and went_down. Keys
// are tested one by one: a second key of a button going down counts as a press even while the
// first is held.
bool any_key(const Input& input, std::string_view name, bool (Input::*test)(Key) const) {
    const auto* button = std::ranges::find(kButtons, name, &Button::name);
    if (button == kButtons.end()) throw Fault(fmt::format("unknown input '{}'", name));
    return std::ranges::any_of(button->keys, [&](Key key) { return key != Key::None && (input.*test)(key); });
}

}  // namespace

void Input::begin_frame() {
    changed_.reset();
    typed_.clear();
    mouse_motion_ = finger_motion_ = {};
    mouse_wheel_ = 0;
    capture_.reset();
    // Ended touches have been listed for their one frame. They must go before the queue is
    // applied, or a new touch with the same finger number would have to wait.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position, {}};

    // With a press and release of one key queued together, the press is applied and the release
    // refused. The next frame clears changed_ and takes the release, so the press is seen for one
    // frame.
    const auto apply_event = [this](const auto& event) { return apply(event); };
    while (!queue_.empty() && std::visit(apply_event, queue_.front())) queue_.pop_front();
    ease_axes();
}

// What is let go while the app is away is never reported, so everything is let go now.
void Input::on_app_pause(bool paused) {
    if (!paused) return;
    // Older events go first, so that a press still waiting cannot be applied ahead of the
    // releases. Those are only queued here and take effect in the next begin_frame.
    queue_.clear();
    for (const Touch& touch : touches_) push(FingerEvent{touch.finger, TouchPhase::Ended, touch.position});
    for (int key = 0; key < kKeyCount; ++key) push(KeyEvent{static_cast<Key>(key), false});
}

bool Input::apply(const KeyEvent& event) {
    // Repeats are used up here, before the check for a second change, so a repeated press neither
    // counts as new nor blocks the queue.
    if (event.key == Key::None || held(event.key) == event.down) return true;
    if (changed_[index(event.key)]) return false;
    held_[index(event.key)] = event.down;
    changed_[index(event.key)] = true;
    if (event.down) by_finger_ = false;
    return true;
}

bool Input::apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // Moves and ends of a finger that is not listed are dropped, such as those that arrive
        // after a pause has ended its touch.
        if (event.phase != TouchPhase::Began) return true;
        if (touches_.empty()) mouse_finger_ = event.finger;
        touches_.push_back({event.finger, TouchPhase::Began, event.position, {}});
        by_finger_ = event.finger != kMouseFinger;
    } else {
        // A finger that began in this frame keeps that phase until the next, and one that ended
        // must leave the list before its number can begin again.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        // Adds up, since several moves can land in one frame: from x 10 to 14 to 20 gives 10. It
        // needs the old position, so it comes before the update.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    if (mouse_finger_ == event.finger) {
        // A mouse that stands in for the finger has been moved there already, so it does not count twice.
        if (event.phase == TouchPhase::Moved) finger_motion_ += event.position - mouse_position_;
        // Set after the motion is measured against the old position.
        mouse_position_ = event.position;
        apply(KeyEvent{Key::MouseLeft, event.phase != TouchPhase::Ended});
    }
    return true;
}

bool Input::apply(const MouseEvent& event) {
    // A captured pointer sends no position, so the last one stays.
    mouse_position_ = event.position.value_or(mouse_position_);
    mouse_motion_ += event.motion;
    mouse_wheel_ += event.wheel;
    return true;
}

bool Input::apply(const TextEvent& event) {
    typed_ += event.text;
    return true;
}

void Input::ease_axes() {
    for (int i = 0; i < 2; ++i) {
        const float target = raw_axis(kEasedAxes.at(i));
        if (target * eased_axes_[i] < 0) eased_axes_[i] = 0;  // Turning round does not have to slow down first.
        eased_axes_[i] = move_towards(eased_axes_[i], target, kAxisSpeed * unscaled_delta_time());
    }
}

float Input::axis(std::string_view name) const {
    for (int i = 0; i < 2; ++i) {
        if (name == kEasedAxes.at(i)) return eased_axes_[i];
    }
    return raw_axis(name);
}

// Opposite keys cancel to 0, and two keys for the same direction still count as 1. Names not
// matched here are taken as buttons, where an unknown one throws.
float Input::raw_axis(std::string_view name) const {
    const auto either = [this](Key key, Key alternative) { return held(key) || held(alternative) ? 1.0F : 0.0F; };
    if (name == "Horizontal") return either(Key::D, Key::RightArrow) - either(Key::A, Key::LeftArrow);
    if (name == "Vertical") return either(Key::W, Key::UpArrow) - either(Key::S, Key::DownArrow);
    if (name == "Mouse X") return (mouse_motion_.x + finger_motion_.x) * kMouseAxisScale;
    if (name == "Mouse Y") return (mouse_motion_.y + finger_motion_.y) * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return mouse_wheel_ * kMouseAxisScale;
    return button_held(name) ? 1 : 0;
}

std::string Input::key_label(Key key) const {
    const auto letter = letter_index(key);
    if (!letter) return std::string(kEnumNames<Key>.at(static_cast<std::size_t>(key)));
    const std::string& label = letter_labels_.at(*letter);
    return label.empty() ? std::string(kEnumNames<Key>.at(static_cast<std::size_t>(key))) : label;
}

void Input::set_key_labels(const std::vector<std::pair<Key, std::string>>& labels) {
    // Starts out empty, so letters missing from the new layout lose their old labels and key_label
    // falls back to the key's name.
    std::array<std::string, kLetterCount> letters;
    for (const auto& [key, label] : labels) {
        if (const auto letter = letter_index(key)) letters.at(*letter) = label;
    }
    // Setting the same layout again does not raise the counter, which spares its users a needless
    // rewrite.
    if (letters == letter_labels_) return;
    letter_labels_ = std::move(letters);
    ++layout_changes_;
}

std::string Input::naming_keys(std::string_view text) const {
    std::string named;
    named.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        named += text.substr(at, open - at);
        if (open == std::string_view::npos) break;
        // A placeholder is exactly three characters, and the bounds check comes before both reads.
        // For anything else only the brace is copied and the search goes on right after it, so in
        // "{{W}" the second brace still opens a placeholder.
        const char letter = open + 2 < text.size() && text[open + 2] == '}' ? text[open + 1] : '\0';
        if (letter >= 'A' && letter <= 'Z') {
            // Relies on the letter keys standing in alphabetical order without gaps from Key::A.
            named += key_label(static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A')));
            at = open + 3;
        } else {
            named += '{';
            at = open + 1;
        }
    }
    return named;
}

bool Input::button_went_down(std::string_view name) const { return any_key(*this, name, &Input::went_down); }
bool Input::button_held(std::string_view name) const { return any_key(*this, name, &Input::held); }

}  // namespace nw
