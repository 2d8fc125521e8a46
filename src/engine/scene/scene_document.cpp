/*
 * Expands scene and prefab documents until no include or prefab key is left, and lists the assets
 * that the result needs. Expander works recursively: objects() splices in included files, object()
 * lays an object's own entries over its prefabs, and both fetch files through file(), which caches
 * them and stops loops. component_class decides which keys of an object are components, for the
 * listing here and for building alike.
 */
#include "engine/scene/scene_document.hpp"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace nw {
namespace {

// Any other key is taken for a component. "prefab" is absent because expansion drops it.
constexpr std::array kObjectKeys{"name", "tag", "layer", "active", "position", "rotation", "scale", "children"};

std::string_view first_word(std::string_view key) { return key.substr(0, key.find(' ')); }

// Lets a key take either a single name or a list of them.
std::vector<Data> one_or_many(const Data& data) { return data.is_scalar() ? std::vector{data} : data.items(); }

bool is_removed(const Data& entry) { return entry.is_scalar() && entry.text() == "none"; }

class Expander {
public:
    Data objects(const Data& written) {
        Data expanded = written.without_value(Data::Kind::Map);
        const auto add = [&](Data object) {
            // Included objects do not merge with those already there: the same key twice is a
            // fault, whichever file it comes from.
            if (expanded.find(object.key())) object.fail(fmt::format("duplicate key '{}'", object.key()));
            expanded.append(std::move(object));
        };
        for (const Data& entry : written.entries()) {
            if (first_word(entry.key()) != "include") {
                add(object(entry));
                continue;
            }
            for (const Data& name : one_or_many(entry)) {
                std::ranges::for_each(file(name, "scenes/" + name.text(), &Expander::objects).entries(), add);
            }
        }
        return expanded;
    }

    Data object(const Data& written) {
        // The entry is kept, not dropped, so that it is still there when the object is laid over a
        // prefab.
        if (is_removed(written)) return written;
        Data expanded = written.without_value(Data::Kind::Map);
        if (const Data* prefabs = written.find("prefab")) {
            for (const Data& name : one_or_many(*prefabs)) {
                // Prefabs are laid on in the order written, so a later one goes over an earlier
                // one, and the object's own entries go over them all.
                expanded.overlay(file(name, "prefabs/" + name.text() + ".yaml", &Expander::object));
            }
        }
        Data own(Data::Kind::Map);
        for (const Data& entry : written.entries()) {
            // Children are expanded before the overlay, so they may have includes and prefabs of
            // their own.
            if (entry.key() != "prefab") own.append(entry.key() == "children" ? objects(entry) : entry);
        }
        expanded.overlay(own);
        return expanded;
    }

private:
    // The reference stays good while other files are added, since a std::map does not move its
    // elements.
    const Data& file(const Data& mention, const std::string& path, Data (Expander::*expand)(const Data&)) {
        if (const auto known = files_.find(path); known != files_.end()) return known->second;
        if (!resources().exists(path)) mention.fail(fmt::format("unknown asset '{}'", path));
        const auto same_file = [&](const std::string& open) {
            // Located paths are compared, so that two spellings of one file count as the same.
            return resources().locate(open) == resources().locate(path);
        };
        if (std::ranges::any_of(open_, same_file)) mention.fail(fmt::format("'{}' includes itself", mention.text()));
        // Open only while it is being expanded: two prefabs may share a third, but a file reached
        // again from within itself fails. The outermost document is not listed, so a loop through
        // it is caught one round later.
        open_.push_back(path);
        Data expanded = (this->*expand)(resources().read_data(path));
        open_.pop_back();
        return files_[path] = std::move(expanded);
    }

    std::map<std::string, Data> files_;
    std::vector<std::string> open_;
};

void list_assets(const Data& objects, AssetRequests& requests) {
    for (const Data& object : objects.entries()) {
        if (is_removed(object)) continue;
        for (const Data& entry : object.entries()) {
            // Also fails on an unknown component, so a misspelt name is found before anything is
            // built.
            if (const TypeInfo* type = component_class(entry)) type->list_assets(entry, requests);
            if (entry.key() == "children") list_assets(entry, requests);
        }
    }
}

}  // namespace

Data expand_scene(const std::string& yaml, const std::string& file) {
    return Expander().objects(Data::parse(yaml, file));
}

Data expand_prefab(const std::string& file) { return Expander().object(resources().read_data(file)); }

AssetRequests assets_of(const Data& objects) {
    AssetRequests requests;
    list_assets(objects, requests);
    // std::unique drops only neighbours, so equal paths must be brought together first. The stable
    // sort lets the request that came first in the document stay.
    std::ranges::stable_sort(requests, {}, &AssetRequest::path);
    const auto same_file = [](const AssetRequest& a, const AssetRequest& b) { return a.path == b.path; };
    requests.erase(std::unique(requests.begin(), requests.end(), same_file), requests.end());
    return requests;
}

// Null means that there is no component to make: the key is the object's own, or the component is
// removed with "none". The name is looked up before that, so even a removed component must be a
// known one.
const TypeInfo* component_class(const Data& entry) {
    if (std::ranges::find(kObjectKeys, entry.key()) != kObjectKeys.end()) return nullptr;
    const TypeInfo* type = world().registry().find(first_word(entry.key()));
    if (!type) entry.fail(fmt::format("unknown component '{}'", entry.key()));
    return is_removed(entry) ? nullptr : type;
}

}  // namespace nw
