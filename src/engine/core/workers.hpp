#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace nw {

/// Threads for slow work, and the way back to the main thread. Work must not touch objects or components.
///
/// Work that waits on the world outside (a server, the back end) has threads of its own: however long it hangs, the
/// decoding that scenes and assets wait for never queues behind it.
class Workers {
public:
    using Work = std::function<void()>;

    Workers();
    ~Workers() { stop(); }

    /// Runs on some worker. Whatever it throws is logged. It should keep the thread busy, not waiting.
    void run(Work work);
    /// Like `run`, for work that mostly waits: a request over the network, a call into the back end.
    void run_waiting(Work work);
    /// Runs on the main thread, at the start of the next frame.
    void post_to_main(Work work);
    /// Main thread only.
    void run_posted();

    /// Both kinds of work count.
    bool busy() const;
    void wait_until_idle();

    /// Set once the game is closing. Work that may take long looks at it and gives up, since `stop` waits for it:
    /// decoding a picture does, and so do downloads, which it cancels.
    const std::atomic<bool>& stopping() const { return stopping_; }
    /// Drops the work that has not begun and waits for the rest.
    void stop();

private:
    struct Queue {
        std::deque<Work> work;
        std::condition_variable arrived;
        int idle = 0;
    };

    void add(Queue& queue, Work work);
    void serve(Queue& queue);

    mutable std::mutex lock_;
    std::condition_variable work_ended_;
    Queue busy_work_;
    Queue waiting_work_;
    std::vector<Work> posted_;
    int unfinished_ = 0;
    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> threads_;
    int waiting_threads_ = 0;
};

Workers& workers();

/// Work that runs on the workers one piece at a time, in the order given: what would hold much memory at once if it
/// ran side by side, or keep the workers from the scenes. Once the game is closing, what has not begun is dropped.
class OneAtATime {
public:
    using Work = Workers::Work;

    /// Whatever a piece throws is logged, and the next piece follows.
    void run(Work work);

private:
    struct Queue {
        std::mutex lock;
        std::deque<Work> pending;
        bool running = false;

        void drain();
        void forget();
    };

    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

/// The outcome, now or later, of work on a worker: a value or the exception that ended it.
template <class T>
class Job {
public:
    using Continuation = std::function<void(const Job&)>;

    static Job run(std::function<T()> work) {
        Job job;
        workers().run([job, work = std::move(work)] { job.finish(work); });
        return job;
    }
    /// For work that waits on the network; see `Workers::run_waiting`. The continuations run on the other workers.
    static Job run_waiting(std::function<T()> work) {
        Job job;
        workers().run_waiting([job, work = std::move(work)] { job.finish(work); });
        return job;
    }

    bool done() const { return state_->done.load(std::memory_order_acquire); }
    /// Waits for the work, and throws what it threw.
    const T& result() const {
        state_->done.wait(false, std::memory_order_acquire);
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

    /// Runs on a worker once the job is done, whether or not it failed.
    void then(Continuation continuation) const {
        const std::scoped_lock hold(state_->lock);
        if (done()) {
            schedule(std::move(continuation));
        } else {
            state_->continuations.push_back(std::move(continuation));
        }
    }

private:
    struct State {
        std::mutex lock;
        std::atomic<bool> done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<Continuation> continuations;
    };

    Job() = default;

    void finish(const std::function<T()>& work) const {
        try {
            state_->value = work();
        } catch (...) {
            state_->error = std::current_exception();
        }
        const std::scoped_lock hold(state_->lock);
        state_->done.store(true, std::memory_order_release);
        state_->done.notify_all();
        for (Continuation& continuation : state_->continuations) schedule(std::move(continuation));
        state_->continuations.clear();
    }

    void schedule(Continuation continuation) const {
        workers().run([job = *this, continuation = std::move(continuation)] { continuation(job); });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace nw
