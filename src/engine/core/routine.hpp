#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace nw {

struct Task;

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { Seconds, Frame, EndOfFrame };
    Kind kind;
    float seconds;
};

/// Scaled seconds; it resumes in a later frame even for 0.
inline Wait seconds(float time) { return {Wait::Kind::Seconds, time}; }
inline Wait next_frame() { return {Wait::Kind::Frame, 0}; }
inline Wait end_of_frame() { return {Wait::Kind::EndOfFrame, 0}; }

/// A routine that has been started. It can be stopped, and another routine can `co_await` its end.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(const std::shared_ptr<Task>& task) : task_(task) {}

    bool running() const;
    void stop() const;

private:
    friend class Scheduler;
    std::weak_ptr<Task> task_;
};

/// Timed behaviour of a component, written as a coroutine and named after its function. It does nothing until it is
/// handed to `Component::start` or awaited by another routine. Take arguments by value: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Pause : std::suspend_always {
            explicit Pause(bool over) : over_(over) {}
            bool await_ready() const noexcept { return over_; }
            bool over_;
        };

        Routine get_return_object(const char* function = __builtin_FUNCTION()) {
            return {std::coroutine_handle<promise_type>::from_promise(*this), function};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;

        Pause await_transform(Wait wait) const;
        Pause await_transform(const RunningRoutine& other) const;
        Pause await_transform(Routine other) const;

        Task* task = nullptr;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)), name_(other.name_) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;

    Routine(std::coroutine_handle<promise_type> frame, const char* name) : frame_(frame), name_(name) {}

    std::coroutine_handle<promise_type> frame_;
    const char* name_;
};

}  // namespace nw
