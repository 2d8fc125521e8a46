#pragma once

#include "engine/core/component.hpp"

/// Three ways to leave an item to chance. Each draws once, when it starts.
namespace nw {

/// Puts a copy of one of the items at one of the places.
class SpawnItemSet : public Component {
public:
    List<Ref<Object>> Item, Pos_Item;  ///< At least one each.

    static void describe(Schema<SpawnItemSet>& schema);

private:
    void on_start() override;
};

/// Puts a copy of one of the items at its one place. An unset entry is a blank.
class Random_Item_Show : public Component {
public:
    List<Ref<Object>> Treasure;
    Ref<Object> spawnPoint;
    bool Playing = true;  ///< It has yet to place anything.

    static void describe(Schema<Random_Item_Show>& schema);

private:
    void on_start() override;
};

/// Leaves one of the items shown. An unset entry is a blank.
class RandomItemShow : public Component {
public:
    List<Ref<Object>> Item;

    static void describe(Schema<RandomItemShow>& schema);

private:
    void on_start() override;
};

}  // namespace nw
