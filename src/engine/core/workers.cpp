/*
 * Runs work on two groups of threads under one lock: a fixed group for busy work, and one that
 * grows on demand for work that waits. Each thread loops in `serve`, where it takes the oldest
 * piece of its queue and runs it unlocked. Work for the main thread goes into a separate list,
 * which `run_posted` empties. OneAtATime keeps a queue of its own and drains it in a single turn
 * on the busy threads.
 */
#include "engine/core/workers.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"

namespace nw {
namespace {

constexpr unsigned kMinThreads = 4;
constexpr unsigned kMaxThreads = 8;
/// Made as they are needed. Beyond so many requests at once, the next waits for one of them to end.
constexpr int kMaxWaitingThreads = 32;

void run_logged(const Workers::Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        log::error("background work failed: {}", error.what());
    } catch (...) {
        // Were it let through, it would end the program.
        log::error("background work failed with something that is not an exception");
    }
}

}  // namespace

Workers::Workers() {
    // `hardware_concurrency` may give 0 when the number is unknown; the clamp turns that into 4,
    // and 16 into 8.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), kMinThreads, kMaxThreads);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back(&Workers::serve, this, std::ref(busy_work_));
}

void Workers::run(Work work) { add(busy_work_, std::move(work)); }

void Workers::run_waiting(Work work) { add(waiting_work_, std::move(work)); }

void Workers::add(Queue& queue, Work work) {
    const std::scoped_lock hold(lock_);
    // Tested under the lock, so no thread can be added once `stop` has taken the list of them.
    if (stopping_) return;
    queue.work.push_back(std::move(work));
    ++unfinished_;
    // A thread that was notified but has not woken yet still counts as idle, so the lengths are
    // compared: with one idle thread and two pieces queued, another thread is made.
    const bool all_taken = std::cmp_greater(queue.work.size(), queue.idle);
    if (&queue == &waiting_work_ && all_taken && waiting_threads_ < kMaxWaitingThreads) {
        ++waiting_threads_;
        threads_.emplace_back(&Workers::serve, this, std::ref(waiting_work_));
    }
    queue.arrived.notify_one();
}

void Workers::post_to_main(Work work) {
    const std::scoped_lock hold(lock_);
    posted_.push_back(std::move(work));
}

void Workers::run_posted() {
    std::unique_lock hold(lock_);
    // Taken out whole and run unlocked, so that a piece may post again; what it posts waits for
    // the next call.
    const std::vector<Work> due = std::exchange(posted_, {});
    hold.unlock();
    for (const Work& work : due) run_logged(work);
}

bool Workers::busy() const {
    const std::scoped_lock hold(lock_);
    return unfinished_ > 0;
}

void Workers::wait_until_idle() {
    std::unique_lock hold(lock_);
    // Work that `stop` drops never reaches the end of `serve`, so without the second condition a
    // waiter could sleep on.
    work_ended_.wait(hold, [this] { return unfinished_ == 0 || stopping_; });
}

void Workers::stop() {
    std::vector<std::thread> threads;
    {
        const std::scoped_lock hold(lock_);
        stopping_ = true;
        // Moved out so that they can be joined without the lock, which each thread needs in order
        // to leave `serve`. A second call finds none to join.
        threads = std::exchange(threads_, {});
    }
    busy_work_.arrived.notify_all();
    waiting_work_.arrived.notify_all();
    work_ended_.notify_all();
    for (std::thread& thread : threads) thread.join();
    const std::scoped_lock hold(lock_);
    busy_work_.work.clear();
    waiting_work_.work.clear();
    posted_.clear();
    unfinished_ = 0;
    waiting_threads_ = 0;
}

void Workers::serve(Queue& queue) {
    std::unique_lock hold(lock_);
    while (true) {
        ++queue.idle;
        queue.arrived.wait(hold, [&] { return stopping_ || !queue.work.empty(); });
        --queue.idle;
        if (stopping_) return;
        Work work = std::move(queue.work.front());
        queue.work.pop_front();
        hold.unlock();
        run_logged(work);
        // Destroys what the work captured while the lock is free, as those destructors may take
        // locks or add work, and before the piece counts as ended.
        work = nullptr;
        hold.lock();
        --unfinished_;
        work_ended_.notify_all();
    }
}

void OneAtATime::run(Work work) {
    {
        const std::scoped_lock hold(queue_->lock);
        queue_->pending.push_back(std::move(work));
        // Whoever finds no turn under way schedules one; the others just leave their work for it.
        if (std::exchange(queue_->running, true)) return;
    }
    /// Should the game close before it runs, the workers drop it, and what waited with it is forgotten.
    struct Turn {
        explicit Turn(std::shared_ptr<Queue> queue) : queue(std::move(queue)) {}
        // A copy would run the destructor once more. `std::function` needs something copyable, so
        // the turn travels in a shared pointer.
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            if (!taken) queue->forget();
        }
        std::shared_ptr<Queue> queue;
        bool taken = false;
    };
    // Not under the queue's lock: the workers take it when they drop a turn, with their own lock held.
    workers().run([turn = std::make_shared<Turn>(queue_)] {
        turn->taken = true;
        turn->queue->drain();
    });
}

void OneAtATime::Queue::drain() {
    while (true) {
        std::unique_lock hold(lock);
        // The test and the reset of `running` share one hold of the lock, so a piece added
        // meanwhile is either seen here or starts a new turn.
        if (pending.empty()) {
            running = false;
            return;
        }
        const Work work = std::move(pending.front());
        pending.pop_front();
        hold.unlock();
        if (!workers().stopping()) run_logged(work);
    }
}

void OneAtATime::Queue::forget() {
    const std::scoped_lock hold(lock);
    pending.clear();
    running = false;
}

}  // namespace nw
