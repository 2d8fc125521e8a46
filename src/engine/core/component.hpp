#pragma once

#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "engine/core/list.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"

namespace nw {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
class TypeInfo;
template <class T>
class Schema;

/// A piece of behaviour on an object. A subclass overrides the handlers it needs, privately, and lists what scenes,
/// buttons, messages and playtest may name in `static void describe(Schema<Subclass>&)` (see schema.hpp).
class Component : public Entity {
public:
    static void describe(Schema<Component>&) {}

    /// Throws once the component is destroyed.
    Object& object() const;
    const TypeInfo& type() const { return *type_; }

    /// The first component of that type on the same object, or an unset reference.
    template <class T>
    Ref<T> sibling() const {
        return object().get<T>();
    }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool running() const { return running_; }

    /// Removes this component, not its object, at the end of the frame.
    void destroy();

    /// Runs the routine at once to its first wait. On a hidden object it does not start, with a warning.
    RunningRoutine start(Routine routine);
    /// Stops every routine of the function with that name.
    void stop_routines(std::string_view name);
    void stop_all_routines();

    /// Runs a described operation, or starts it when it is a routine. Throws when there is none of that name.
    void call(std::string_view operation, const Argument& argument = {});
    /// The same after scaled seconds. Unlike a routine, a delayed call also comes while the object is hidden.
    void call_after(std::string_view operation, float delay);
    void call_every(std::string_view operation, float delay, float interval);
    /// Cancels the delayed and repeated calls of that operation, or all of them.
    void cancel_calls(std::string_view operation = {});

    /// Runs `work` as the engine runs a handler: a fault in it is logged under this component and goes no further.
    template <class Work>
    void guarded(std::string_view handler, Work&& work) {
        try {
            work();
        } catch (const std::exception& fault) {
            report(handler, fault.what());
        }
    }

    /// While a scene is built, once the fields that hold no references are read: the moment to add child objects.
    virtual void on_assemble() {}
    /// On a fresh copy, whose described fields are copied already: the moment to take over anything else.
    virtual void on_copy(const Component& /*source*/) {}
    /// An animation or a test has written a described field directly.
    virtual void on_fields_written() {}
    /// After `Object::report_moves`: the object or an ancestor has moved, for the first time since its placement was
    /// read. It comes in the middle of the move, so it may only take note.
    virtual void on_moved() {}

    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_stay(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}
    virtual void on_collision_enter(const Collision& /*collision*/) {}
    virtual void on_collision_stay(const Collision& /*collision*/) {}
    virtual void on_collision_exit(const Collision& /*collision*/) {}
    virtual void on_trigger_enter_2d(Collider2D& /*other*/) {}
    virtual void on_trigger_stay_2d(Collider2D& /*other*/) {}
    virtual void on_trigger_exit_2d(Collider2D& /*other*/) {}
    virtual void on_collision_enter_2d(const Collision2D& /*collision*/) {}
    virtual void on_collision_stay_2d(const Collision2D& /*collision*/) {}
    virtual void on_collision_exit_2d(const Collision2D& /*collision*/) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    /// The handlers that recur. Each default says that it is one, so that the world stops calling it.
    enum Tick : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kGui, kTickCount };

    /// Once, when the object is first shown, even if the component is disabled. The whole scene or copy exists by then.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, before the first update.
    virtual void on_start() {}
    virtual void on_fixed_update() { skip(kFixedUpdate); }
    virtual void on_update() { skip(kUpdate); }
    virtual void on_late_update() { skip(kLateUpdate); }
    virtual void on_gui() { skip(kGui); }
    virtual void on_disable() {}
    /// Only for a component that was created.
    virtual void on_destroy() {}
    virtual void on_app_pause(bool /*paused*/) {}
    virtual void on_app_quit() {}

    void skip(Tick tick);
    bool wants(Tick tick) const { return alive() && (skipped_ticks_ >> tick & 1) == 0; }
    /// Runs whichever of created, enabled and disabled is due.
    void settle();
    /// Runs the last handlers. The component stays reachable until `release`.
    void retire();
    void release();
    void report(std::string_view handler, std::string_view problem) const;

    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool retired_ = false;
    std::uint8_t skipped_ticks_ = 0;
    std::uint64_t order_ = 0;  ///< Handlers run in the order in which components were made.
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace nw
