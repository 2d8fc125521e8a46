#pragma once

#include <functional>
#include <vector>

#include "engine/core/codec.hpp"

namespace nw {

/// Code that wants to hear of something. A listener is dropped when its owner is destroyed, and a fault in one is
/// logged under that owner and does not reach the others.
template <class... Args>
class Signal {
public:
    void listen(Component& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Listener& known) { return !known.owner; });
        listeners_.push_back({&owner, std::move(listener)});
    }

    /// Removes every listener of that owner.
    void forget(const Component& owner) {
        std::erase_if(listeners_, [&](const Listener& known) { return known.owner.get() == &owner; });
    }

    void emit(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) listener.owner->guarded("listener", [&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

/// A field that lists what a scene wants done, such as a button's click. Each entry is one of
///     Object:Component.operation [argument]      Object:show      Object:hide
class Event {
public:
    /// Runs the scene's entries in order, then the listeners.
    void fire() const;
    void listen(Component& owner, std::function<void()> listener) { listeners_.listen(owner, std::move(listener)); }
    void forget(const Component& owner) { listeners_.forget(owner); }

private:
    friend struct Codec<Event>;

    struct Action {
        Ref<Entity> target;
        const Operation* operation = nullptr;  ///< Null for an object, which is shown or hidden by the argument.
        Argument argument;
    };

    std::vector<Action> actions_;
    Signal<> listeners_;
};

template <>
struct Codec<Event> {
    static bool holds_references() { return true; }
    static void read(Event& event, const Data& data, const Linker& linker);
    static void redirect(Event& event, const Counterparts& counterparts);

private:
    static Event::Action read_action(const Data& data, const Linker& linker);
};

}  // namespace nw
