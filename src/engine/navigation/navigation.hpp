#pragma once

#include <memory>
#include <optional>

#include "engine/core/system.hpp"
#include "engine/core/workers.hpp"
#include "engine/navigation/bake.hpp"

namespace nw {

class Pathfinder;

/// The current scene's baked mesh.
class Navigation final : public System {
public:
    void begin_baking(BakeOrder order, float head_start);
    void discard();

    /// Goes by the game's clock and not by the worker's progress, so that a run can be repeated exactly.
    bool open_to_agents() const;
    /// Waits for the bake. Null when the scene has no mesh.
    const Pathfinder* pathfinder() const;

private:
    std::optional<Job<std::shared_ptr<const Pathfinder>>> baking_;
    double opening_time_ = 0;
};

inline Navigation& scene_navigation() { return system_of<Navigation>(); }

}  // namespace nw
