#include "engine/core/workers.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"

namespace nw {
namespace {

// At least four, so that a few stalled downloads cannot hold up a scene load on a small machine.
constexpr unsigned kMinThreads = 4;
constexpr unsigned kMaxThreads = 8;

void run_logged(const Workers::Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        log::error("background work failed: {}", error.what());
    }
}

}  // namespace

Workers::Workers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), kMinThreads, kMaxThreads);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back(&Workers::serve, this);
}

void Workers::run(Work work) {
    const std::scoped_lock hold(lock_);
    if (stopping_) return;
    queue_.push_back(std::move(work));
    ++unfinished_;
    work_arrived_.notify_one();
}

void Workers::post_to_main(Work work) {
    const std::scoped_lock hold(lock_);
    posted_.push_back(std::move(work));
}

void Workers::run_posted() {
    std::unique_lock hold(lock_);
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
    work_ended_.wait(hold, [this] { return unfinished_ == 0 || stopping_; });
}

void Workers::stop() {
    {
        const std::scoped_lock hold(lock_);
        stopping_ = true;
    }
    work_arrived_.notify_all();
    for (std::thread& thread : std::exchange(threads_, {})) thread.join();
    queue_.clear();
    posted_.clear();
    unfinished_ = 0;
}

void Workers::serve() {
    std::unique_lock hold(lock_);
    while (true) {
        work_arrived_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Work work = std::move(queue_.front());
        queue_.pop_front();
        hold.unlock();
        run_logged(work);
        work = nullptr;
        hold.lock();
        --unfinished_;
        work_ended_.notify_all();
    }
}

}  // namespace nw
