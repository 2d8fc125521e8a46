/*
 * Gives an object one tag and one layer from its flags as it is created, so that the other
 * components can recognise it by them. Tag and layer are chosen separately, each by the order of
 * its list.
 */
#include "extras/platformer2d/vocabulary.hpp"

#include "engine/core/schema.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace nw {
namespace {

// The order of the list is the priority: with `TagEnemy` and `TagShot` both set, the enemy's name
// is returned. Null means that no flag is set, and callers must test for it.
EnemyAWConst::Name first_chosen(std::initializer_list<std::pair<bool, EnemyAWConst::Name>> choices) {
    for (const auto& [chosen, name] : choices) {
        if (chosen) return name;
    }
    return nullptr;
}

}  // namespace

void GenerateLevelLayerAndTags::describe(Schema<GenerateLevelLayerAndTags>& schema) {
    schema.add(
        MEMBERS(TagEnemy, TagPlayer, TagFieldEdge, TagFieldTop, TagShot, TagPlayerBullet, LayerGround, LayerEnemy));
}

void GenerateLevelLayerAndTags::on_create() {
    const auto* tag = first_chosen({{TagEnemy, EnemyAWConst::ENEMY},
                                    {TagPlayer, EnemyAWConst::PLAYER},
                                    {TagFieldEdge, EnemyAWConst::FIELD_EDGE},
                                    {TagFieldTop, EnemyAWConst::FIELD_TOP},
                                    {TagShot, EnemyAWConst::SHOT},
                                    {TagPlayerBullet, EnemyAWConst::PLAYER_BULLET}});
    const auto* layer = first_chosen({{LayerGround, EnemyAWConst::GROUND}, {LayerEnemy, EnemyAWConst::ENEMY}});
    // With no flag set, the object keeps the tag or layer it has.
    if (tag) object().set_tag(tag);
    if (layer) object().set_layer(layer_named(layer));
}

bool is_hero(const Collider2D& collider) { return collider.has_tag(EnemyAWConst::PLAYER); }

}  // namespace nw
