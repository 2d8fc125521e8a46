#pragma once

#include <string>

#include "engine/core/type_info.hpp"

/// Reading scene files into one tree with every prefab and include in place. Safe on a worker.
namespace nw {

/// A map of objects. `file` is for messages.
Data expand_scene(const std::string& yaml, const std::string& file);
/// The one object of a prefab file.
Data expand_prefab(const std::string& file);

/// The files that the objects' components will ask for, each once.
AssetRequests assets_of(const Data& objects);

/// The class that a key of an object names: `AudioSource`, or `AudioSource second` for one more of that class.
/// Null for the keys that are not components.
const TypeInfo* component_class(const Data& entry);

}  // namespace nw
