/*
 * Finds the described members of a type by name, and does to a whole object what each FieldType
 * can do to one value: read it from a document, list the assets it will need, lead its references
 * to copies. A field supplies the place inside the owner, and the work itself is passed on to the
 * field's type. Adding a member first drops any earlier one of that name, so a search has at most
 * one match.
 */
#include "engine/core/type_info.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace nw {

void Counterparts::redirect(AnyRef& reference) const {
    const auto copy = copies_.find(reference.entity());
    if (copy != copies_.end()) reference = AnyRef(copy->second);
}

const Field* TypeInfo::find_field(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

const Operation* TypeInfo::find_operation(std::string_view name) const {
    const auto found = std::ranges::find(operations_, name, &Operation::name);
    return found == operations_.end() ? nullptr : found->get();
}

const Operation& TypeInfo::operation(std::string_view name) const {
    const Operation* found = find_operation(name);
    if (!found) throw Fault(fmt::format("unknown operation '{}' of {}", name, name_));
    return *found;
}

const Field& TypeInfo::field_for(const Data& entry) const {
    const Field* field = find_field(entry.key());
    if (!field) entry.fail(fmt::format("unknown field '{}' of {}", entry.key(), name_));
    return *field;
}

bool TypeInfo::holds_references() const {
    return std::ranges::any_of(fields_, [](const Field& field) { return field.type().holds_references(); });
}

// Fields that the map leaves out keep the value they had. An unknown name fails at its entry, when
// the entries before it have already been written.
void TypeInfo::read(void* owner, const Data& map, const Linker& linker) const {
    for (const Data& entry : map.entries()) {
        const Slot slot = field_for(entry).in(owner);
        slot.type->read(slot.value, entry, linker);
    }
}

// Unknown names are passed over here, whereas `read` fails at them.
void TypeInfo::list_assets(const Data& map, AssetRequests& requests) const {
    for (const Data& entry : map.entries()) {
        if (const Field* field = find_field(entry.key())) field->type().list_assets(entry, requests);
    }
}

void TypeInfo::redirect(void* owner, const Counterparts& counterparts) const {
    for (const Field& field : fields_) field.type().redirect(field.in(owner).value, counterparts);
}

// A subclass that lists a name again replaces what it inherited.
void TypeInfo::add(Field field) {
    // A replaced field moves to the end of the list. Pointers that `find_field` gave earlier may
    // dangle after this, since the vector holds the fields themselves.
    std::erase_if(fields_, [&](const Field& inherited) { return inherited.name() == field.name(); });
    fields_.push_back(std::move(field));
}

void TypeInfo::add(std::unique_ptr<Operation> operation) {
    std::erase_if(operations_, [&](const auto& inherited) { return inherited->name() == operation->name(); });
    operations_.push_back(std::move(operation));
}

}  // namespace nw
