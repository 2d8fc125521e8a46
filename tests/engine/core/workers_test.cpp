#include "engine/core/workers.hpp"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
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
            if (piece == 5) throw 5;  // not an exception: the next piece still follows
        });
        // Others' work on the workers meanwhile does not mix it up.
        if (piece % 8 == 0) workers().run([] {});
    }
    workers().wait_until_idle();
    EXPECT_EQ(most_at_once, 1);
    EXPECT_TRUE(logged("one piece fails"));
    EXPECT_TRUE(logged("failed with something that is not an exception"));
    ASSERT_EQ(order.size(), std::size_t{kPieces});
    for (int piece = 0; piece < kPieces; ++piece) EXPECT_EQ(order[piece], piece);

    queue.run([&] { order.push_back(kPieces); });
    workers().wait_until_idle();
    EXPECT_EQ(order.back(), kPieces) << "an idle queue takes new work";
}

/// A queue outlives the game that closes: what it held then is dropped, whether its turn had begun or was still waiting
/// for a worker, and the next game's work runs.
TEST(WorkInTurnAcrossGames, WhatIsDroppedAsAGameClosesLeavesTheQueueFreeForTheNext) {
    OneAtATime begun, waiting;
    std::atomic<int> ran = 0;
    {
        World closing(1);
        std::atomic<bool> holding = false;
        begun.run([&] {
            holding = true;
            while (!workers().stopping()) std::this_thread::yield();
            ++ran;
        });
        for (int piece = 0; piece < 3; ++piece) begun.run([&] { ++ran; });
        while (!holding) std::this_thread::yield();
        // Every other worker is kept busy, so that this queue's turn is still waiting when the game closes.
        for (int worker = 0; worker < 16; ++worker) {
            workers().run([] {
                while (!workers().stopping()) std::this_thread::yield();
            });
        }
        waiting.run([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1) << "only the piece that had begun ran";

    World next(2);
    std::atomic<int> ran_next = 0;
    begun.run([&] { ++ran_next; });
    waiting.run([&] { ++ran_next; });
    workers().wait_until_idle();
    EXPECT_EQ(ran_next, 2);
}

}  // namespace
}  // namespace nw
