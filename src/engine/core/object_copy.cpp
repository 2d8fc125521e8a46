/*
 * Copies an object tree in two passes, then places it in the world. `copy_tree` builds dormant
 * twins and notes each pair in `counterparts`; `dormant_copy` then redirects the references. Both
 * steps are done before `set_parent` can wake any component.
 */
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/world.hpp"

namespace nw {
namespace {

void copy_tree(const Object& source, Object& copy, Counterparts& counterparts) {
    counterparts.add(source, copy);
    copy.set_tag(source.tag());
    copy.set_layer(source.layer());
    copy.set_active(source.active());
    copy.set_local_position(source.local_position());
    copy.set_local_rotation(source.local_rotation());
    copy.set_local_scale(source.local_scale());
    for (const auto& component : source.components()) {
        Component& twin = copy.add(component->type());
        counterparts.add(*component, twin);
        twin.set_enabled(component->enabled());
        for (const Field& field : twin.type().fields()) {
            const Slot from = field.in(component.get());
            from.type->copy(from.value, field.in(&twin).value);
        }
        // References still lead to the originals here, and the children have no copies yet.
        twin.on_copy(*component);
    }
    for (const auto& child : source.children()) copy_tree(*child, copy.add_child(child->name()), counterparts);
}

std::shared_ptr<Object> dormant_copy(const Object& source) {
    auto copy = Object::make(source.name() + "(Clone)");
    Counterparts counterparts;
    copy_tree(source, *copy, counterparts);
    // A separate pass, since a field may refer to an object further down that is copied later.
    // Inactive children are included, or their references would keep leading to the originals.
    for (const Ref<Component>& component : copy->get_all_in_children<Component>(Hidden::Include)) {
        component->type().redirect(component.get(), counterparts);
    }
    return copy;
}

}  // namespace

Object& copy_of(const Object& source, const Ref<Object>& parent) {
    const auto copy = dormant_copy(source);
    if (!parent) {
        // Without a parent, the source's world position and rotation replace the local ones; the
        // scale stays local.
        copy->set_position(source.position());
        copy->set_rotation(source.rotation());
    }
    copy->set_parent(parent, Keep::Local);
    return *copy;
}

Object& copy_of(const Object& source, Vec3 position, Quat rotation) {
    const auto copy = dormant_copy(source);
    copy->set_position(position);
    copy->set_rotation(rotation);
    // Placed beforehand, so that handlers run by this call find the copy where it belongs.
    copy->set_parent({}, Keep::Local);
    return *copy;
}

}  // namespace nw
