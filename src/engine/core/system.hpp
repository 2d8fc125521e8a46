#pragma once

#include <memory>
#include <typeinfo>

namespace nw {

/// A service of the engine that lives as long as the world and takes part in its frames. The hooks are in frame order.
/// Each module offers its own accessor (`input()`, `store()`), so code reaches only what it includes.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Before anything else: scenes change and input is read here.
    virtual void begin_frame() {}
    /// Input is known: widgets act on it here.
    virtual void dispatch_events() {}
    /// After the components' fixed updates.
    virtual void fixed_step() {}
    /// After the fixed steps, before the updates.
    virtual void before_updates() {}
    /// After the updates and the routines.
    virtual void animate() {}
    /// After the late updates, when everything is where it will be drawn.
    virtual void prepare_drawing() {}
    /// After the removals.
    virtual void end_frame() {}
    /// A new scene's components have been created, and have not started yet.
    virtual void on_scene_loaded() {}
    /// After the components have heard of it.
    virtual void on_app_pause(bool /*paused*/) {}
};

System& find_or_add_system(const std::type_info& type, std::unique_ptr<System> (*make)());

/// The world's system of that type. One that has a default constructor is made at its first use (main thread only);
/// any other must have been added with `World::add_system`.
template <class T>
T& system_of() {
    std::unique_ptr<System> (*make)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        make = []() -> std::unique_ptr<System> { return std::make_unique<T>(); };
    }
    return static_cast<T&>(find_or_add_system(typeid(T), make));
}

}  // namespace nw
