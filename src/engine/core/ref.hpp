#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/type_name.hpp"

namespace nw {

/// What a `Ref` can point at: an object or a component.
/// A destroyed entity's memory lasts to the end of the frame, so `this` stays valid throughout any handler.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    bool alive() const { return alive_; }

protected:
    void mark_destroyed() { alive_ = false; }

private:
    bool alive_ = true;
};

/// The part of a `Ref` that does not depend on its target's type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(Entity* target);

    /// The target, or null when it is unset or destroyed.
    Entity* entity() const { return !lifetime_.expired() && target_->alive() ? target_ : nullptr; }
    explicit operator bool() const { return entity() != nullptr; }
    bool operator==(const AnyRef& other) const { return entity() == other.entity(); }

protected:
    [[noreturn]] void throw_missing(std::string_view type) const;

private:
    std::weak_ptr<Entity> lifetime_;
    Entity* target_ = nullptr;
};

/// A checked reference: false when unset or when its target is destroyed, and using it then throws a `Fault`.
/// It owns nothing, so components may refer to each other freely. A field needs only a forward declaration of `T`.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(T* target) : AnyRef(target) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : AnyRef(other) {}

    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw_missing(type_name<T>());
        return *get();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return entity() == other.entity();
    }
    bool operator==(const T* other) const { return get() == other; }
};

/// A `Ref` that also keeps the component's memory: its plain fields stay readable after its scene has gone, though it
/// tests false then and reaching the scene through it throws. For class-wide `instance` fields.
template <class T>
class Held : public Ref<T> {
public:
    Held() = default;
    Held(T* target) : Ref<T>(target), memory_(target ? target->shared_from_this() : nullptr) {}
    Held(const Ref<T>& target) : Held(target.get()) {}

    /// Whether it was ever set, whatever has become of the component since.
    bool readable() const { return memory_ != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!memory_) this->throw_missing(type_name<T>());
        return static_cast<T&>(*memory_);
    }

private:
    std::shared_ptr<Entity> memory_;
};

}  // namespace nw
