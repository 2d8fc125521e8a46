#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"

namespace nw {

class Component;

/// A started routine or a delayed call. Its component owns it; whatever it waits for only points at it.
struct Task : std::enable_shared_from_this<Task> {
    enum class Kind {
        Routine,     ///< Ends when its object is hidden.
        DelayedCall  ///< Goes on until its component is destroyed.
    };

    Task(Component& component, Kind task_kind, std::string task_name)
        : owner(component), kind(task_kind), name(std::move(task_name)) {}
    ~Task();

    Component& owner;
    Kind kind;
    std::string name;
    std::coroutine_handle<Routine::promise_type> frame;
    bool ended = false;
    std::vector<std::weak_ptr<Task>> followers;  ///< Routines that wait for this one's end.
};

/// Resumes routines when what they wait for has come. Timed waits cost nothing until they are due.
class Scheduler {
public:
    RunningRoutine start(Component& owner, Routine routine);
    void start_delayed_call(Component& owner, std::string operation, Routine routine);
    /// A task that stops itself runs on to its next wait.
    void stop(Task& task);

    void suspend(Task& task, Wait wait);
    /// False when `other` has ended already.
    static bool suspend_until_end(Task& task, const RunningRoutine& other);

    /// Makes the waits begun so far eligible.
    void begin_frame();
    void resume_due();
    void resume_at_end_of_frame();

private:
    struct Sleeper {
        double due;
        std::uint64_t order;  ///< Of two that are due together, the one that began to wait first goes first.
        std::weak_ptr<Task> task;

        bool operator>(const Sleeper& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    RunningRoutine launch(const std::shared_ptr<Task>& task, Routine routine);
    void resume(const std::weak_ptr<Task>& waiting);
    void resume_all(std::vector<std::weak_ptr<Task>>& waiting);

    std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>> sleepers_;
    std::vector<Sleeper> new_sleepers_;  ///< Began to wait in this frame, so are not due in it.
    std::vector<std::weak_ptr<Task>> for_this_frame_;
    std::vector<std::weak_ptr<Task>> for_next_frame_;
    std::vector<std::weak_ptr<Task>> for_end_of_frame_;
    std::uint64_t next_order_ = 0;
};

}  // namespace nw
