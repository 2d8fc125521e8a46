/*
 * Switches objects on and off, either a whole list at once or a single object for a limited time.
 */
#include "ingame/visibility.hpp"

namespace nw {

void set_all_active(const List<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->set_active(active);
}

void set_optional_active(const List<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->set_active(active);
    }
}

// The reference is taken by value, so the routine still holds its own after the caller has
// returned.
Routine show_for(Ref<Object> object, float time) {
    object->show();
    co_await seconds(time);
    object->hide();
}

}  // namespace nw
