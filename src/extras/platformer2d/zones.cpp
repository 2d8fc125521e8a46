/*
 * Handles colliders that enter, stay in or leave trigger areas. The handlers first sort out the
 * visitor by tag, layer or is_hero(), then act on objects set in the scene. The teleport spreads
 * its work over several calls: entering starts a countdown, updates run it down, staying moves the
 * visitor once it is over, and leaving winds it up again.
 */
#include "extras/platformer2d/zones.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/particle_system.hpp"
#include "extras/platformer2d/hero.hpp"
#include "extras/platformer2d/vocabulary.hpp"
#include "extras/platformer2d/walking_enemy.hpp"

namespace nw {
namespace {

constexpr float kLastGasp = 0.1F;

void play_copy(const ParticleSystem& effect, const Object& place) { play_copy_of(effect.object(), place.position()); }

}  // namespace

// A trigger collider does not block, so being solid means switching the trigger flag off. The
// collider changed is the one its owner's component names, which need not be the one that touched
// the area.
void FieldTopFix::set_solid(const Collider2D& visitor, bool solid) {
    if (const auto hero = visitor.sibling<MyPlayerController>(); hero && is_hero(visitor)) {
        hero->PlayerPolygonCollider->set_trigger(!solid);
    }
    const auto walker = visitor.sibling<EnemyMoveAutoScript>();
    // Enemies with the bouncing tag are left as they are, even on the enemy layer.
    if (walker && visitor.object().layer() == layer_named(EnemyAWConst::ENEMY) &&
        !visitor.has_tag(EnemyAWConst::ENEMY_BOUNCING)) {
        walker->EnemyTriggerCollider->set_trigger(!solid);
    }
}

void Killzone::on_trigger_enter_2d(Collider2D& other) {
    if (other.has_tag(EnemyAWConst::SHOT)) other.object().destroy();
}

void ObjectsTrigger_Simple::describe(Schema<ObjectsTrigger_Simple>& schema) {
    schema.add(MEMBERS(TarGet_Object, ShowObject, HideObject));
}

void ObjectsTrigger_Simple::on_trigger_enter_2d(Collider2D& other) {
    if (!is_hero(other)) return;
    if (ShowObject) TarGet_Object->show();
    // A second test and not an else, so with both flags set the target ends up hidden.
    if (HideObject) TarGet_Object->hide();
}

void Next_Floor_Change::describe(Schema<Next_Floor_Change>& schema) { schema.add(MEMBERS(CurrentFloor, NextFloor)); }

void Next_Floor_Change::on_trigger_enter_2d(Collider2D& other) {
    if (!is_hero(other)) return;
    // CurrentFloor may be unset, but NextFloor must be set, as it is also hidden at the start.
    if (CurrentFloor) CurrentFloor->destroy();
    NextFloor->show();
}

void Change_Layer::describe(Schema<Change_Layer>& schema) { schema.add(MEMBERS(Obj_Trigger)); }

void Change_Layer::on_trigger_enter_2d(Collider2D& other) {
    // Leaving the area does not bring the earlier layer back.
    if (is_hero(other)) Obj_Trigger->set_layer(layer_named("Platform"));
}

void Collision_Effect::describe(Schema<Collision_Effect>& schema) {
    schema.add(MEMBERS(EF_Collision01, POS_Ef_Target, TriggerName));
}

void Collision_Effect::on_trigger_enter_2d(Collider2D& other) {
    if (other.has_tag(TriggerName)) play_copy(*EF_Collision01, *POS_Ef_Target);
}

void Teleport::describe(Schema<Teleport>& schema) {
    schema.add(MEMBERS(obj_Goal, stay_Time_Max, Stay_Time, Stay_Check, TimeEffect, Stage1_5, Dungeon, Dungeon_In,
                       Brell_EnemyStyle));
}

bool Teleport::carries(const Collider2D& other) const {
    return is_hero(other) || (Brell_EnemyStyle && (other.has_tag(EnemyAWConst::ENEMY) || other.has_tag("Monster")));
}

void Teleport::on_trigger_enter_2d(Collider2D& other) {
    if (!carries(other)) return;
    // Each carried collider that enters makes a copy of its own, and each exit removes one.
    if (!Stage1_5) play_copy(*TimeEffect, object());
    Stay_Check = true;
}

void Teleport::on_update() {
    // Runs on below zero while the visitor stays, since only an exit winds it up again.
    if (Stay_Check) Stay_Time -= delta_time();
}

void Teleport::on_trigger_stay_2d(Collider2D& other) {
    if (Stay_Time > 0 || !carries(other)) return;
    other.object().set_position(obj_Goal->position());
    // Dungeon is not touched in the enemy style, so it may be unset there.
    if (!Brell_EnemyStyle) Dungeon->set_active(Dungeon_In);
}

void Teleport::on_trigger_exit_2d(Collider2D& other) {
    if (!carries(other)) return;
    // At once, so that each of the hero's colliders takes away the copy that it caused.
    if (const Ref<Object> effect = find("FX_ING_Time_Roation(Clone)")) effect->destroy_now();
    Stay_Check = false;
    // Without this the next visitor would find the wait already over and be moved at once.
    Stay_Time = stay_Time_Max;
}

void Dead_Style_Trigger::describe(Schema<Dead_Style_Trigger>& schema) {
    schema.add(MEMBERS(Water_Dead_Effect, WaterMonDead));
}

void Dead_Style_Trigger::on_trigger_exit_2d(Collider2D& other) {
    const bool water = other.has_tag("Water") || other.has_tag("Water_Drop") || other.has_tag("Water_Out");
    if (!water || WaterMonDead) return;
    play_copy(*Water_Dead_Effect, object());
    // The creature lives on for kLastGasp, in which more of its contacts with water can end. This
    // flag keeps the effect and the destruction from being started twice.
    WaterMonDead = true;
    object().destroy(kLastGasp);
}

}  // namespace nw
