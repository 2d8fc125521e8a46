/*
 * Draws a random item as each component starts. Two of them place an unrotated copy at a chosen
 * spot, and the third shows one of the originals.
 */
#include "interaction/items/random_placement.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "ingame/visibility.hpp"

namespace nw {

void SpawnItemSet::describe(Schema<SpawnItemSet>& schema) { schema.add(MEMBERS(Item, Pos_Item)); }

void SpawnItemSet::on_start() {
    hide_all(Item);
    const Object& item = *random_of(Item);
    const Object& place = *random_of(Pos_Item);
    // The originals have just been hidden, so the copy is shown explicitly.
    copy_of(item, place.position(), kNoRotation).show();
}

void Random_Item_Show::describe(Schema<Random_Item_Show>& schema) {
    schema.add(MEMBERS(Treasure, spawnPoint, Playing));
}

void Random_Item_Show::on_start() {
    if (!Playing || Treasure.empty()) return;
    const Ref<Object>& item = random_of(Treasure);
    // Drawing a blank leaves `Playing` true, as nothing was placed.
    if (!item) return;
    copy_of(*item, spawnPoint->position(), kNoRotation);
    Playing = false;
}

void RandomItemShow::describe(Schema<RandomItemShow>& schema) { schema.add(MEMBERS(Item)); }

void RandomItemShow::on_start() {
    // With all of them hidden first, drawing a blank leaves none shown.
    set_optional_active(Item, false);
    if (const Ref<Object>& item = random_of(Item)) item->show();
}

}  // namespace nw
