#pragma once

#include <fmt/format.h>

#include "engine/store/store.hpp"
#include "frontend/main_menu.hpp"
#include "services/fb_ad_mob.hpp"
#include "support/ui_test.hpp"

namespace nw {

/// For tests in the game's own main menu.
class MenuTest : public UiTest {
protected:
    /// With the rewarded ad that the start-up scene would have requested, and past the brightness notice.
    void open_menu() {
        FBAdMob::RequestRewardedAd();
        play("scene 01_MenuScene \n wait 0.3");
        if (state().b_FirstMenuSet) tap("BrightnessOk");
    }

    /// And waits for whatever it opens to settle.
    void tap(const std::string& name) { play("tap " + name + "\n wait 0.3"); }

    void expect_coins(int coins) {
        EXPECT_EQ(store().get_int("Wyn_Coin"), coins);
        EXPECT_EQ(menu().m_coin, coins);
        play(fmt::format("expect text Coins/Count {}", coins));
    }

    bool banner_showing() {
        touch(TouchPhase::Began, kOnBanner);
        const bool swallowed = input().touches().empty();
        touch(TouchPhase::Ended, kOnBanner);
        frames(1);
        return swallowed;
    }

    static MainMenuManagerr& menu() { return *MainMenuManagerr::find(); }
    static ZelDataManager& state() { return *ZelDataManager::find(); }

private:
    static constexpr Vec2 kOnBanner{640, 20};
};

}  // namespace nw
