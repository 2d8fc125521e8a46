/*
 * Keeps the scene tree: who owns whom, what is shown, and how objects enter and leave the world.
 * Ownership runs downwards through `children_` or the world's roots, while `parent_` is a plain
 * pointer back. Objects enter the world through `set_parent`; it and `set_active` end in
 * `refresh`, which brings `shown_` up to date before any component reacts. Destruction takes two
 * passes, `retire` down the tree and then `release`, children before parents. Handlers may change
 * the tree meanwhile, so loops that run them go over copies or look again.
 */
#include "engine/core/object.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace nw {
namespace {

// Objects and components draw from this one sequence, which starts at 1, so no two of them share a
// number. The counter has no lock: call it from one thread.
std::uint64_t next_order() {
    static std::uint64_t made = 0;
    return ++made;
}

void report_no_receiver(const Object& object, std::string_view message) {
    log::error("{}: the message '{}' has no receiver", object.path(), message);
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)), order_(next_order()) {}

Object::~Object() {
    // A dormant tree is dropped without being destroyed first; whoever holds one of its components must not find us.
    for (const auto& component : components_) component->mark_destroyed();
}

// The constructor is private, out of reach of `std::make_shared`. The object must be owned by a
// shared pointer, since `detach` asks for one.
std::shared_ptr<Object> Object::make(std::string name) { return std::shared_ptr<Object>(new Object(std::move(name))); }

void Object::set_name(std::string name) {
    // Taken out while the old name still stands, and listed again under the new one. An object
    // that is not shown is not in the directory. `set_tag` does the same.
    if (shown_) world().directory().remove(*this);
    name_ = std::move(name);
    if (shown_) world().directory().add(*this);
}

void Object::set_tag(std::string tag) {
    if (shown_) world().directory().remove(*this);
    tag_ = std::move(tag);
    if (shown_) world().directory().add(*this);
}

void Object::set_layer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Fault(fmt::format("there is no layer {}", layer));
    layer_ = layer;
}

std::string Object::path() const { return parent_ ? parent_->path() + '/' + name_ : name_; }

void Object::set_active(bool active) {
    if (active_ == active) return;
    active_ = active;
    refresh();
}

void Object::refresh() {
    // The list shares ownership, so a component that an earlier handler removes still exists when
    // its turn comes.
    Components affected;
    propagate_shown(affected);
    for (const auto& component : affected) component->settle();
}

void Object::propagate_shown(Components& affected) {
    const bool shown = alive() && active_ && (parent_ ? parent_->shown_ : world_root_);
    // Below an unchanged object nothing can have changed either, so the walk stops. Hiding a
    // parent thus passes over a child that was already hidden, and its components are not settled
    // again.
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) {
        world().directory().add(*this);
    } else {
        world().directory().remove(*this);
        for (const auto& component : components_) component->stop_all_routines();
    }
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (const auto& child : children_) child->propagate_shown(affected);
}

void Object::destroy(float delay) { world().remove_later(*this, delay); }

void Object::destroy_now() {
    if (retired_) return;
    retire();
    release();
}

// Marks the object before its components hear of it, so a handler that calls `destroy_now` on it
// again returns at once. Both loops go over copies, as handlers may add or remove entries.
void Object::retire() {
    retired_ = true;
    for (const auto& component : Components(components_)) component->retire();
    for (const auto& child : std::vector(children_)) {
        if (!child->retired_) child->retire();
    }
}

void Object::release() {
    if (!alive()) return;
    retire();  // For whatever the last handlers added.
    while (!children_.empty()) children_.back()->release();
    // Handlers run on the way here may have released this object already.
    if (!alive()) return;
    if (shown_) world().directory().remove(*this);
    shown_ = false;
    // The list is emptied first, so nothing done during the loop can change what it goes through.
    for (const auto& component : std::exchange(components_, {})) component->release();
    mark_destroyed();
    world().bury(*this);
    // Comes last: it gives up the list's share in the object, which may be the last one.
    detach();
}

void Object::remove(Component& component) {
    component.retire();
    if (!component.alive()) return;
    component.release();
    // Erased only after its release, because this list may hold the last share in it.
    std::erase_if(components_, [&](const auto& own) { return own.get() == &component; });
}

void Object::keep_across_scenes() { root().kept_ = true; }

Object& Object::root() { return parent_ ? parent_->root() : *this; }

bool Object::is_within(const Object& other) const { return this == &other || (parent_ && parent_->is_within(other)); }

// Null only for a dormant object without a parent, which no list holds.
std::vector<std::shared_ptr<Object>>* Object::siblings() const {
    if (parent_) return &parent_->children_;
    return world_root_ ? &world().roots_ : nullptr;
}

std::shared_ptr<Object> Object::detach() {
    auto self = std::static_pointer_cast<Object>(shared_from_this());
    // `base()` points one past the element found, hence the `prev`. The object must be in the list
    // that `siblings` names.
    if (auto* list = siblings()) {
        // From the back, since that is how a tree is taken apart.
        list->erase(std::prev(std::find(list->rbegin(), list->rend(), self).base()));
    }
    parent_ = nullptr;
    world_root_ = false;
    return self;
}

