/*
 * Turns trigger contacts, timers and counts into drops, flashes and objects shown or hidden. A
 * blow is first felt, with its effect, shake and sound, and then counted against the goal, while
 * the hero's coming and going take their own branches. The ways of finishing a crate meet in
 * use_up, which destroys the parent and so does nothing for an object without one. Effects, sounds
 * and the shake and flash siblings are optional, but the target must be set when ShowObject is on.
 */
#include "extras/platformer2d/breakable.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/renderer.hpp"
#include "extras/effects/shakes.hpp"
#include "extras/platformer2d/vocabulary.hpp"
#include "ingame/audio_manager.hpp"

namespace nw {
namespace {

// The upper bound of random_int is exclusive, hence the 1 added where this is used.
constexpr int kMostRandomDrops = 5;

void show_effect(const Ref<Object>& effect, const Object& place) {
    if (effect) copy_of(*effect, place.position(), place.rotation());
}

void play_if_possible(const Sound& sound) {
    if (AudioManager::instance) AudioManager::instance->PlaySound(sound);
}

}  // namespace

void TreasureSource::describe(Schema<TreasureSource>& schema) { schema.add(MEMBERS(Treasure, spawnPoint)); }

bool TreasureSource::drop_treasure() const {
    if (Treasure.empty()) return false;
    // An empty entry in the list is a chance of no drop: it returns false, and the callers that
    // count drops do not count it. The spawn point is needed only when something is drawn.
    const Ref<Object> pick = random_of(Treasure);
    if (pick) copy_of(*pick, spawnPoint->position(), kNoRotation);
    return static_cast<bool>(pick);
}

void ObjectsTriggerHelper::describe(Schema<ObjectsTriggerHelper>& schema) {
    schema.inherit<TreasureSource>();
    schema.add(MEMBERS(TarGet_Object, ShowObject, AttackhideObject, ObjectSpawn));
    schema.add(
        MEMBERS(TriggerDamage_Goal, TriggerDamage_Current, Have_Item_Cnt, DamageShake, DamageEffect, SoundUsed, sound));
    schema.add(MEMBERS(Player_Crash, Enter, Exit, Exit_Trigger_Delete, DropItem_Cur_Cnt, DropItem_Total_Cnt,
                       RandomCnt_05, RandCulc));
}

void ObjectsTriggerHelper::on_start() {
    if (ShowObject) TarGet_Object->hide();
}

void ObjectsTriggerHelper::on_trigger_enter_2d(Collider2D& other) {
    if (other.has_tag("MeleeAttack") || other.has_tag("Projectiles")) {
        take_blow();
        // The count is not reset, so each blow from the goal onwards gives way again. With a goal
        // of 2 and 3 drops, blows 2, 3 and 4 each drop one, and the fourth uses the crate up.
        if (TriggerDamage_Current >= TriggerDamage_Goal) give_way();
    } else if (is_hero(other) && Player_Crash && Enter) {
        if (ShowObject) reveal_target();
        if (ObjectSpawn) drop_treasure();
    }
}

void ObjectsTriggerHelper::on_trigger_exit_2d(Collider2D& other) {
    if (!is_hero(other) || !Exit) return;
    if (ShowObject) reveal_target();
    if (!ObjectSpawn) return;
    if (Exit_Trigger_Delete) {
        drop_counted();
    } else {
        drop_treasure();
    }
}

void ObjectsTriggerHelper::take_blow() {
    show_effect(DamageEffect, object());
    ++TriggerDamage_Current;
    if (DamageShake) {
        if (const auto shake = sibling<ObjectShake>()) shake->Shake();
        if (const auto flash = sibling<FlashObject>()) flash->Flash();
    }
    if (SoundUsed) play_if_possible(sound);
}

void ObjectsTriggerHelper::give_way() {
    if (ShowObject) reveal_target();
    // The order matters: Have_Item_Cnt goes down only after a drop that succeeded.
    if (ObjectSpawn && drop_treasure() && --Have_Item_Cnt <= 0) use_up();
    if (AttackhideObject && TarGet_Object) {
        TarGet_Object->hide();
        TarGet_Object->destroy();
    }
}

void ObjectsTriggerHelper::reveal_target() const {
    TarGet_Object->show();
    use_up();
}

void ObjectsTriggerHelper::drop_counted() {
    // The exchange clears RandCulc, so the total is drawn once and later exits go on counting it
    // down.
    if (RandomCnt_05 && std::exchange(RandCulc, false)) DropItem_Total_Cnt = random_int(0, kMostRandomDrops + 1);
    // From a total of 3 with a limit of 0, three successful drops bring it to 0, and the third
    // exit uses the crate up.
    if (DropItem_Total_Cnt >= DropItem_Cur_Cnt && drop_treasure()) --DropItem_Total_Cnt;
    if (DropItem_Total_Cnt == 0) use_up();
}

void ObjectsTriggerHelper::use_up() const {
    if (const Ref<Object> parent = object().parent()) parent->destroy();
}

void FlashObject::describe(Schema<FlashObject>& schema) {
    schema.add(MEMBERS(GameMesh, NormalColour, FlashColour, FlashDelay, TimesToFlash, Flash));
}

void FlashObject::Flash() {
    if (GameMesh) start(flash());
}

Routine FlashObject::flash() {
    // With the defaults this takes 3 * 2 * 0.025 = 0.15 seconds. It ends on NormalColour, whatever
    // the colour was before.
    for (int i = 0; i < TimesToFlash; ++i) {
        GameMesh->own_material().color = FlashColour;
        co_await seconds(FlashDelay);
        GameMesh->own_material().color = NormalColour;
        co_await seconds(FlashDelay);
    }
}

void LiveItem::describe(Schema<LiveItem>& schema) { schema.add(MEMBERS(Effect, sound)); }

void LiveItem::on_trigger_enter_2d(Collider2D& other) {
    if (!is_hero(other)) return;
    show_effect(Effect, object());
    play_if_possible(sound);
    object().hide();
}

void ObjectSpawner::describe(Schema<ObjectSpawner>& schema) {
    schema.inherit<TreasureSource>();
    schema.add(MEMBERS(Spawn_Object_Cnt, ObjectSpawn));
}

void ObjectSpawner::ObjectSpawn() {
    for (int i = 0; i < Spawn_Object_Cnt; ++i) drop_treasure();
}

void ObjectShowTime::describe(Schema<ObjectShowTime>& schema) {
    schema.add(MEMBERS(Objects, Spawn_Object_Cnt, ShowTime, MonKill_Style, Monster_Current_NumSet, Monster_Current_Num,
                       ObjectShow));
}

void ObjectShowTime::on_start() {
    show_group(false);
    if (!MonKill_Style) start(ShowTime_Wait());
}

void ObjectShowTime::on_update() {
    // The test is for equality and runs in each frame, so a count that jumps past the goal between
    // two frames shows nothing.
    if (MonKill_Style && Monster_Current_Num == Monster_Current_NumSet) ObjectShow();
}

Routine ObjectShowTime::ShowTime_Wait() {
    co_await seconds(ShowTime);
    ObjectShow();
}

void ObjectShowTime::show_group(bool shown) const {
    // The smaller count keeps the index inside the list: with 3 wanted and 2 objects, 2 are
    // switched.
    for (int i = 0; i < std::min(Spawn_Object_Cnt, Objects.count()); ++i) Objects[i]->set_active(shown);
}

}  // namespace nw
