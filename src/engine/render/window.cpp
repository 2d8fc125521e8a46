/*
 * Opens an SDL window with an OpenGL ES 3.0 context and passes size, state and swaps on to SDL.
 * The constructor starts video, creates the window and then the context, each of which needs the
 * one before. Whatever it has reached is kept in Handles, which undoes it in reverse, also when a
 * later step throws.
 */
#include "engine/render/window.hpp"

#include <stdexcept>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/render/gl/memory.hpp"

namespace nw {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void request_gl_es_3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene is drawn into a target of its own.
}

[[noreturn]] void fail(std::string_view reason) {
    throw std::runtime_error(
        fmt::format("Cannot open a window: the game needs a display with OpenGL ES 3.0 ({})", reason));
}

}  // namespace

// As a complete member it is destroyed even if the Window constructor throws, when ~Window itself
// does not run. The checks skip what was never made.
struct Window::Handles {
    bool video_started = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const Options& options) : handles_(std::make_unique<Handles>()) {
    gl::keep_freed_memory();
    if (options.offscreen) {
        // The override priority makes this hold even where the environment variable names another
        // driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody reads the quit event that a signal would become.
    }
    handles_->video_started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!handles_->video_started) fail(SDL_GetError());
    // Without a display SDL falls back to drawing unseen, unless that was asked for.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        fail("no display was found");
    }

    request_gl_es_3();
    handles_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!handles_->window) fail(SDL_GetError());
    handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context) fail(SDL_GetError());

    // Acts on the current context, so it must follow the creation of the context, which makes it
    // current. With 0, swaps do not wait for the display.
    SDL_GL_SetSwapInterval(0);
    if (!options.offscreen) SDL_SetWindowMinimumSize(handles_->window, kSmallestSize.x, kSmallestSize.y);
    if (options.fullscreen) set_fullscreen(true);
}

// Defined here because the unique_ptr can delete Handles only where that type is complete.
Window::~Window() = default;

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handles_->window, &size.x, &size.y);
    // Never zero, so that callers can divide by it or make a target of that size.
    return glm::max(size, 1);
}

bool Window::minimized() const { return SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_MINIMIZED; }

// The flag for desktop fullscreen contains this bit, so the test also finds the mode that
// set_fullscreen sets.
bool Window::fullscreen() const { return SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_FULLSCREEN; }

void Window::set_fullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(handles_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::swap() { SDL_GL_SwapWindow(handles_->window); }

}  // namespace nw
