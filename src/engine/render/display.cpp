#include "engine/render/display.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/frame_builder.hpp"
#include "engine/render/gl/memory.hpp"
#include "engine/render/gl/pipeline.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/rehearsal.hpp"

namespace nw {
namespace {

/// Of each frame, while a scene is being prepared.
constexpr std::chrono::milliseconds kPreparingTime{25};

/// What decides which shaders a scene is drawn with.
struct Staging {
    LightPlan lights;
    int texture_limit = quality().texture_limit;

    bool operator==(const Staging&) const = default;
};

/// A scene that is rehearsed before it takes over.
struct ComingScene {
    explicit ComingScene(const std::shared_ptr<Object>& scene)
        : holder(scene), staging{plan_lights({scene})}, rehearsal({scene}, staging.lights) {}

    std::weak_ptr<Object> holder;
    Staging staging;
    Rehearsal rehearsal;
};

}  // namespace

struct Display::Drawing {
    void rehearse(Rehearsal& rehearsal, gl::Deadline deadline) {
        if (!rehearsal.done()) rehearsal.mark_drawn(pipeline.rehearse(rehearsal.frame(), deadline));
    }

    /// At the first picture of each scene and quality, does whatever `prepare` has not done.
    void follow_scene() {
        if (graphics().cameras.empty() || (staged_for && staged_quality == quality())) return;
        const Staging wanted{plan_lights(root_objects())};
        const bool scene_changed = !staged_for;
        const bool prepared = scene_changed ? take_prepared(wanted) : staging == wanted;
        staged_for = graphics().cameras.front();
        staged_quality = quality();
        staging = wanted;
        if (prepared && !scene_changed) return;
        if (!prepared) {
            // A scene that was prepared began its count of programs with its rehearsal.
            if (scene_changed) pipeline.start_counting_programs();
            Rehearsal rehearsal(root_objects(), staging.lights);
            rehearse(rehearsal, gl::Deadline::max());
        }
        // What only the scene before needed goes with it.
        if (scene_changed) pipeline.drop_uncounted_programs();
        gl::return_freed_memory();
    }

    bool take_prepared(const Staging& wanted) {
        if (!coming || !coming->holder.expired()) return false;
        const auto arrived = std::exchange(coming, std::nullopt);
        return arrived->rehearsal.done() && arrived->staging == wanted;
    }

    FrameBuilder builder;
    gl::Pipeline pipeline;
    Ref<Camera> staged_for;  ///< A scene's cameras go with it, which tells when another has come.
    Quality staged_quality;
    Staging staging;
    std::optional<ComingScene> coming;
};

Display::Display(const Window::Options& options) : window_(options), drawing_(std::make_unique<Drawing>()) {}

Display::~Display() = default;

DrawStatistics Display::draw() {
    Overlay overlay(screen_size());
    graphics().paint(overlay);
    drawing_->follow_scene();
    if (overlay.hides_scene()) return drawing_->pipeline.draw({.size = graphics().screen_size}, overlay);
    return drawing_->pipeline.draw(drawing_->builder.build(drawing_->staging.lights), overlay);
}

bool Display::prepare(const std::shared_ptr<Object>& scene) {
    const gl::Deadline deadline = gl::Deadline::clock::now() + kPreparingTime;
    std::optional<ComingScene>& coming = drawing_->coming;
    // One at a time: a second scene on its way in pays at its first picture.
    if (coming && !coming->holder.expired() && coming->holder.lock() != scene) return true;
    if (!coming || coming->holder.expired()) {
        coming.emplace(scene);
        drawing_->pipeline.start_counting_programs();
    }
    drawing_->rehearse(coming->rehearsal, deadline);
    return coming->rehearsal.done();
}

void Display::finish() { drawing_->pipeline.finish(); }

Image Display::capture() { return drawing_->pipeline.read_pixels(graphics().screen_size); }

}  // namespace nw
