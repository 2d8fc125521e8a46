/*
 * Fills one reused frame from the global graphics state. Settings come first, then a view for each
 * camera that is not painted over, in order of depth, and last the screen effects found beside
 * those cameras. The views share one room map and one vertex array, so a skin posed for one view
 * can serve the next.
 */
#include "engine/render/frame_builder.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/camera_effects.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/rooms.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/render/view_builder.hpp"

namespace nw {
namespace {

// An upper bound on motion blur: an amount of 1 reaches the frame as 0.95.
constexpr float kLongestTrail = 0.95F;
constexpr double kTimeWrap = 1000;  ///< Keeps the time precise as a float.

RoomMap map_rooms() {
    std::vector<Aabb> rooms, portals;
    for (const Room* room : graphics().rooms) rooms.push_back(*room);
    for (const Portal* portal : graphics().portals) {
        if (portal->open()) portals.push_back(*portal);
    }
    return {std::move(rooms), portals};
}

/// In drawing order, without those that a later one paints over.
std::vector<Camera*> cameras_to_draw() {
    std::vector<Camera*> cameras = graphics().cameras;
    // The sort works on a copy and is stable, so cameras of equal depth keep their registered
    // order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const auto last_clearing =
        std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return camera->clears; });
    // The base of a reverse iterator is one past its element, so the clearing camera itself stays.
    // Of three cameras where the first two clear, the second and third remain.
    if (last_clearing != cameras.rend()) cameras.erase(cameras.begin(), last_clearing.base() - 1);
    return cameras;
}

template <class Effect>
const Effect* running_effect(const std::vector<Camera*>& cameras) {
    // The first camera in drawing order with a running effect decides; later ones are not blended
    // in.
    for (const Camera* camera : cameras) {
        if (const auto effect = camera->sibling<Effect>(); effect && effect->running()) return effect.get();
    }
    return nullptr;
}

ScreenEffects effects_of(const std::vector<Camera*>& cameras) {
    ScreenEffects effects;
    if (const auto* bloom = running_effect<BloomEffect>(cameras)) {
        effects.bloom = bloom->intensity;
        effects.bloom_threshold = bloom->threshold;
    }
    if (const auto* glitch = running_effect<GlitchEffect>(cameras)) effects.glitch = glitch->intensity;
    if (const auto* blur = running_effect<MotionBlur>(cameras))
        effects.motion_blur = std::min(blur->amount, kLongestTrail);
    return effects;
}

void take_settings(Frame& frame) {
    const auto& lightings = graphics().lightings;
    frame.size = graphics().screen_size;
    // After 1000.25 seconds this is 0.25, so it jumps back once in every 1000 seconds.
    frame.time = static_cast<float>(std::fmod(game_time().unscaled_now, kTimeWrap));
    frame.quality = quality();
    // The first lighting counts, and the assignments copy just its atmosphere and its film look.
    // Without one, defaults apply.
    frame.atmosphere = lightings.empty() ? Atmosphere() : *lightings.front();
    frame.look = lightings.empty() ? FilmLook() : *lightings.front();
}

}  // namespace

const Frame& FrameBuilder::build(const LightPlan& plan) {
    take_settings(frame_);
    frame_.views.clear();
    frame_.vertices.clear();
    const std::vector<Camera*> cameras = cameras_to_draw();
    // For a frame without views, `Pipeline::draw` reads nothing but the size, which is already
    // set.
    if (cameras.empty()) return frame_;

    FrameVertices vertices(frame_.vertices);
    const RoomMap rooms = map_rooms();
    for (const Camera* camera : cameras) {
        frame_.views.push_back(build_view(*camera, rooms, vertices, plan));
    }
    // Nothing lies beneath the first view, so it must have a background. Later views may lack one
    // and draw over the earlier.
    if (!frame_.views.front().background) frame_.views.front().background = kBlack;
    frame_.effects = effects_of(cameras);
    return frame_;
}

}  // namespace nw
