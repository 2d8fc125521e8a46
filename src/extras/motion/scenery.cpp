/*
 * Fills a scene with randomly varied copies on a countdown, and switches off collisions between
 * two named layers at the start. Enabling draws the first delay, and each spawn draws the next
 * one.
 */
#include "extras/motion/scenery.hpp"

#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace nw {
namespace {

constexpr float kIntervalSpread = 0.25F;

}  // namespace

void Auto_SpawnerPosColor::describe(Schema<Auto_SpawnerPosColor>& schema) {
    schema.add(
        MEMBERS(prefabs, timeToSpawn, xPosition, zPosition, yMargin, velocity, colorRandom_Range, scaleRandom_Range));
    schema.add(MEMBERS(mustSpam));
}

// Anything from no wait to a full interval, so spawners enabled together need not fire together.
void Auto_SpawnerPosColor::on_enable() { mustSpam = timeToSpawn * random_float(0, 1); }

void Auto_SpawnerPosColor::on_update() {
    if (timeToSpawn <= 0 || prefabs.empty()) return;
    mustSpam -= delta_time();
    if (mustSpam > 0) return;
    spawn_one();
    // A timeToSpawn of 4 gives 3 to 5 seconds. The countdown is set anew, not added to, so a long
    // frame still makes a single copy.
    mustSpam = timeToSpawn * (1 + random_float(-kIntervalSpread, kIntervalSpread));
}

void Auto_SpawnerPosColor::spawn_one() const {
    Object& copy = copy_of(*random_of(prefabs));
    copy.set_parent(&object());
    copy.set_position({xPosition, random_float(yMargin.x, yMargin.y), zPosition});
    if (scaleRandom_Range != 1) copy.set_local_scale(copy.local_scale() * random_float(1, scaleRandom_Range));
    if (colorRandom_Range <= 0) return;
    // A range of 0.2 leaves each channel between 0.8 and 1. The result replaces the template's own
    // colour, and the template needs a SpriteRenderer as soon as the range is above 0.
    const auto channel = [&] { return 1 - random_float(0, colorRandom_Range); };
    copy.get<SpriteRenderer>()->color = {channel(), channel(), channel(), 1};
}

void PassLayerCollision::describe(Schema<PassLayerCollision>& schema) { schema.add(MEMBERS(PCollsion_A, PCollsion_B)); }

void PassLayerCollision::on_start() { ignore_layer_collisions(layer_named(PCollsion_A), layer_named(PCollsion_B)); }

}  // namespace nw
