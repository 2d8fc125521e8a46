#pragma once

#include "extras/effects/destroyers.hpp"

/// Things that move by themselves, steadily.
namespace nw {

/// The base of the two that sway between where they start and a point a random way back along one world axis.
class Shuttle : public Component {
public:
    float speed = 0;  ///< This frame's, forward or back.
    Vec3 direction{0};
    float min = 0, max = 0;                 ///< The two ends, along the axis.
    float units_Min = 0.15F, units = 0.3F;  ///< The range that the way is drawn from.

    static void describe(Schema<Shuttle>& schema);

protected:
    explicit Shuttle(Vec3 axis) : axis_(axis) {}

    void sway(float forward_speed, float back_speed);

private:
    void on_start() override;
    float along_axis() const { return glm::dot(object().position(), axis_); }

    Vec3 axis_;
};

class Auto_LeftRight_Obj : public Shuttle {
public:
    float Left_Speed = 0.5F, Right_Speed = 0.5F;

    Auto_LeftRight_Obj() : Shuttle(kRight) {}
    static void describe(Schema<Auto_LeftRight_Obj>& schema);

private:
    void on_update() override { sway(Right_Speed, Left_Speed); }
};

class Auto_UpDown_Obj : public Shuttle {
public:
    float up_Speed = 0.5F, down_Speed = 0.5F;

    Auto_UpDown_Obj() : Shuttle(kUp) {}
    static void describe(Schema<Auto_UpDown_Obj>& schema);

private:
    void on_update() override { sway(up_Speed, down_Speed); }
};

/// Drifts along the world's x axis at a random speed, and removes `GO_Main` after a while.
class Auto_VelocityMove : public Component {
public:
    float velocity_Min = 2, velocity_Max = 4;
    float velocity_cal = 2;
    bool DestroyTime_Cnt_Used = true;
    Ref<Object> GO_Main;
    float WaitingTime = 2;

    static void describe(Schema<Auto_VelocityMove>& schema);

private:
    void on_start() override;
    void on_update() override { object().translate(kRight * velocity_cal * delta_time(), Space::World); }
    Routine Destroy_Wait();
};

/// Along its own axes.
class Pim_Position : public Component {
public:
    float Speed = 5;
    float tranX = 0, tranY = 0, tranZ = 1;

    static void describe(Schema<Pim_Position>& schema);

private:
    void on_update() override { object().translate(Vec3(tranX, tranY, tranZ) * Speed * delta_time()); }
};

/// Grows by so much in every frame, whatever `Speed` says.
class Pim_Scale : public Component {
public:
    float Speed = 5;
    float tranX = 1, tranY = 0, tranZ = 0;

    static void describe(Schema<Pim_Scale>& schema);

private:
    void on_update() override { object().set_local_scale(object().local_scale() + Vec3(tranX, tranY, tranZ)); }
};

/// About the world's axes.
class Pim_Rotate : public Component {
public:
    float Speed = 10;
    float RotX = 1, RotY = 0, RotZ = 0;
    float bottom = 0;  ///< Its height at the start. Nothing reads it.

    static void describe(Schema<Pim_Rotate>& schema);

private:
    void on_start() override { bottom = object().position().y; }
    void on_update() override { object().rotate(Vec3(RotX, RotY, RotZ) * Speed * delta_time(), Space::World); }
};

/// With `b_Waiting`, sets off along its own axes after a wait. Its time to live runs from the first frame.
class Pim_AutoMove_Wait : public Pim_AutoDestruct {
public:
    float Speed = 0;
    float p_Speed = 0;  ///< The speed in use: 0 until the wait is over.
    float tranX = 0, tranY = 0, tranZ = 1;
    bool b_Waiting = false;
    float m_WaitingTime = 10;

    static void describe(Schema<Pim_AutoMove_Wait>& schema);

private:
    void on_start() override;
    void on_update() override;
    Routine Waiting_Wait();
};

/// Runs a sine wave through the row of its children.
class SinusoidalMovinObjects : public Component {
public:
    List<Ref<Object>> ObjectList;  ///< Its children, from the last to the first, from its start.
    float Amplitude = 1;
    float Frequency = 1;  ///< It divides the phase: more makes a longer wave.
    float AngOffset = 0;
    float Speed = 2;
    float Separation = 0.42F;
    float MovingDistance =
        1;  ///< The children travel along x and wrap at this distance; with 0 they keep their places.
    float CurrentDist = 0;

    static void describe(Schema<SinusoidalMovinObjects>& schema);

private:
    void on_start() override;
    void on_update() override;
};

/// Marks an object, and does nothing.
class AutoMove_Trigger : public Component {};

}  // namespace nw
