#include "frontend/way_home.hpp"

#include "engine/core/time.hpp"
#include "frontend/option_manager.hpp"
#include "frontend/scene_loader.hpp"
#include "ingame/ad_rules.hpp"
#include "ingame/zel_data_manager.hpp"
#include "services/fb_ad_mob.hpp"

namespace nw {

void Wait_HomeScene_Adv(Object& manager, ZelDataManager& state) {
    set_time_scale(1);
    // A scene without an option panel of its own writes to that of the last scene, if there was one.
    if (!state.TestGame && ads_flag_valid() && OptionManager::instance.readable())
        OptionManager::instance->b_HomeScene_Start = true;
    if (ads_wanted(state)) {
        FBAdMob::HideBanner();
        FBAdMob::ShowInterstitial();
        FBAdMob::RequestInterstitial();
    }
    state.b_SurvivalMode = false;
    SceneLoader::Instance().LoadScene(kMenuScene);
    manager.hide();
}

}  // namespace nw
