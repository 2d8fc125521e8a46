#include "engine/render/display.hpp"

#include "engine/render/frame_builder.hpp"
#include "engine/render/gl/pipeline.hpp"
#include "engine/render/graphics.hpp"

namespace nw {

struct Display::Drawing {
    FrameBuilder builder;
    gl::Pipeline pipeline;
};

Display::Display(const Window::Options& options) : window_(options), drawing_(std::make_unique<Drawing>()) {}

Display::~Display() = default;

DrawStatistics Display::draw() {
    Overlay overlay(screen_size());
    graphics().paint(overlay);
    return drawing_->pipeline.draw(drawing_->builder.build(), overlay);
}

void Display::finish() { drawing_->pipeline.finish(); }

Image Display::capture() { return drawing_->pipeline.read_pixels(graphics().screen_size); }

}  // namespace nw
