#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace nw {

class Grel_HidingZone;

/// On the player: whether enemies can see them. A locker and any number of zones may cover the player at once, and
/// they are seen again only when the last cover is gone.
class Grel_Hiding : public Component {
public:
    bool Hiding = false;  ///< May also be written directly.
    Ref<Object> icon;     ///< Optional: shown while a cover that asks for it lasts.
    Ref<Object> breath;   ///< Optional: shown between `OnHide` and `OffHide`.

    static void describe(Schema<Grel_Hiding>& schema);

    /// The player climbs into, or out of, a hiding place.
    void OnHide(bool withGUI);
    void OffHide(bool withGUI);

    void enter(Grel_HidingZone& zone);
    void leave(Grel_HidingZone& zone);

private:
    void on_start() override { show_cover(); }
    void on_update() override;

    bool covered() const { return tucked_in_ || !zones_.empty(); }
    void cover_changed();
    void show_cover() const;

    bool tucked_in_ = false;
    bool tucked_in_with_icon_ = false;
    std::vector<Ref<Grel_HidingZone>> zones_;
};

/// A place to hide. With `HaveTrigger`, standing in its trigger volume is enough; without, whoever puts the player
/// in calls `OnHide`.
class Grel_HidingZone : public Component {
public:
    bool ShowGUI = true;
    bool HaveTrigger = false;

    static void describe(Schema<Grel_HidingZone>& schema);

private:
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void on_disable() override { release_guest(); }

    void release_guest();

    Ref<Grel_Hiding> guest_;
};

}  // namespace nw
