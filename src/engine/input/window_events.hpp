#pragma once

#include <utility>

#include "engine/core/math.hpp"

union SDL_Event;

namespace nw {

class Input;

/// Carries the open window's events into `Input`, and the game's wishes for the pointer back.
class WindowEvents {
public:
    /// Once the window is open. Takes the labels of the keyboard's layout now, and again whenever it changes.
    explicit WindowEvents(Input& input);

    /// Handles what has arrived; with none, waits up to `patience` seconds for something.
    void poll(Vec2 window_size, float patience = 0);

    /// The window has lost the focus or is minimised.
    bool in_background() const { return !focused_ || minimized_; }
    /// The window was closed, or the process was asked to end (SIGINT, SIGTERM).
    bool quit_requested() const { return quit_requested_; }
    /// Whether the window has asked to be painted again since the last call.
    bool take_exposed() { return std::exchange(exposed_, false); }
    /// Whether F11 has been pressed since the last call.
    bool take_fullscreen_toggle() { return std::exchange(fullscreen_toggle_, false); }

private:
    void read_layout();
    void update_pointer();
    void handle(const SDL_Event& event);
    void handle_window(const SDL_Event& event);
    void handle_key(const SDL_Event& event);
    void handle_mouse_button(const SDL_Event& event);
    void handle_mouse_motion(const SDL_Event& event);
    Vec2 from_window(int x, int y) const;

    Input& input_;
    Vec2 window_size_{1};
    bool focused_ = true;
    bool minimized_ = false;
    bool quit_requested_ = false;
    bool exposed_ = false;
    bool fullscreen_toggle_ = false;
    bool captured_ = false;
    bool mouse_is_finger_ = false;  ///< The left button went down while the pointer was free.
};

}  // namespace nw
