/*
 * Makes objects, components and children out of an expanded document. Builder walks the document
 * from the top, sets plain values at once and puts each field that holds references on a list.
 * Only when every object exists does link() read that list, with a NearestLinker that looks up
 * names from the object on which the reference was written. Both entry points must therefore link
 * after they fill.
 */
#include "engine/scene/scene_builder.hpp"

#include <fmt/core.h>

#include "engine/core/codec.hpp"
#include "engine/scene/scene_document.hpp"
#include "engine/scene/scenes.hpp"

namespace nw {
namespace {

/// Finds objects as seen from one of them: the nearest match wins, so a prefab's names mean its own children.
class NearestLinker : public Linker {
public:
    explicit NearestLinker(Object& origin) : origin_(origin) {}

    // A path to a .yaml file means the template in that asset; all else is looked up among the
    // objects. The name is passed as data, so that a failure can tell where it was written.
    Object& object_named(const Data& name) const override {
        const std::string& path = name.text();
        if (path.ends_with(".yaml")) {
            if (!resources().exists(path)) name.fail(fmt::format("unknown asset '{}'", path));
            return scenes().template_in(path);
        }
        const Ref<Object> found = look_for(path);
        if (!found) name.fail(fmt::format("unknown object '{}'", path));
        return *found;
    }

private:
    Ref<Object> look_for(std::string_view path) const {
        constexpr std::string_view kAnyObject = "*:";
        if (path.starts_with(kAnyObject)) return carrier_of(path.substr(kAnyObject.size()));
        return path.starts_with('.') ? follow(path) : nearest(path);
    }

    // Searches the whole tree from the root, hidden objects included: "*:Light" gives the object
    // of the first component whose type is named Light.
    Ref<Object> carrier_of(std::string_view type) const {
        for (const auto& component : origin_.root().get_all_in_children<Component>(Hidden::Include)) {
            if (component->type().name() == type) return &component->object();
        }
        return {};
    }

    // Looks below the origin first, then at the origin itself, then does the same from each parent
    // up to the root. Empty when the root has no match either.
    Ref<Object> nearest(std::string_view path) const {
        for (Ref<Object> scope = &origin_; scope; scope = scope->parent()) {
            if (Ref<Object> found = scope->find_below(path)) return found;
            if (scope->path_ends_with(path)) return scope;
        }
        return {};
    }

    Ref<Object> follow(std::string_view path) const {
        Ref<Object> at = &origin_;
        while (at && !path.empty()) {
            const std::string_view step = path.substr(0, path.find('/'));
            // Drops the step and its slash: "../Door" leaves "Door". The last step has no slash
            // after it, hence the limit to what is left.
            path.remove_prefix(std::min(step.size() + 1, path.size()));
            // A step that leads nowhere empties `at`, which ends the loop and makes the whole path
            // unknown.
            if (step != ".") at = step == ".." ? at->parent() : at->find_child(step);
        }
        return at;
    }

    Object& origin_;
};

/// Gives a fault that does not know where it was written the place of `data`.
template <class Work>
void blaming(const Data& data, Work work) {
    try {
        work();
    } catch (const DataFault&) {
        throw;
    } catch (const Fault& fault) {
        data.fail(fault.what());
    }
}

/// Builds in two rounds: first objects and plain values, then, once everything exists, the references.
class Builder {
public:
    void add_children(Object& parent, const Data& objects) {
        // Counted before the loop, so that it tells of children that were there before this
        // document. Without such children a plain key makes a new child with no search.
        const int inherited = parent.child_count();
        for (const Data& written : objects.entries()) {
            if (written.is_scalar() && written.text() == "none") continue;
            fill(child_for(parent, written, inherited > 0), written);
        }
    }

    void fill(Object& object, const Data& written) {
        // Properties come first, then components, then children, because a component may make the
        // very objects that the written children add to.
        for (const Data& entry : written.entries()) blaming(entry, [&] { set_property(object, entry); });
        for (const Data& entry : written.entries()) {
            if (const TypeInfo* type = component_class(entry))
                blaming(entry, [&] { add_component(object, *type, entry); });
        }
        if (const Data* children = written.find("children")) add_children(object, *children);
    }

    void link() const {
        for (const Link& link : links_) {
            // Each reference is resolved from its own origin, so the same name can mean different
            // objects in two copies of a prefab.
            link.slot.type->read(link.slot.value, *link.written, NearestLinker(*link.origin));
        }
    }

private:
    // Points into the component and into the document, so both must stay where they are until
    // link() has run.
    struct Link {
        Object* origin;
        Slot slot;
        const Data* written;
    };

    /// A key may name an object that a component has made, such as a model's bone, to add to it.
    static Object& child_for(Object& parent, const Data& written, bool may_exist) {
        const std::string& key = written.key();
        const bool is_path = key.find('/') != std::string::npos;
        if (may_exist || is_path) {
            if (const Ref<Object> existing = parent.find_child(key)) return *existing;
        }
        if (!is_path) return parent.add_child(key);
        const Ref<Object> deep = parent.find_below(key.starts_with("*/") ? key.substr(2) : key);
        if (!deep) written.fail(fmt::format("unknown object '{}'", key));
        return *deep;
    }

    // Keys that match nothing here are passed over, since they are the children or components that
    // fill() handles.
    static void set_property(Object& object, const Data& entry) {
        const std::string& key = entry.key();
        if (key == "name") object.set_name(entry.text());
        if (key == "tag") object.set_tag(entry.text());
        if (key == "layer") object.set_layer(layer_named(entry.text()));
        if (key == "active") object.set_active(entry.flag());
        if (key == "position") object.set_local_position(read_as<Vec3>(entry));
        if (key == "rotation") object.set_local_euler(read_as<Vec3>(entry));
        if (key == "scale") object.set_local_scale(read_as<Vec3>(entry));
    }

    static Component* existing_component(const Object& object, std::string_view key) {
        for (const auto& component : object.components()) {
            if (component->type().name() == key) return component.get();
        }
        return nullptr;
    }

    void add_component(Object& object, const TypeInfo& type, const Data& written) {
        // The whole key is compared here, while the type came from its first word. "Light"
        // therefore changes a Light that is already there, but "Light 2" adds another.
        Component* existing = existing_component(object, written.key());
        Component& component = existing ? *existing : object.add(type);
        for (const Data& entry : written.entries()) {
            // Belongs to the component itself and is not looked up among the fields of its type.
            if (entry.key() == "enabled") {
                component.set_enabled(entry.flag());
                continue;
            }
            const Slot slot = type.field_for(entry).in(&component);
            if (slot.type->holds_references()) {
                links_.push_back({&object, slot, &entry});
            } else {
                slot.type->read(slot.value, entry, no_objects());
            }
        }
        // Runs once the plain values are in, but before link(), so references written in the
        // document are not set yet. A component that was there before is not assembled again.
        if (!existing) component.on_assemble();
    }

    std::vector<Link> links_;
};

}  // namespace

void build_objects(Object& scene, const Data& objects) {
    Builder builder;
    builder.add_children(scene, objects);
    builder.link();
}

// Unlike build_objects, this also applies the properties and components written for the object
// itself.
void build_object(Object& object, const Data& written) {
    Builder builder;
    builder.fill(object, written);
    builder.link();
}

}  // namespace nw
