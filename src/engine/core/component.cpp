/*
 * Carries a component through creation, enabling, disabling and destruction, and manages its
 * routines and delayed calls. set_enabled() and retire() only change a flag and leave it to
 * settle() to compare the wanted state with the current one and call the handlers. Routines and
 * delayed calls are both scheduler tasks, told apart by their kind, so stopping one kind leaves
 * the other running.
 */
#include "engine/core/component.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"

namespace nw {
namespace {

/// Calls once when `interval` is not positive. Each due time follows from the last, so the rate does not drift.
Routine call_repeatedly(Component& owner, const Operation& operation, float delay, float interval) {
    // With a delay of 1 and an interval of 0.5 from time 10, calls are due at 11, 11.5 and 12. If
    // the first comes at 11.02, the next wait is 0.48.
    double due = game_time().now + delay;
    do {
        co_await seconds(static_cast<float>(due - game_time().now));
        owner.guarded(operation.name(), [&] { operation.run(owner, {}); });
        due += interval;
    } while (interval > 0);
}

// An empty name matches every task of the kind. The test holds only a view of the name, so it must
// be used while the name exists.
auto tasks_named(Task::Kind kind, std::string_view name) {
    return
        [=](const std::shared_ptr<Task>& task) { return task->kind == kind && (name.empty() || task->name == name); };
}

template <class Test>
void stop_tasks(std::vector<std::shared_ptr<Task>> tasks, Test chosen) {  // A copy: stopping changes the list.
    for (const auto& task : tasks) {
        if (chosen(task)) world().scheduler().stop(*task);
    }
}

}  // namespace

Object& Component::object() const {
    if (!alive()) throw Fault(fmt::format("missing reference: the {} has been destroyed", type_->name()));
    return *object_;
}

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    settle();
}

void Component::destroy() { world().remove_later(*this, 0); }

RunningRoutine Component::start(Routine routine) {
    // object() throws for a destroyed component, so the warning below is reached only with an
    // object to name. Being disabled does not prevent a start; a hidden object or retirement does.
    if (object().shown() && !retired_) return world().scheduler().start(*this, std::move(routine));
    log::warning("{}: {} cannot start a routine on a hidden object", object_->path(), type_->name());
    return {};
}

void Component::stop_routines(std::string_view name) { stop_tasks(tasks_, tasks_named(Task::Kind::Routine, name)); }

void Component::stop_all_routines() { stop_routines({}); }

void Component::call(std::string_view operation, const Argument& argument) {
    type_->operation(operation).run(*this, argument);
}

// An interval of 0 ends the loop in call_repeatedly after its first call.
void Component::call_after(std::string_view operation, float delay) { call_every(operation, delay, 0); }

void Component::call_every(std::string_view operation, float delay, float interval) {
    // Unlike start(), this accepts a component on a hidden object.
    if (retired_) return;
    world().scheduler().start_delayed_call(*this, std::string(operation),
                                           call_repeatedly(*this, type_->operation(operation), delay, interval));
}

void Component::cancel_calls(std::string_view operation) {
    stop_tasks(tasks_, tasks_named(Task::Kind::DelayedCall, operation));
}

void Component::skip(Tick tick) {
    // Each tick has its own bit, so skipping the same one again changes nothing here.
    skipped_ticks_ |= 1U << tick;
    world().ticks_changed_ = true;
}

// Creation needs a shown object but not an enabled component. Each flag is set before its handler
// runs, so a handler that calls set_enabled() re-enters with the state up to date and is not
// called twice for one change.
void Component::settle() {
    const auto live = [this] { return !retired_ && object_->shown(); };
    if (!created_ && live()) {
        created_ = true;
        guarded("on_create", [this] { on_create(); });
    }
    // Asked again, because on_create() may have hidden the object or disabled the component.
    const bool should_run = enabled_ && live();
    if (should_run == running_) return;
    running_ = should_run;
    if (running_) {
        // A component enabled again after its start is not queued a second time.
        if (!started_) world().unstarted_.emplace_back(this);
        guarded("on_enable", [this] { on_enable(); });
    } else {
        guarded("on_disable", [this] { on_disable(); });
    }
}

// Setting the flag first means that settle() can now only disable, never create or enable. A
// component that was never shown gets no on_destroy(). Tasks are stopped last, and no new ones can
// begin by then, since start() and call_every() refuse a retired component.
void Component::retire() {
    if (retired_) return;
    retired_ = true;
    settle();
    if (created_) guarded("on_destroy", [this] { on_destroy(); });
    stop_all_routines();
    cancel_calls();
}

void Component::release() {
    mark_destroyed();
    world().bury(*this);
}

void Component::report(std::string_view handler, std::string_view problem) const {
    // The object is asked for its path only while the component is alive.
    log::error("{}: {}.{}: {}", alive() ? object_->path() : "(destroyed)", type_->name(), handler, problem);
}

}  // namespace nw
