#include "kits/horror/camera_shake.hpp"

#include <glm/trigonometric.hpp>

#include "engine/core/schema.hpp"
#include "kits/first_person/view_rig.hpp"

namespace nw {
namespace {

constexpr float kImperceptible = 0.005F;
/// Radians a second. They share no rhythm, and are slow enough to read as a shake at 30 frames a second.
constexpr Vec3 kFastRates{53, 41, 31};
constexpr Vec3 kSlowRates{19, 23, 13};

Vec3 tremor(float time) { return (glm::sin(kFastRates * time) + glm::sin(kSlowRates * time)) / 2.0F; }

}  // namespace

void Grel_CameraShake::describe(Schema<Grel_CameraShake>& schema) {
    schema.add(MEMBERS(degrees, distance, halfLife, Shake));
}

void Grel_CameraShake::on_start() { rig_ = object().get_in_children<ViewRig>(Hidden::Include); }

void Grel_CameraShake::on_update() {
    if (strength_ < kImperceptible) return;
    const Vec3 shake = tremor(elapsed_time()) * strength_;
    rig_->sway(Vec3(shake.y, shake.x, 0) * distance, shake * degrees);
    strength_ *= std::exp2(-delta_time() / halfLife);
}

}  // namespace nw
