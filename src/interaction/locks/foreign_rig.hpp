#pragma once

#include <string_view>

#include "engine/core/component.hpp"

namespace nw {

/// A level may bring a first-person rig of another make, which tags what can be used "Usable". Its components are
/// known by their class names only; a name that no class has matches nothing.
class ForeignRig {
public:
    static inline bool isRFPS = false;  ///< Such a level has been seen.

    static void detect() { isRFPS = isRFPS || find_tagged("Usable"); }

    /// Switches its controls off and hides its enemies.
    void suspend();
    void resume() const { set_running(true); }

private:
    void set_running(bool running) const;

    List<Ref<Component>> cameraRFPS, weaponPivot, playerRFPS, enemiesRFPS;
};

}  // namespace nw
