/*
 * Runs coroutines as tasks owned by their components. A co_await files the task under a time, the
 * next frame, the end of the frame or another task's end, and resume later runs it on to its next
 * wait. The queues hold weak pointers, so a task that is gone or has ended is skipped when its
 * turn comes. After begin_frame, resume_due must run before the next begin_frame, which overwrites
 * for_this_frame_.
 */
#include "engine/core/scheduler.hpp"

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"

namespace nw {
namespace {

// Frame times are floats: without this, 0.3 s at 60 frames a second could take 19 frames.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Task::~Task() {
    if (frame) frame.destroy();
}

bool RunningRoutine::running() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void RunningRoutine::stop() const {
    if (const auto task = task_.lock()) world().scheduler().stop(*task);
}

void Routine::promise_type::unhandled_exception() const {
    // The coroutine calls this while handling the exception, so the bare throw passes that same
    // exception on inside guarded.
    task->owner.guarded(task->name, [] { throw; });
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) const {
    world().scheduler().suspend(*task, wait);
    return Pause(false);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RunningRoutine& other) const {
    // Goes straight on if the other has ended. A task that has itself been stopped suspends here
    // instead, and resume never continues it.
    return Pause(!task->ended && !Scheduler::suspend_until_end(*task, other));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine other) const {
    // The awaited routine starts at once and runs to its first wait; if it finishes by then, the
    // awaiting one does not pause.
    return task->ended ? Pause(false) : await_transform(task->owner.start(std::move(other)));
}

RunningRoutine Scheduler::start(Component& owner, Routine routine) {
    const auto task = std::make_shared<Task>(owner, Task::Kind::Routine, routine.name_);
    return launch(task, std::move(routine));
}

void Scheduler::start_delayed_call(Component& owner, std::string operation, Routine routine) {
    launch(std::make_shared<Task>(owner, Task::Kind::DelayedCall, std::move(operation)), std::move(routine));
}

RunningRoutine Scheduler::launch(const std::shared_ptr<Task>& task, Routine routine) {
    // The task takes over the frame, so the Routine's destructor leaves it alone.
    task->frame = std::exchange(routine.frame_, nullptr);
    task->frame.promise().task = task.get();
    // Must precede resume: the routine may finish during it, and stop then takes the task off this
    // list.
    task->owner.tasks_.push_back(task);
    resume(task);
    return RunningRoutine(task);
}

void Scheduler::stop(Task& task) {
    if (task.ended) return;
    // The owner's list may hold the last strong pointer, and task is still used after the erase.
    const auto keep = task.shared_from_this();
    task.ended = true;
    std::erase(task.owner.tasks_, keep);
    for_next_frame_.insert(for_next_frame_.end(), task.followers.begin(), task.followers.end());
}

void Scheduler::suspend(Task& task, Wait wait) {
    switch (wait.kind) {
        case Wait::Kind::Seconds:
            new_sleepers_.push_back({game_time().now + wait.seconds, next_order_++, task.weak_from_this()});
            break;
        case Wait::Kind::Frame: for_next_frame_.push_back(task.weak_from_this()); break;
        case Wait::Kind::EndOfFrame: for_end_of_frame_.push_back(task.weak_from_this()); break;
    }
}

bool Scheduler::suspend_until_end(Task& task, const RunningRoutine& other) {
    if (!other.running()) return false;
    other.task_.lock()->followers.push_back(task.weak_from_this());
    return true;
}

void Scheduler::begin_frame() {
    // Sleepers join the queue only here, so a loop that awaits 0 seconds cannot keep resume_due
    // busy forever.
    for (Sleeper& sleeper : new_sleepers_) sleepers_.push(std::move(sleeper));
    new_sleepers_.clear();
    for_this_frame_ = std::exchange(for_next_frame_, {});
}

void Scheduler::resume_due() {
    resume_all(for_this_frame_);
    // A wait of 0.5 s begun at 2.0 is due at 2.5 and resumes once the time reaches 2.49999.
    while (!sleepers_.empty() && sleepers_.top().due <= game_time().now + kTimeSlack) {
        const auto task = sleepers_.top().task;
        sleepers_.pop();
        resume(task);
    }
}

void Scheduler::resume_at_end_of_frame() { resume_all(for_end_of_frame_); }

void Scheduler::resume_all(std::vector<std::weak_ptr<Task>>& waiting) {
    // The list is taken out first, because resumed tasks may add to the member while this loop
    // runs.
    for (const auto& task : std::exchange(waiting, {})) resume(task);
}

void Scheduler::resume(const std::weak_ptr<Task>& waiting) {
    const auto task = waiting.lock();  // Keeps the coroutine's frame while it runs, whatever it does to its owner.
    if (!task || task->ended) return;
    task->frame.resume();
    if (!task->frame.done() || task->ended) return;
    // Taken before stop, which would put them off to the next frame; after a normal end they go on
    // at once.
    auto followers = std::exchange(task->followers, {});
    stop(*task);
    resume_all(followers);
}

}  // namespace nw
