#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw {

/// Now and then makes a child from one of its templates, at a random height, size and tint.
class Auto_SpawnerPosColor : public Component {
public:
    List<Ref<Object>> prefabs;
    float timeToSpawn = 0;
    float xPosition = 0, zPosition = 0;
    Vec2 yMargin{0};
    float velocity = 0;
    float colorRandom_Range = 0;  ///< How far below white each channel of the copy's sprite may be.
    float scaleRandom_Range = 1;
    float mustSpam = 0;  ///< Seconds to the next.

    static void describe(Schema<Auto_SpawnerPosColor>& schema);

private:
    void on_enable() override;
    void on_update() override;
    void spawn_one() const;
};

/// Lets two layers pass through each other for the rest of the scene.
class PassLayerCollision : public Component {
public:
    std::string PCollsion_A, PCollsion_B;

    static void describe(Schema<PassLayerCollision>& schema);

private:
    void on_start() override;
};

}  // namespace nw
