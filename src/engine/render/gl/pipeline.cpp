/*
 * Runs the passes in order: the scene, then post-processing on its result, then the overlay on
 * top.
 */
#include "engine/render/gl/pipeline.hpp"

#include <algorithm>

namespace nw::gl {
namespace {

// Binds the window's own framebuffer as well, since the overlay is drawn next into whatever is
// bound.
void clear_window(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

DrawStatistics Pipeline::draw(const Frame& frame, const Overlay& overlay) {
    statistics_ = {};
    uploads_.drop_unused();
    if (frame.views.empty()) {
        clear_window(frame.size);
    } else {
        post_.draw(frame, scene_.draw(frame));
    }
    overlay_.draw(overlay);
    return statistics_;
}

std::size_t Pipeline::rehearse(const Frame& frame, Deadline deadline) {
    uploads_.drop_unused();
    return scene_.rehearse(frame, deadline);
}

void Pipeline::finish() { glFinish(); }

Image Pipeline::read_pixels(glm::ivec2 size) {
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, so rows are swapped in pairs. Of five rows, the third
    // stays in place.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + size.x, &image.at(0, size.y - 1 - y));
    }
    // Blending leaves arbitrary alpha behind, so the picture is made opaque.
    for (Pixel& pixel : image.pixels) pixel.a = UINT8_MAX;
    return image;
}

}  // namespace nw::gl
