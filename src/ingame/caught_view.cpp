#include "ingame/caught_view.hpp"

#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/animation/animation.hpp"
#include "engine/core/schema.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "ingame/chaser.hpp"
#include "ingame/health_manager.hpp"
#include "ingame/zel_data_manager.hpp"
#include "kits/first_person/view_rig.hpp"

namespace nw {
namespace {

constexpr std::string_view kHead = "hips/spine/chest/neck/head";
constexpr float kFollowRate = 25;  ///< How quickly the view keeps up with her as she moves, per second.
// Her lunge is made for a face 1.2 m ahead of her feet and 1.6 m above them. She coils until 0.28 s into it, and is at
// that face, screaming, at 0.5 s.
constexpr std::string_view kLunge = "Lunge";
constexpr float kLungeAhead = 1.2F;
constexpr float kLungeEye = 1.6F;
constexpr float kLungeBegins = 0.14F;  ///< Half coiled: she is at the player's face a third of a second after the blow.
constexpr float kLungeArrives = 0.5F;
constexpr float kCloseIn = 0.14F;  ///< Seconds for her double to come from where she struck to where she lunges from.
/// Once she is there, her scream's tremble is slowed to last until the screen is black.
constexpr float kTrembleSpeed = 0.35F;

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
        take_double_back();
        head_ = {};
        held_ = 0;
        looked_ = false;
        return;
    }
    if (!std::exchange(looked_, true)) {
        const Ref<Object> girl = catcher();
        if (girl) send_double(*girl);
        const Ref<Object> shown = double_ ? double_ : girl;
        head_ = shown ? shown->find_child(kHead) : Ref<Object>();
    }
    held_ += delta_time();
    if (double_) place_double();
    if (head_) face(*head_);
}

Ref<Object> CaughtView::catcher() const {
    const Ref<Grel_Enemy> girl = find_component<Grel_Enemy>();
    if (!girl) return {};
    const float apart = glm::distance(girl->object().position(), object().parent()->position());
    return apart <= girl->attackRange + reach ? &girl->object() : Ref<Object>();
}

void CaughtView::send_double(Object& girl) {
    const Ref<Object> double_of_her = girl.find_child("Double");
    if (!double_of_her) return;
    Object& body = *object().parent();
    for (const Ref<Renderer>& renderer : girl.get_all_in_children<Renderer>()) {
        if (!renderer->enabled()) continue;
        renderer->set_enabled(false);
        hidden_.push_back(renderer);
    }
    struck_from_ = body.point_to_local(girl.position());
    double_of_her->set_parent(&body, Keep::Local);
    girl_ = &girl;
    double_ = double_of_her;
    double_->show();
    if (const Ref<Animation> moves = double_->get<Animation>()) {
        moves->play(kLunge);
        moves->state(kLunge).time = kLungeBegins;
        moves->state(kLunge).speed = 1;
    }
}

void CaughtView::take_double_back() {
    for (const Ref<Renderer>& renderer : hidden_) {
        if (renderer) renderer->set_enabled(true);
    }
    hidden_.clear();
    if (!double_) return;
    double_->hide();
    if (girl_) double_->set_parent(girl_, Keep::Local);
    double_ = {};
    girl_ = {};
}

// In the player's space, which stands still while they die: she comes on along the floor to where her lunge begins,
// always facing them.
void CaughtView::place_double() {
    const Vec3 eye = rest_;
    Vec3 away(struck_from_.x - eye.x, 0, struck_from_.z - eye.z);
    const float apart = glm::length(away);
    away = apart > 0.01F ? away / apart : kForward;
    const float ahead = apart + (kLungeAhead - apart) * ease(held_ / kCloseIn);
    double_->set_local_position(Vec3(eye.x, eye.y - kLungeEye, eye.z) + away * ahead);
    double_->set_local_rotation(look_rotation(-away));
    if (const Ref<Animation> moves = double_->get<Animation>()) {
        ClipState& lunge = moves->state(kLunge);
        if (lunge.time >= kLungeArrives) lunge.speed = kTrembleSpeed;
    }
}

// The holder's turn is added before the camera's own pitch, so it makes up the difference to her face.
void CaughtView::face(const Object& head) {
    const Object& body = *object().parent();
    const Object& camera = *object().find_child("Camera");
    const Vec3 face = head.position() + Vec3(0, faceHeight, 0);
    face_ = held_ <= delta_time() ? face : face_ + (face - face_) * std::min(1.0F, kFollowRate * delta_time());
    const float share = ease(held_ / turnTime);
    // From where the eye rests, not from where this frame's sway has put it.
    const Vec3 eye = body.position() + body.rotation() * rest_;
    const Vec3 toward = glm::normalize(glm::inverse(body.rotation()) * (face_ - eye));
    const Vec2 aim(glm::degrees(std::asin(-toward.y)) - camera.local_euler().x,
                   glm::degrees(std::atan2(toward.x, toward.z)));
    rig_->sway(Vec3(0), Vec3(wrapped(aim.x), wrapped(aim.y), 0) * share);
}

}  // namespace nw
