#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// The platformer's tags, layers, animation parameters and inputs.
class EnemyAWConst : public Component {
public:
    using Name = const char*;

    static constexpr Name PLAYER = "Player";
    static constexpr Name ENEMY = "Enemy";  ///< A tag and a layer.
    static constexpr Name ENEMY_BOUNCING = "EnemyBouncing";
    static constexpr Name FIELD_EDGE = "FieldEdge";
    static constexpr Name FIELD_TOP = "FieldTop";
    static constexpr Name SHOT = "Shot";  ///< An enemy's.
    static constexpr Name PLAYER_BULLET = "PlayerBullet";

    static constexpr Name GROUND = "Ground";  ///< A layer and a parameter.
    static constexpr Name WALK = "Walk";
    static constexpr Name JUMP = "Jump";
    static constexpr Name IDLE = "Idle";
    static constexpr Name DIE = "Die";
    static constexpr Name SPEED = "Speed";

    static constexpr Name HORIZONTAL = "Horizontal";
    static constexpr Name VERTICAL = "Vertical";
    static constexpr Name FIRE = "Fire1";
};

/// Tags its object, and puts it on a layer, as it is created. Of several flags the first holds.
class GenerateLevelLayerAndTags : public Component {
public:
    bool TagEnemy = false, TagPlayer = false, TagFieldEdge = false, TagFieldTop = false, TagShot = false;
    bool TagPlayerBullet = false;
    bool LayerGround = false, LayerEnemy = false;

    static void describe(Schema<GenerateLevelLayerAndTags>& schema);

private:
    void on_create() override;
};

bool is_hero(const Collider2D& collider);

}  // namespace nw
