#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/argument.hpp"
#include "engine/core/data.hpp"

namespace nw {

class Component;
class FieldType;

/// Turns the names in a document into objects.
class Linker {
public:
    virtual ~Linker() = default;
    /// Fails at `name` when there is no such object.
    virtual Object& object_named(const Data& name) const = 0;
};

/// Which copy stands for which source, while a tree is being copied.
class Counterparts {
public:
    void add(const Entity& source, Entity& copy) { copies_[&source] = &copy; }
    /// Leads a reference into the copied tree to the copy; any other stays.
    void redirect(AnyRef& reference) const;

private:
    std::unordered_map<const Entity*, Entity*> copies_;
};

/// A file that a document will need, and the way to load it ahead.
struct AssetRequest {
    std::string path;
    std::shared_ptr<const void> (*load)(const std::string& path);
};
using AssetRequests = std::vector<AssetRequest>;

/// A value whose type is known only at run time.
struct Slot {
    void* value;
    const FieldType* type;

    /// Null when it holds another type.
    template <class T>
    T* as() const;
};

/// What the engine can do with the values of one type. `Codec` supplies it.
class FieldType {
public:
    virtual ~FieldType() = default;

    virtual const std::type_info& id() const = 0;
    /// Whether it can only be read once the whole scene exists.
    virtual bool holds_references() const = 0;
    virtual void read(void* value, const Data& data, const Linker& linker) const = 0;
    virtual void list_assets(const Data& data, AssetRequests& requests) const = 0;
    virtual void copy(const void* from, void* to) const = 0;
    virtual void redirect(void* value, const Counterparts& counterparts) const = 0;
    /// As playtest writes it: `true`, `0.5`, `1,2,3`, a name, a path.
    virtual std::string text(const void* value) const = 0;
    /// Null unless the value is a reference.
    virtual AnyRef* reference(void* value) const = 0;
    /// An entry of a list; with `may_append`, the index one past the end adds one. Throws for anything else.
    virtual Slot element(void* value, int index, bool may_append) const = 0;
};

template <class T>
T* Slot::as() const {
    return type->id() == typeid(T) ? static_cast<T*>(value) : nullptr;
}

/// A described data member.
class Field {
public:
    struct Access {
        virtual ~Access() = default;
        virtual void* in(void* owner) const = 0;
    };

    Field(std::string_view name, const FieldType& type, std::unique_ptr<Access> access)
        : name_(name), type_(&type), access_(std::move(access)) {}

    std::string_view name() const { return name_; }
    const FieldType& type() const { return *type_; }
    /// `owner` points at the record, or for a component at its `Component`.
    Slot in(void* owner) const { return {access_->in(owner), type_}; }

private:
    std::string_view name_;
    const FieldType* type_;
    std::unique_ptr<Access> access_;
};

/// A described member function.
class Operation {
public:
    explicit Operation(std::string_view name) : name_(name) {}
    virtual ~Operation() = default;

    std::string_view name() const { return name_; }
    /// Calls it, or starts it when it is a routine. Throws on an argument of the wrong kind.
    virtual void run(Component& component, const Argument& argument) const = 0;
    /// Reads the argument as a scene or a script writes it; `data` is empty when none is given.
    virtual Argument read_argument(const Data& data, const Linker& linker) const = 0;

private:
    std::string_view name_;
};

/// The described members of a component class or of a plain record.
class TypeInfo {
public:
    using Factory = std::shared_ptr<Component> (*)();

    explicit TypeInfo(std::string_view name, Factory factory = nullptr) : name_(name), factory_(factory) {}

    std::string_view name() const { return name_; }
    std::shared_ptr<Component> create() const { return factory_(); }

    const std::vector<Field>& fields() const { return fields_; }
    const Field* find_field(std::string_view name) const;
    const Operation* find_operation(std::string_view name) const;
    /// Throws when there is none.
    const Operation& operation(std::string_view name) const;
    /// The field that a map's entry names. Fails at the entry when there is none.
    const Field& field_for(const Data& entry) const;

    bool holds_references() const;
    void read(void* owner, const Data& map, const Linker& linker) const;
    void list_assets(const Data& map, AssetRequests& requests) const;
    void redirect(void* owner, const Counterparts& counterparts) const;

    void add(Field field);
    void add(std::unique_ptr<Operation> operation);

private:
    std::string_view name_;
    Factory factory_;
    std::vector<Field> fields_;
    std::vector<std::unique_ptr<Operation>> operations_;
};

}  // namespace nw
