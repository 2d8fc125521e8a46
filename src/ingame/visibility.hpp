#pragma once

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace nw {

/// Shows or hides every object. An unset one is a fault.
void set_all_active(const List<Ref<Object>>& objects, bool active);
inline void show_all(const List<Ref<Object>>& objects) { set_all_active(objects, true); }
inline void hide_all(const List<Ref<Object>>& objects) { set_all_active(objects, false); }

/// The same for objects that a scene may leave unset.
void set_optional_active(const List<Ref<Object>>& objects, bool active);

/// Shows the object, and hides it again after so many scaled seconds.
Routine show_for(Ref<Object> object, float time);

}  // namespace nw
