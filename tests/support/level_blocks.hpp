#pragma once

#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/world.hpp"
#include "support/game_test.hpp"

namespace nw {

MATCHER_P2(IsAt, wanted, tolerance, fmt::format("is within {} of {},{},{}", tolerance, wanted.x, wanted.y, wanted.z)) {
    *result_listener << fmt::format("is {},{},{}", arg.x, arg.y, arg.z);
    return glm::distance(arg, wanted) <= tolerance;
}

/// A scene's line for a solid box between two corners.
inline std::string block(const std::string& name, Vec3 low, Vec3 high, const std::string& tag = "Untagged") {
    const Vec3 centre = (low + high) / 2.0F;
    const Vec3 size = high - low;
    return fmt::format("{}: {{tag: {}, position: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}]}}}}\n", name, tag,
                       centre.x, centre.y, centre.z, size.x, size.y, size.z);
}

inline std::string floor_block() { return block("Floor", {-25, -1, -25}, {25, 0, 25}); }

/// Steps 1.6 m wide that rise along z from `foot`, each 0.175 m high and 0.28 m deep.
inline std::string stair(Vec3 foot, int steps) {
    std::string scene;
    for (int step = 0; step < steps; ++step) {
        const auto index = static_cast<float>(step);
        scene += block(fmt::format("Step{}", step), foot + Vec3(-0.8, 0, 0.28 * index),
                       foot + Vec3(0.8, 0.175 * (index + 1), 0.28 * (index + 1)));
    }
    return scene;
}

inline void fixed_steps(int count) {
    for (int i = 0; i < count; ++i) world().step(kFixedStep);
}

}  // namespace nw
