#include "engine/core/workers.hpp"

#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "support/game_test.hpp"

namespace nw {
namespace {

using WorkInTurn = GameTest;

TEST_F(WorkInTurn, RunsInOrderNeverTwoAtOnceAndGoesOnPastAFailure) {
    OneAtATime queue;
    std::atomic<int> running = 0, most_at_once = 0;
    std::vector<int> order;  // written by one piece at a time
    constexpr int kPieces = 40;
    for (int piece = 0; piece < kPieces; ++piece) {
        queue.run([&, piece] {
            most_at_once = std::max(most_at_once.load(), ++running);
            order.push_back(piece);
            --running;
            if (piece == 3) throw std::runtime_error("one piece fails");
        });
        // Others' work on the workers meanwhile does not mix it up.
        if (piece % 8 == 0) workers().run([] {});
    }
    workers().wait_until_idle();
    EXPECT_EQ(most_at_once, 1);
    EXPECT_TRUE(logged("one piece fails"));
    ASSERT_EQ(order.size(), std::size_t{kPieces});
    for (int piece = 0; piece < kPieces; ++piece) EXPECT_EQ(order[piece], piece);

    queue.run([&] { order.push_back(kPieces); });
    workers().wait_until_idle();
    EXPECT_EQ(order.back(), kPieces) << "an idle queue takes new work";
}

}  // namespace
}  // namespace nw