void Object::set_parent(const Ref<Object>& parent, Keep keep) {
    // A dormant object with no parent passes this test even when `parent` is unset: that is how it
    // becomes a root of the world.
    if (retired_ || (parent ? parent == parent_ : world_root_)) return;
    if (parent && parent->is_within(*this)) throw Fault(fmt::format("'{}' cannot be its own ancestor", name_));
    // Read before `detach`, which cuts the link to the old parent that these depend on.
    const Vec3 old_position = position();
    const Quat old_rotation = rotation();
    const Vec3 old_scale = world_scale();

    auto self = detach();
    parent_ = parent.get();
    world_root_ = !parent_;
    kept_ = false;
    // `siblings` chooses the list by `parent_` and `world_root_`, so both must be set by now.
    siblings()->push_back(std::move(self));
    invalidate_placement();

    if (keep == Keep::World) {
        set_position(old_position);
        set_rotation(old_rotation);
        const Vec3 inherited = parent_ ? parent_->world_scale() : Vec3(1);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. If the parent is flat
        // along an axis, there is no such quotient and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) set_local_scale(old_scale / inherited);
    }
    // Handlers run only now, with the new parent and placement in force.
    refresh();
}

Object& Object::child(int index) const {
    if (index < 0 || index >= child_count()) throw_bad_index(index, children_.size());
    return *children_[index];
}

Ref<Object> Object::find_child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Several children may share a name: if the first `A` has no `B`, the next `A` is tried.
        if (Ref<Object> found = child->find_child(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::find_below(std::string_view path_end) const {
    for (const auto& child : children_) {
        if (child->path_ends_with(path_end)) return child.get();
    }
    // Direct children come first, but then each branch is searched to its full depth before the
    // next one.
    for (const auto& child : children_) {
        if (Ref<Object> found = child->find_below(path_end)) return found;
    }
    return {};
}

// Compares from the end, one name per level. For `Holder/Camera`, the object takes off `Camera`
// and the slash, and its parent must match `Holder`. `MyCamera` does not match `Camera`, since no
// slash precedes the name. A leading slash ties the path to the root: `/Camera` matches only a
// root.
bool Object::path_ends_with(std::string_view path_end) const {
    if (!path_end.ends_with(name_)) return false;
    path_end.remove_suffix(name_.size());
    if (path_end.empty()) return true;
    if (path_end.back() != '/') return false;
    path_end.remove_suffix(1);
    return parent_ ? !path_end.empty() && parent_->path_ends_with(path_end) : path_end.empty();
}

Object& Object::add_child(std::string name) {
    const auto child = make(std::move(name));
    child->layer_ = layer_;
    child->set_parent(this, Keep::Local);
    if (!child->parent_) throw Fault(fmt::format("missing reference: '{}' has been destroyed", name_));
    return *child;
}

const TypeInfo& Object::registered(const std::type_info& type) { return world().registry().of(type); }

Component& Object::add(const TypeInfo& type) {
    if (retired_) throw Fault(fmt::format("missing reference: '{}' has been destroyed", name_));
    const std::shared_ptr<Component> component = type.create();
    component->object_ = this;
    component->type_ = &type;
    component->order_ = next_order();
    // Listed and filled in before `settle`, so that its handlers can already find it on the
    // object.
    components_.push_back(component);
    component->settle();
    return *component;
}

Object::Components Object::components_in_tree(Hidden hidden) const {
    Components found;
    collect_components(hidden, found);
    return found;
}

void Object::collect_components(Hidden hidden, Components& found) const {
    found.insert(found.end(), components_.begin(), components_.end());
    for (const auto& child : children_) {
        // Tests the child's own switch, not `shown_`, so it works in dormant trees too. The object
        // where the search starts always counts, even when inactive.
        if (child->active_ || hidden == Hidden::Include) child->collect_components(hidden, found);
    }
}

bool Object::deliver(std::string_view message, const Argument& argument) {
    if (!shown_) return false;
    bool received = false;
    // Goes over a copy, as a receiver may add or remove components; one destroyed meanwhile is
    // skipped below. `shown_` is tested only once, so hiding the object midway does not stop the
    // rest.
    for (const auto& component : Components(components_)) {
        const Operation* operation = component->type().find_operation(message);
        if (!operation || !component->alive()) continue;
        received = true;
        component->guarded(message, [&] { operation->run(*component, argument); });
    }
    return received;
}

void Object::send(std::string_view message, const Argument& argument, Receiver receiver) {
    if (!deliver(message, argument) && receiver == Receiver::Required) report_no_receiver(*this, message);
}

void Object::send_upwards(std::string_view message, const Argument& argument, Receiver receiver) {
    std::vector<Object*> line;  // Taken first: a receiver may move or destroy its object.
    for (Object* object = this; object; object = object->parent_) line.push_back(object);
    bool received = false;
    // Does not stop at the first receiver: each object in the line gets the message.
    for (Object* object : line) received |= object->deliver(message, argument);
    if (!received && receiver == Receiver::Required) report_no_receiver(*this, message);
}

Object& spawn(std::string name) {
    const auto object = Object::make(std::move(name));
    // From here on the world's list owns the object, so the reference outlives the local pointer.
    object->set_parent({});
    return *object;
}

}  // namespace nw
