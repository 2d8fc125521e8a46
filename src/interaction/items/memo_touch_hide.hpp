#pragma once

#include "engine/core/component.hpp"
#include "engine/core/schema.hpp"
#include "ingame/visibility.hpp"

namespace nw {

/// Two groups of objects for buttons to switch. An operation's `_true` shows its group, whatever the group is called.
class MemoTouchHide : public Component {
public:
    List<Ref<Object>> GObject_Hide, GObject_Show;

    static void describe(Schema<MemoTouchHide>& schema) {
        schema.add(MEMBERS(GObject_Hide, GObject_Show, GObjectHide_true, GObjectHide_false, GObjectShow_true,
                           GObjectShow_false, GObjectShow_false_GObjectHide_true));
    }

    void GObjectHide_true() { show_all(GObject_Hide); }
    void GObjectHide_false() { hide_all(GObject_Hide); }
    void GObjectShow_true() { show_all(GObject_Show); }
    void GObjectShow_false() { hide_all(GObject_Show); }
    void GObjectShow_false_GObjectHide_true() {
        GObjectHide_true();
        GObjectShow_false();
    }
};

}  // namespace nw
