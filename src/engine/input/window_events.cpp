/*
 * Turns SDL's event queue into keys, text, fingers and mouse motion for `Input`, and into flags
 * that the owner reads or takes afterwards. A poll stores the window's size first, then settles
 * the pointer, then drains the queue, because the handlers convert positions with that size and
 * choose by the capture state. While the pointer is free, the left mouse button acts as a finger
 * from its press to its release. Positions reach `Input` with y counted up from the bottom, while
 * SDL counts it down from the top.
 */
#include "engine/input/window_events.hpp"

#include <SDL_events.h>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace nw {
namespace {

// Relies on the letters, the digits and the function keys each standing in an unbroken run in
// `Key`: two steps after `Key::A` is `Key::C`.
Key after(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// Goes by the key's place and not by what it prints, so a binding stays under the same finger on
// every layout. SDL puts 0 after 9 while `Key` puts it before 1, so 0 needs a case of its own.
Key key_of(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return after(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_AC_BACK:
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

Key key_of_button(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

// SDL gives a touch as fractions of the window from its top left corner. In a window of 800 by
// 600, (0.25, 0.25) becomes (200, 450).
FingerEvent finger_of(const SDL_TouchFingerEvent& event, Vec2 window_size) {
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // The masked id is at least 0, so adding 1 keeps a touch from ever sharing the number of the
    // mouse's finger.
    return {kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFF), phase,
            Vec2(event.x, 1 - event.y) * window_size};
}

/// A letter as the keyboard prints it on its key. Latin letters come in capitals already; other alphabets' small
/// letters are taken to their capitals where that is a fixed step.
SDL_Keycode capital_of(SDL_Keycode key) {
    const auto within = [key](SDL_Keycode first, SDL_Keycode last) { return key >= first && key <= last; };
    constexpr SDL_Keycode kSmallToCapital = 0x20;
    constexpr SDL_Keycode kCyrillicSmallIeGrave = 0x450;  // ѐ to џ lie 0x50 above Ѐ to Џ
    constexpr SDL_Keycode kCyrillicOldStep = 0x50;
    // The same step would turn ÷ (0xF7) into × (0xD7).
    if (within(0xE0, 0xFE) && key != 0xF7) return key - kSmallToCapital;     // à to þ, but not ÷
    // ς has no capital at that distance: 0x3A2 is unassigned.
    if (within(0x3B1, 0x3C9) && key != 0x3C2) return key - kSmallToCapital;  // α to ω, but not the final ς
    if (within(0x430, 0x44F)) return key - kSmallToCapital;                  // а to я
    if (within(kCyrillicSmallIeGrave, 0x45F)) return key - kCyrillicOldStep;
    return key;
}

}  // namespace

WindowEvents::WindowEvents(Input& input) : input_(input) { read_layout(); }

// Asks SDL what the layout prints at each letter's place. On a French keyboard the key at A's
// place prints Q, so `Key::A` is labelled Q. A place without a name is left out of the list.
void WindowEvents::read_layout() {
    std::vector<std::pair<Key, std::string>> labels;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const auto code = static_cast<SDL_Scancode>(SDL_SCANCODE_A + letter);
        // Copied into a string at once, as SDL may reuse the buffer for the next name.
        std::string label = SDL_GetKeyName(capital_of(SDL_GetKeyFromScancode(code)));
        if (!label.empty()) labels.emplace_back(after(Key::A, letter), std::move(label));
    }
    const int changes = input_.layout_changes();
    input_.set_key_labels(labels);
    // Logs the first time, while the count is still 0, and after that only when the new labels
    // have moved the count.
    if (changes != 0 && changes == input_.layout_changes()) return;
    std::string listed;
    for (int letter = 0; letter < kLetterCount; ++letter) {
        listed += (letter == 0 ? "" : " ") + input_.key_label(after(Key::A, letter));
    }
    log::info("keys labelled {}", listed);
}

void WindowEvents::poll(Vec2 window_size, float patience) {
    window_size_ = window_size;
    update_pointer();
    // A null event leaves whatever arrives in the queue for the loop below. A patience of 0.25
    // waits at most 250 milliseconds.
    if (patience > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience * 1000));
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

// Runs once a poll, so a change of focus or the end of a drag takes effect on the pointer at the
// next poll.
void WindowEvents::update_pointer() {
    // Capturing in the middle of a drag would leave that finger without a position.
    const bool capture = input_.pointer_captured() && !in_background() && !mouse_is_finger_;
    // Stores the new state while comparing the old one, so that SDL is called only on a change.
    if (std::exchange(captured_, capture) != capture) {
        SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
        log::debug("pointer {}", capture ? "captured" : "freed");
    }
    // In the background the cursor shows whatever the game wishes, since the user is busy
    // elsewhere.
    SDL_ShowCursor(input_.pointer_visible() || in_background() ? SDL_ENABLE : SDL_DISABLE);
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit_requested_ = true; break;
        case SDL_WINDOWEVENT: handle_window(event); break;
        case SDL_KEYMAPCHANGED: read_layout(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle_key(event); break;
        case SDL_TEXTINPUT: input_.push(TextEvent{event.text.text}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle_mouse_button(event); break;
        case SDL_MOUSEMOTION: handle_mouse_motion(event); break;
        // The wheel carries neither a position nor a movement, only its turn.
        case SDL_MOUSEWHEEL: input_.push(MouseEvent{std::nullopt, {}, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: input_.push(finger_of(event.tfinger, window_size_)); break;
        default: break;
    }
}

void WindowEvents::handle_window(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: minimized_ = false; break;
        default: break;
    }
    // The release may never reach a window in the background. A flag left set would keep
    // `update_pointer` from capturing again.
    if (in_background()) mouse_is_finger_ = false;
}

void WindowEvents::handle_key(const SDL_Event& event) {
    const KeyEvent key{key_of(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
    // A held key sends repeats, which must not flip the window back and forth. They are still
    // pushed as key events below.
    if (key.key == Key::F11 && key.down && !event.key.repeat) fullscreen_toggle_ = true;
    input_.push(key);
}

void WindowEvents::handle_mouse_button(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID) return;  // A real finger, which has events of its own.
    const bool down = button.state == SDL_PRESSED;
    // A press goes by whether the pointer is captured now, a release by how its press was taken.
    // So a drag ends as a finger, and a press made under capture ends as `Key::MouseLeft`, even if
    // the capture has changed in between.
    if (button.button == SDL_BUTTON_LEFT && (down ? !captured_ : mouse_is_finger_)) {
        mouse_is_finger_ = down;
        input_.push(
            FingerEvent{kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, from_window(button.x, button.y)});
    } else {
        input_.push(KeyEvent{key_of_button(button.button), down});
    }
}

void WindowEvents::handle_mouse_motion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = from_window(motion.x, motion.y);
    // Under capture only the movement means anything, so no position is sent. A drag sends this
    // event and the finger's as well.
    input_.push(MouseEvent{captured_ ? std::nullopt : std::optional(position), {motion.xrel, -motion.yrel}});
    if (mouse_is_finger_) input_.push(FingerEvent{kMouseFinger, TouchPhase::Moved, position});
}

// Rows are counted from 0, hence the 1: in a window 600 high, row 0 becomes 599 and row 599
// becomes 0.
Vec2 WindowEvents::from_window(int x, int y) const { return {x, window_size_.y - 1 - static_cast<float>(y)}; }

}  // namespace nw
