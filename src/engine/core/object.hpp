#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/argument.hpp"
#include "engine/core/list.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace nw {

class Component;
class TypeInfo;

enum class Receiver { Required, Optional };
/// Which of its placements an object keeps when it gets another parent.
enum class Keep { World, Local };
enum class Space { Own, World };
enum class Hidden { Skip, Include };

/// A node of the scene: a name, a placement, components and children.
///
/// An object is *dormant* until it enters the world: nothing finds it and none of its handlers run. Scenes and copies
/// are built dormant, and templates stay so.
class Object : public Entity {
public:
    /// A dormant object. `spawn` makes one in the world.
    static std::shared_ptr<Object> make(std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    /// The names from the root down, joined by slashes.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    bool has_tag(std::string_view tag) const { return tag_ == tag; }
    void set_tag(std::string tag);
    int layer() const { return layer_; }
    void set_layer(int layer);

    /// The object's own switch.
    bool active() const { return active_; }
    /// Active, with all its parents, and in the world.
    bool shown() const { return shown_; }
    void set_active(bool active);
    void show() { set_active(true); }
    void hide() { set_active(false); }

    /// With its children, at the end of the frame in which `delay` scaled seconds have passed.
    void destroy(float delay = 0);
    void destroy_now();
    /// Lets a root object outlive scene changes.
    void keep_across_scenes();

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// An unset parent makes it a root.
    void set_parent(const Ref<Object>& parent, Keep keep = Keep::World);
    /// Whether `other` is this object or one of its ancestors.
    bool is_within(const Object& other) const;
    /// The live list: do not add, move or destroy children at once while going through it.
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// The child at `A/B`, hidden or not; unset when there is none.
    Ref<Object> find_child(std::string_view path) const;
    /// The first object below this one, at any depth, whose path ends so.
    Ref<Object> find_below(std::string_view path_end) const;
    bool path_ends_with(std::string_view path_end) const;
    /// A new empty child, on this object's layer.
    Object& add_child(std::string name);

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    /// On a shown object the component is created and enabled before this returns.
    Component& add(const TypeInfo& type);
    template <class T>
    T& add() {
        return static_cast<T&>(add(registered(typeid(T))));
    }
    /// The first component of that type, or an unset reference.
    template <class T>
    Ref<T> get() const {
        return first<T>(components_);
    }
    template <class T>
    List<Ref<T>> get_all() const {
        return all<T>(components_);
    }
    /// The first on this object or, failing that, its nearest ancestor.
    template <class T>
    Ref<T> get_in_parents() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->get_in_parents<T>();
    }
    /// The first on this object or below it.
    template <class T>
    Ref<T> get_in_children(Hidden hidden = Hidden::Skip) const {
        return first<T>(components_in_tree(hidden));
    }
    template <class T>
    List<Ref<T>> get_all_in_children(Hidden hidden = Hidden::Skip) const {
        return all<T>(components_in_tree(hidden));
    }

    /// Runs the operation on every component that has one of that name, before it returns. A hidden object receives
    /// nothing. A missing receiver that is required is logged as a fault, and the sender goes on.
    void send(std::string_view message, const Argument& argument = {}, Receiver receiver = Receiver::Required);
    /// The same on this object and then on each ancestor.
    void send_upwards(std::string_view message, const Argument& argument = {}, Receiver receiver = Receiver::Required);

    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_euler() const { return to_euler(local_rotation_); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_euler(Vec3 degrees) { set_local_rotation(from_euler(degrees)); }
    void set_local_scale(Vec3 scale);

    Vec3 position() const { return to_world()[3]; }
    Quat rotation() const;
    Vec3 euler() const { return to_euler(rotation()); }
    /// The product of the scales from the root down; exact unless a turned child is under an uneven scale.
    Vec3 world_scale() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 degrees) { set_rotation(from_euler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void translate(Vec3 offset, Space space = Space::Own);
    void rotate(Vec3 degrees, Space space = Space::Own);
    void rotate_around(Vec3 point, Vec3 axis, float degrees);
    void look_at(Vec3 point, Vec3 up = kUp) { set_rotation(look_rotation(point - position(), up)); }

    const Mat4& to_world() const;
    Vec3 point_to_world(Vec3 local) const { return to_world() * Vec4(local, 1); }
    Vec3 point_to_local(Vec3 point) const;
    /// Changes whenever the object or an ancestor has moved since it was last asked: a cheap test for "still there".
    std::uint32_t placement_version() const;
    /// From now on its components get `on_moved`, which spares them asking in every frame.
    void report_moves();

private:
    friend class Directory;
    friend class World;
    using Components = std::vector<std::shared_ptr<Component>>;

    explicit Object(std::string name);

    template <class T>
    static Ref<T> first(const Components& components) {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    static List<Ref<T>> all(const Components& components) {
        List<Ref<T>> matches;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
        return matches;
    }

    static const TypeInfo& registered(const std::type_info& type);
    Components components_in_tree(Hidden hidden) const;
    void collect_components(Hidden hidden, Components& found) const;
    bool deliver(std::string_view message, const Argument& argument);

    std::vector<std::shared_ptr<Object>>* siblings() const;
    std::shared_ptr<Object> detach();
    /// Brings `shown` up to date for the whole tree, and only then runs the handlers that this calls for.
    void refresh();
    void propagate_shown(Components& affected);
    void retire();
    void release();
    void remove(Component& component);
    void invalidate_placement();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool shown_ = false;
    bool world_root_ = false;  ///< It has no parent and is not dormant.
    bool kept_ = false;
    bool retired_ = false;
    bool reports_moves_ = false;
    std::uint64_t order_;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    Components components_;

    Vec3 local_position_{0};
    Quat local_rotation_ = kNoRotation;
    Vec3 local_scale_{1};
    mutable bool placement_stale_ = true;
    mutable std::uint32_t placement_version_ = 0;
    mutable Quat rotation_ = kNoRotation;
    mutable Mat4 to_world_{1};
};

/// A new empty object at the origin of the current scene.
Object& spawn(std::string name);

/// A copy of an object and its children, named "<name>(Clone)". References among the copied objects lead to the
/// copies. Its components are created before this returns. Under a parent it keeps the source's local placement.
Object& copy_of(const Object& source, const Ref<Object>& parent = {});
Object& copy_of(const Object& source, Vec3 position, Quat rotation);

/// The first shown object with that name, or whose path ends so (`CamHolder/Camera`); unset when there is none.
Ref<Object> find(std::string_view name_or_path);
Ref<Object> find_tagged(std::string_view tag);
List<Ref<Object>> find_all_tagged(std::string_view tag);
/// Like `find`, but throws a `Fault` that names the missing object.
Object& require(std::string_view name_or_path);
/// The roots of the world, kept objects included.
const std::vector<std::shared_ptr<Object>>& root_objects();

/// The component on the object of that name. Throws when there is no such object; unset when it lacks the component.
template <class T>
Ref<T> component_on(std::string_view name_or_path) {
    return require(name_or_path).get<T>();
}

/// The first component of that type on any shown object. It searches the whole scene: not for every frame.
template <class T>
Ref<T> find_component() {
    for (const auto& root : root_objects()) {
        if (!root->shown()) continue;
        if (Ref<T> found = root->get_in_children<T>()) return found;
    }
    return {};
}

}  // namespace nw
