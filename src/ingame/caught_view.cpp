#include "ingame/caught_view.hpp"

#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/schema.hpp"
#include "engine/core/time.hpp"
#include "ingame/chaser.hpp"
#include "ingame/health_manager.hpp"
#include "ingame/zel_data_manager.hpp"
#include "kits/first_person/view_rig.hpp"

namespace nw {
namespace {

constexpr float kFollowRate = 3;          ///< How quickly the view keeps up with her as she moves, per second.
constexpr float kLevelBelowFace = 0.05F;  ///< The eye ends a little below her face, which looks down at the player.
constexpr float kDeepestSink = 0.45F;

float ease(float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// Brings an angle in degrees to within half a turn of zero.
float wrapped(float degrees) { return std::remainder(degrees, 360.0F); }

}  // namespace

void CaughtView::describe(Schema<CaughtView>& schema) { schema.add(MEMBERS(turnTime, reach, faceHeight)); }

void CaughtView::on_start() {
    rig_ = sibling<ViewRig>();
    rest_ = object().local_position();
    health_ = object().get_in_parents<Tavo_HealthManager>();
    state_ = ZelDataManager::find();
}

void CaughtView::on_update() {
    const bool dying = state_->b_GameOver && health_->health < 1;
    if (!dying) {
        head_ = {};
        held_ = 0;
        looked_ = false;
        return;
    }
    if (!std::exchange(looked_, true)) {
        const Ref<Object> girl = catcher();
        head_ = girl ? girl->find_below("neck/head") : Ref<Object>();
    }
    held_ += delta_time();
    if (head_) face(*head_);
}

Ref<Object> CaughtView::catcher() const {
    const Ref<Grel_Enemy> girl = find_component<Grel_Enemy>();
    if (!girl) return {};
    const float apart = glm::distance(girl->object().position(), object().parent()->position());
    return apart <= girl->attackRange + reach ? &girl->object() : Ref<Object>();
}

// The holder's turn is added before the camera's own pitch, so it makes up the difference to her face.
void CaughtView::face(const Object& head) {
    const Object& body = *object().parent();
    const Object& camera = *object().find_child("Camera");
    const Vec3 face = head.position() + Vec3(0, faceHeight, 0);
    face_ = held_ <= delta_time() ? face : face_ + (face - face_) * std::min(1.0F, kFollowRate * delta_time());
    const float share = ease(held_ / turnTime);
    // From where the eye rests, not from where this frame's sway has put it.
    const Vec3 rest = body.position() + body.rotation() * rest_;
    const float sink = std::clamp(rest.y - face_.y - kLevelBelowFace, 0.0F, kDeepestSink) * share;
    const Vec3 eye = rest - Vec3(0, sink, 0);
    const Vec3 toward = glm::normalize(glm::inverse(body.rotation()) * (face_ - eye));
    const Vec2 aim(glm::degrees(std::asin(-toward.y)) - camera.local_euler().x,
                   glm::degrees(std::atan2(toward.x, toward.z)));
    rig_->sway({0, -sink, 0}, Vec3(wrapped(aim.x), wrapped(aim.y), 0) * share);
}

}  // namespace nw
