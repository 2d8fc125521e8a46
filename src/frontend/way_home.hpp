#pragma once

namespace nw {

class Object;
class ZelDataManager;

/// Shows an interstitial where ads are wanted, and loads the main menu. `manager` is hidden, as it has nothing more
/// to do in this scene.
void Wait_HomeScene_Adv(Object& manager, ZelDataManager& state);

}  // namespace nw
