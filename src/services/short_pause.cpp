/*
 * Delays work by posting a check to the main thread until its time has come.
 */
#include "services/short_pause.hpp"

#include "engine/core/time.hpp"
#include "engine/core/workers.hpp"

namespace nw {
namespace {

constexpr double kShortPause = 0.016;

void run_at(double due, std::function<void()> work) {
    workers().post_to_main([due, work = std::move(work)] {
        if (game_time().unscaled_now >= due) {
            work();
        } else {
            // Copied, not moved: the capture is const in a lambda that isn't mutable.
            run_at(due, work);
        }
    });
}

}  // namespace

void after_short_pause(std::function<void()> work) { run_at(game_time().unscaled_now + kShortPause, std::move(work)); }

}  // namespace nw
