#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/component.hpp"

namespace nw {

enum class TouchPhase { Exit, Enter, Stay };

/// Remembers which colliders touch, and turns the changes of a fixed step into handler calls: all exits, then all
/// entries, then all stays, each in the order in which the colliders were switched on.
///
/// `Kind` names the `Collider` and `Vector` types, and calls a handler with
///     static void tell(Component&, TouchPhase, bool trigger, Collider& other, Vector point, Vector normal);
template <class Kind>
class TouchLedger {
public:
    using Collider = typename Kind::Collider;
    using Vector = typename Kind::Vector;

    /// The touches that `chosen(a, b)` picks end in this step, unless they are noted again.
    template <class Test>
    void doubt(Test chosen) {
        for (auto& [key, touch] : touches_) {
            if (!touch.a.present() || !touch.b.present() || chosen(*touch.a.collider, *touch.b.collider)) {
                touch.phase = TouchPhase::Exit;
            }
        }
    }

    /// `normal` points from `b` to `a`.
    void note(Collider& a, Collider& b, Vector point, Vector normal) {
        if (a.serial() > b.serial()) return note(b, a, point, -normal);
        const bool trigger = a.is_trigger() || b.is_trigger();
        Touch& touch = touches_[{a.serial(), b.serial(), trigger}];
        const TouchPhase phase = touch.phase == TouchPhase::Enter ? TouchPhase::Enter : TouchPhase::Stay;
        touch = {{&a, a.serial()}, {&b, b.serial()}, trigger, phase, point, normal};
    }

    void report() {
        std::vector<Touch> due;
        due.reserve(touches_.size());
        for (auto& [key, touch] : touches_) {
            due.push_back(touch);
            if (touch.phase == TouchPhase::Enter) touch.phase = TouchPhase::Stay;
        }
        std::erase_if(touches_, [](const auto& entry) { return entry.second.phase == TouchPhase::Exit; });

        for (const TouchPhase phase : {TouchPhase::Exit, TouchPhase::Enter, TouchPhase::Stay}) {
            for (const Touch& touch : due) {
                if (touch.phase == phase) tell_both(touch);
            }
        }
    }

    /// Tells a collider's partners now that it has left, for by the next step it will be gone.
    void end_touches_of(const Collider& gone) {
        std::vector<Touch> ended;
        std::erase_if(touches_, [&](const auto& entry) {
            const bool involved = entry.second.a.collider == &gone || entry.second.b.collider == &gone;
            if (involved) ended.push_back(entry.second);
            return involved;
        });
        for (Touch& touch : ended) {
            touch.phase = TouchPhase::Exit;
            tell_both(touch);
        }
    }

private:
    struct Side {
        Ref<Collider> collider;
        std::uint64_t serial = 0;

        /// Not switched off since the touch began.
        bool present() const { return collider && collider->serial() == serial; }
    };

    struct Touch {
        Side a;
        Side b;
        bool trigger = false;
        TouchPhase phase = TouchPhase::Enter;
        Vector point{0};
        Vector normal{0};
    };

    static void tell_both(const Touch& touch) {
        // A collider that its own handler switches off has still touched its partner.
        const bool a_hears = touch.a.present();
        const bool b_hears = touch.b.present();
        if (touch.phase == TouchPhase::Stay && !(a_hears && b_hears)) return;
        if (a_hears) tell_owners(touch.a, touch.b, touch, touch.normal);
        if (b_hears) tell_owners(touch.b, touch.a, touch, -touch.normal);
    }

    static void tell_owners(const Side& own, const Side& other, const Touch& touch, Vector normal) {
        if (!own.collider) return;
        const Ref<Object> object = &own.collider->object();
        const auto body = own.collider->body();
        tell(object, other, touch, normal);
        if (body && &body->object() != object.get()) tell(&body->object(), other, touch, normal);
    }

    static void tell(const Ref<Object>& object, const Side& other, const Touch& touch, Vector normal) {
        for (const auto& component : std::vector(object->components())) {
            if (!object || !object->shown() || !other.collider) return;
            if (!component->alive()) continue;
            component->guarded(touch.trigger ? "trigger handler" : "collision handler", [&] {
                Kind::tell(*component, touch.phase, touch.trigger, *other.collider, touch.point, normal);
            });
        }
    }

    std::map<std::tuple<std::uint64_t, std::uint64_t, bool>, Touch> touches_;
};

}  // namespace nw
