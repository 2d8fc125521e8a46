/*
 * Runs the bake as a job and keeps its result for the scene. Agents are held back by game time
 * alone, while asking for the pathfinder waits for the job to finish.
 */
#include "engine/navigation/navigation.hpp"

#include "engine/core/fault.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/pathfinder.hpp"

namespace nw {

void Navigation::begin_baking(BakeOrder order, float head_start) {
    using Result = std::shared_ptr<const Pathfinder>;
    opening_time_ = game_time().now + head_start;
    baking_ = Job<Result>::run([order = std::move(order)]() -> Result {
        try {
            return std::make_shared<Pathfinder>(bake(order));
        } catch (const Fault& fault) {
            log::error("{}", fault.what());
            return nullptr;
        }
    });
}

void Navigation::discard() {
    baking_.reset();
    opening_time_ = 0;
}

bool Navigation::open_to_agents() const { return game_time().now >= opening_time_; }

const Pathfinder* Navigation::pathfinder() const { return baking_ ? baking_->result().get() : nullptr; }

}  // namespace nw
