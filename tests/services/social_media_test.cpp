/*
 * Presses the buttons of SocialMediaManager by script and checks what reaches the device: opened
 * links, shared text and the cards A1 to A4. The constructor loads one scene for every test, and
 * the fake device collects links and texts in lists. Links are taken out of their list as they are
 * checked, so what one press opened cannot satisfy the check of the next.
 */
#include <gmock/gmock.h>

#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::ElementsAre;

const std::string kStorePage = "https://store.example.org/store/apps/details?id=";

class SocialMedia : public GameTest {
protected:
    SocialMedia() {
        // The ground is 1 high and centred at -0.5, which puts its top at y = 0.
        load(R"(
Ground: {position: [0, -0.5, 0], BoxCollider: {size: [9, 1, 9]}}
include: plain_game.yaml
Social:
  SocialMediaManager: {Adv01: A1, Adv02: A2, Adv03: A3, Adv04: A4}
  children: {A1: {}, A2: {}, A3: {}, A4: {}})");
        frames(2);
    }

    // The name ends the script line, so callers can append further commands after a line break and
    // have them run in the same script.
    void press(const std::string& button) { play("call Social:SocialMediaManager." + button); }
    // The exchange empties the device's list as it reads it.
    std::vector<std::string> take_opened() { return std::exchange(playtest().device().opened, {}); }
};

TEST_F(SocialMedia, EachButtonOpensExactlyItsLink) {
    const std::pair<const char*, std::string> links[] = {
        {"SendMaillMessage",
         "mailto:support@example.org?subject=My%20Subject&body=My%20Body%0D%0AFull%20of%20non-escaped%20chars"},
        {"Link_Privacy_Policy", "https://www.example.org/privacy"},
        {"Link_Terms_And_Conditions", "https://www.example.org/terms"},
        {"HomePageLink", "https://www.example.org/"},
        {"RateusOpen", kStorePage + "org.example.nightward"},
        {"GooglePlayLink_Moorvane", "https://store.example.org/store/apps/developer?id=Moorvane"},
        {"ShareWithInstagram", "https://instagram.example.org/"},
        {"StoreLink_App01", kStorePage + "org.example.lanternkeeper"},
    };
    for (const auto& [button, link] : links) {
        press(button);
        EXPECT_THAT(take_opened(), ElementsAre(link));
    }
    // App01 has raised just the first event so far. App15 must raise the other one and also set
    // the option, which is why the option is checked before and after.
    play("expect event OrtherApp \n expect not event MoorvaneADClick");
    play("expect field GameManagerr:OptionManager.b_ADV_Btn false");
    press("StoreLink_App15");
    EXPECT_THAT(take_opened(), ElementsAre(kStorePage + "org.example.winterfair"));
    play("expect event MoorvaneADClick \n expect field GameManagerr:OptionManager.b_ADV_Btn true");

    // Three platforms but two links: the desktop opens nothing. The iOS address puts "id" straight
    // before the package name.
    for (const auto kind : {platform::Kind::Desktop, platform::Kind::Android, platform::Kind::Ios}) {
        playtest().device().platform_kind = kind;
        press("OpenMarketUrl");
    }
    EXPECT_THAT(take_opened(), ElementsAre("market://details?id=org.example.nightward",
                                           "itms-apps://apps.example.org/app/idorg.example.nightward"));
}

TEST_F(SocialMedia, TheShareTextIsInOneOfThreeLanguages) {
    // The text reaches the device a frame after the press, hence the extra frame before the last
    // entry is read.
    const auto share = [this] {
        press("ShareGame \n frames 1");
        return playtest().device().shared.back();
    };
    const std::string english =
        "This game focuses on stories, room escape, and horror.\nEscape from hospital after collecting five clues.\n"
        "Don't get caught by her. Good luck.\nAndroid: " +
        kStorePage + "org.example.nightward";
    EXPECT_EQ(share(), english);
    play("store Wyn_CK_Lang 1");
    EXPECT_THAT(share(), testing::StartsWith("이 게임은"));
    play("store Wyn_CK_Lang 2");
    EXPECT_THAT(share(), testing::StartsWith("このゲーム"));
    // A language code without a text of its own falls back to English.
    play("store Wyn_CK_Lang 9");
    EXPECT_EQ(share(), english);
}

TEST_F(SocialMedia, TheWebPageOpensOnlyWhenTheAppDidNotTakeThePlayerAway) {
    // Going to the background during the wait means that the app has opened, so no web page
    // follows. The Facebook press below stays in the foreground and gets both links.
    press("TwitterOpen \n background \n foreground \n wait 1");
    EXPECT_THAT(take_opened(), ElementsAre("twitter://user?screen_name=@moorvane"));
    press("FacebookOpen \n wait 1");
    EXPECT_THAT(take_opened(), ElementsAre("fb://page/1987", "https://facebook.example.org/moorvane"));
}

TEST_F(SocialMedia, ACardIsShownAloneUntilTheEarliestCloseWaitEnds) {
    // Counted from the first press, the second comes at 1 s and its card appears between 2.9 and
    // 3.1 s, in place of A1. It is gone between 4.9 and 5.1 s: the wait begun by the first card
    // closes it after about 2 s on show.
    press("Adv01_Show \n expect shown A1 \n expect hidden A3 \n wait 1");
    press("Adv_03Show \n wait 1.9 \n expect hidden A3 \n wait 0.2 \n expect shown A3 \n expect hidden A1");
    play("wait 1.8 \n expect shown A3 \n wait 0.2 \n expect hidden A3");
}

}  // namespace
}  // namespace nw
