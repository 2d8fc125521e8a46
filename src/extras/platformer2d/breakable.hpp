#pragma once

#include "engine/audio/audio_source.hpp"

namespace nw {

class Renderer;

/// The base of what drops treasure: a random one of its templates, at `spawnPoint`.
class TreasureSource : public Component {
public:
    List<Ref<Object>> Treasure;
    Ref<Object> spawnPoint;

    static void describe(Schema<TreasureSource>& schema);

protected:
    /// False when there is none, or the entry drawn is empty.
    bool drop_treasure() const;
};

/// A crate or a chest: a trigger area that answers to blows, and to the hero coming or going. When it is used up it
/// destroys its parent.
class ObjectsTriggerHelper : public TreasureSource {
public:
    Ref<Object> TarGet_Object;
    bool ShowObject = false;        ///< The target starts hidden, and is revealed.
    bool AttackhideObject = false;  ///< Enough blows destroy the target.
    bool ObjectSpawn = false;       ///< It drops treasure.

    int TriggerDamage_Goal = 2, TriggerDamage_Current = 0;
    int Have_Item_Cnt = 3;  ///< Drops left for blows.
    bool DamageShake = false;
    Ref<Object> DamageEffect;
    bool SoundUsed = false;
    Sound sound;

    bool Player_Crash = true, Enter = true;  ///< With both, it answers the hero's coming.
    bool Exit = false;
    bool Exit_Trigger_Delete = false;  ///< The drops as he leaves are counted down, while the total is not below...
    int DropItem_Cur_Cnt = 0;          ///< ...this.
    int DropItem_Total_Cnt = 3;
    bool RandomCnt_05 = false, RandCulc = false;  ///< With both, the total is drawn from 0 to 5 as he first leaves.

    static void describe(Schema<ObjectsTriggerHelper>& schema);

private:
    void on_start() override;
    void on_trigger_enter_2d(Collider2D& other) override;
    void on_trigger_exit_2d(Collider2D& other) override;

    void take_blow();
    void give_way();
    void reveal_target() const;
    void drop_counted();
    void use_up() const;
};

/// Flashes a renderer's colour when asked, and whenever its object collides in 3D.
class FlashObject : public Component {
public:
    Ref<Renderer> GameMesh;
    Color NormalColour = kWhite;
    Color FlashColour{1, 0, 0, 1};
    float FlashDelay = 0.025F;
    int TimesToFlash = 3;

    static void describe(Schema<FlashObject>& schema);

    void Flash();

private:
    void on_collision_enter(const Collision& /*collision*/) override { Flash(); }
    Routine flash();
};

/// Is hidden, with an effect and a sound, when the hero touches it.
class LiveItem : public Component {
public:
    Ref<Object> Effect;
    Sound sound;

    static void describe(Schema<LiveItem>& schema);

private:
    void on_trigger_enter_2d(Collider2D& other) override;
};

class ObjectSpawner : public TreasureSource {
public:
    static inline Held<ObjectSpawner> instance;

    int Spawn_Object_Cnt = 3;

    static void describe(Schema<ObjectSpawner>& schema);

    void ObjectSpawn();

private:
    void on_create() override { instance = this; }
};

/// Hides the first of its objects, and shows them after a time or while a count of kills is met.
class ObjectShowTime : public Component {
public:
    List<Ref<Object>> Objects;
    int Spawn_Object_Cnt = 3;
    float ShowTime = 2;
    bool MonKill_Style = false;
    int Monster_Current_NumSet = 4, Monster_Current_Num = 0;

    static void describe(Schema<ObjectShowTime>& schema);

    void ObjectShow() { show_group(true); }

private:
    void on_start() override;
    void on_update() override;
    Routine ShowTime_Wait();
    void show_group(bool shown) const;
};

}  // namespace nw
