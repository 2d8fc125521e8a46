/*
 * Moves objects that have no target, by steps scaled with the frame time or by setting their
 * places outright. The sway needs the ends that on_start measures, while the delayed routines
 * started there run beside on_update. The row of children is placed afresh in each frame from one
 * running distance, CurrentDist.
 */
#include "extras/motion/drifts.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"

namespace nw {
namespace {

// The phase is divided by Frequency, which is therefore kept at least this far from zero, on its
// own side.
constexpr float kLeastFrequency = 0.00001F;

}  // namespace

void Shuttle::describe(Schema<Shuttle>& schema) { schema.add(MEMBERS(speed, direction, min, max, units_Min, units)); }

// The start is the upper end: from 2, with a draw of 0.2, the object sways between 2 and 1.8,
// heading for 1.8 first.
void Shuttle::on_start() {
    max = along_axis();
    min = max - random_float(units_Min, units);
    direction = -axis_;
}

void Shuttle::sway(float forward_speed, float back_speed) {
    speed = direction == axis_ ? forward_speed : back_speed;
    object().translate(direction * speed * delta_time());
    // The direction is assigned, not negated, so an object that overshot an end and is still
    // beyond it in the next frame keeps heading back.
    if (along_axis() >= max) direction = -axis_;
    if (along_axis() <= min) direction = axis_;
}

void Auto_LeftRight_Obj::describe(Schema<Auto_LeftRight_Obj>& schema) {
    schema.inherit<Shuttle>();
    schema.add(MEMBERS(Left_Speed, Right_Speed));
}

void Auto_UpDown_Obj::describe(Schema<Auto_UpDown_Obj>& schema) {
    schema.inherit<Shuttle>();
    schema.add(MEMBERS(up_Speed, down_Speed));
}

void Auto_VelocityMove::describe(Schema<Auto_VelocityMove>& schema) {
    schema.add(MEMBERS(velocity_Min, velocity_Max, velocity_cal, DestroyTime_Cnt_Used, GO_Main, WaitingTime));
}

void Auto_VelocityMove::on_start() {
    velocity_cal = random_float(velocity_Min, velocity_Max);
    if (DestroyTime_Cnt_Used) start(Destroy_Wait());
}

Routine Auto_VelocityMove::Destroy_Wait() {
    co_await seconds(WaitingTime);
    if (GO_Main) GO_Main->destroy();
    GO_Main = {};
}

void Pim_Position::describe(Schema<Pim_Position>& schema) { schema.add(MEMBERS(Speed, tranX, tranY, tranZ)); }

void Pim_Scale::describe(Schema<Pim_Scale>& schema) { schema.add(MEMBERS(Speed, tranX, tranY, tranZ)); }

void Pim_Rotate::describe(Schema<Pim_Rotate>& schema) { schema.add(MEMBERS(Speed, RotX, RotY, RotZ, bottom)); }

void Pim_AutoMove_Wait::describe(Schema<Pim_AutoMove_Wait>& schema) {
    schema.inherit<Pim_AutoDestruct>();
    schema.add(MEMBERS(Speed, p_Speed, tranX, tranY, tranZ, b_Waiting, m_WaitingTime));
}

void Pim_AutoMove_Wait::on_start() {
    if (b_Waiting) start(Waiting_Wait());
}

Routine Pim_AutoMove_Wait::Waiting_Wait() {
    co_await seconds(m_WaitingTime);
    p_Speed = Speed;
}

void Pim_AutoMove_Wait::on_update() {
    object().translate(Vec3(tranX, tranY, tranZ) * p_Speed * delta_time());
    // This override replaces the base's on_update, so the base's share of the frame has to be
    // called here.
    Pim_AutoDestruct::on_update();
}

void SinusoidalMovinObjects::describe(Schema<SinusoidalMovinObjects>& schema) {
    schema.add(MEMBERS(ObjectList, Amplitude, Frequency, AngOffset, Speed, Separation, MovingDistance, CurrentDist));
}

void SinusoidalMovinObjects::on_start() {
    for (const auto& child : object().children()) ObjectList.emplace(ObjectList.begin(), child.get());
    on_update();
}

void SinusoidalMovinObjects::on_update() {
    if (std::abs(Frequency) < kLeastFrequency) Frequency = Frequency < 0 ? -kLeastFrequency : kLeastFrequency;
    const bool travels = MovingDistance != 0;
    float along = CurrentDist;
    for (const Ref<Object>& bead : ObjectList) {
        // The place wraps but the phase does not: with the defaults and a CurrentDist of 0.9, the
        // second bead has an along of 1.32, so x is 0.32 while the sine takes 1.32.
        const float x = travels ? std::fmod(along, MovingDistance) : along - CurrentDist;
        bead->set_local_position({x, Amplitude * std::sin((along + AngOffset) / Frequency), 0});
        along += Speed >= 0 ? Separation : -Separation;
    }
    CurrentDist = std::fmod(CurrentDist + Speed * delta_time(), travels ? MovingDistance : 2 * kPi);
}

}  // namespace nw
