#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.hpp"

namespace nw::playtest {

/// The objects and members that a script names. A name that fits nothing is a `Failure`.
class Stage : public Linker {
public:
    /// An object's name, the end of its path, or a member that refers to one. Hidden objects count.
    Object& object(const std::string& name) const;
    /// Null when no object has that name or path.
    Object* find_object(const std::string& name) const;
    /// `OBJECT:Component`, which `member` may go on from.
    Component& component(const std::string& member) const;
    /// `OBJECT:Component.field`, perhaps with `[i]`.
    Slot field(const std::string& member, bool may_append = false) const;
    /// What follows `OBJECT:Component.`.
    static std::string member_name(const std::string& member);

    /// Makes an object that waits, so that it can be given values before its components are created.
    Object& spawn_waiting(const std::string& name);
    void admit_waiting();

    Object& object_named(const Data& name) const override;

private:
    std::vector<std::shared_ptr<Object>> waiting_;
};

}  // namespace nw::playtest
