#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// The first component to ask becomes `instance` and outlives scene changes. Any later one destroys its own object,
/// so every scene may carry a copy without harm.
template <class T>
void become_sole_instance(T& component, Ref<T>& instance) {
    if (instance && instance != &component) {
        component.object().destroy();
        return;
    }
    instance = &component;
    component.object().keep_across_scenes();
}

}  // namespace nw
