#pragma once

#include <string>

#include "engine/core/component.hpp"

/// The platformer's trigger areas.
namespace nw {

class ParticleSystem;

/// Lies on top of a platform, and makes the hero and walking enemies solid only while they are in it.
class FieldTopFix : public Component {
    void on_trigger_enter_2d(Collider2D& other) override { set_solid(other, true); }
    void on_trigger_stay_2d(Collider2D& other) override { set_solid(other, true); }
    void on_trigger_exit_2d(Collider2D& other) override { set_solid(other, false); }

    static void set_solid(const Collider2D& visitor, bool solid);
};

/// Destroys enemies' shots.
class Killzone : public Component {
    void on_trigger_enter_2d(Collider2D& other) override;
};

/// Shows or hides its target as the hero comes, and again as he goes. Hiding wins.
class ObjectsTrigger_Simple : public Component {
public:
    Ref<Object> TarGet_Object;
    bool ShowObject = false, HideObject = false;

    static void describe(Schema<ObjectsTrigger_Simple>& schema);

private:
    void on_trigger_enter_2d(Collider2D& other) override;
    void on_trigger_exit_2d(Collider2D& other) override { on_trigger_enter_2d(other); }
};

class Next_Floor_Change : public Component {
public:
    Ref<Object> CurrentFloor, NextFloor;

    static void describe(Schema<Next_Floor_Change>& schema);

private:
    void on_start() override { NextFloor->hide(); }
    void on_trigger_enter_2d(Collider2D& other) override;
};

/// Puts an object on the layer "Platform" as the hero comes.
class Change_Layer : public Component {
public:
    Ref<Object> Obj_Trigger;

    static void describe(Schema<Change_Layer>& schema);

private:
    void on_trigger_enter_2d(Collider2D& other) override;
};

class Collision_Effect : public Component {
public:
    Ref<ParticleSystem> EF_Collision01;  ///< A template.
    Ref<Object> POS_Ef_Target;
    std::string TriggerName;  ///< The tag that sets it off.

    static void describe(Schema<Collision_Effect>& schema);

private:
    void on_trigger_enter_2d(Collider2D& other) override;
};

/// Carries off whoever stays in it for long enough. There is one wait for all, which begins anew when anyone leaves.
class Teleport : public Component {
public:
    Ref<Object> obj_Goal;
    float stay_Time_Max = 2;
    float Stay_Time = 0;  ///< Still to wait.
    bool Stay_Check = false;
    Ref<ParticleSystem> TimeEffect;  ///< A template named "FX_ING_Time_Roation", shown during the wait...
    bool Stage1_5 = false;           ///< ...unless this is set.
    Ref<Object> Dungeon;
    bool Dungeon_In = false;        ///< The hero's journey shows the dungeon; otherwise it hides it.
    bool Brell_EnemyStyle = false;  ///< Enemies travel too, and the dungeon is left alone.

    static void describe(Schema<Teleport>& schema);

private:
    void on_start() override { Stay_Time = stay_Time_Max; }
    void on_update() override;
    void on_trigger_enter_2d(Collider2D& other) override;
    void on_trigger_stay_2d(Collider2D& other) override;
    void on_trigger_exit_2d(Collider2D& other) override;

    bool carries(const Collider2D& other) const;
};

/// On a creature that dies when it leaves the water.
class Dead_Style_Trigger : public Component {
public:
    Ref<ParticleSystem> Water_Dead_Effect;  ///< A template.
    bool WaterMonDead = false;

    static void describe(Schema<Dead_Style_Trigger>& schema);

private:
    void on_trigger_exit_2d(Collider2D& other) override;
};

}  // namespace nw
