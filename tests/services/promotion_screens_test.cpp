/*
 * Puts the splash and featured screens on a small fixed catalogue and checks which cards they show
 * and where a tap on each one leads. The fixture writes stub scenes, fills FBApp's static
 * catalogue and textures and sets up an Android device, all before a screen is loaded, because the
 * cards are made from that state. A test then loads the shared furniture with one screen added and
 * drives it by playtest scripts. Results are read from the scene's objects, the log, the analytics
 * events and the device's lists of launched apps and opened addresses.
 */
#include <gmock/gmock.h>

#include "engine/store/store.hpp"
#include "engine/ui/image.hpp"
#include "services/fb_app.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using platform::AnalyticsEvent;
using testing::ElementsAre;

// Ends with a line break, so that a screen's own top-level YAML can be added straight after it.
// The tests and the screens' fields find these objects by name.
const std::string kFurniture = R"(
Audio: {AudioSource: {}, AudioManager: {}}
Canvas:
  Canvas: {}
  children:
    ContentBig: {Grid: {cell: [300, 170]}, Widget: {at: [0, 200], size: 1}}
    ContentSmall: {Grid: {cell: [300, 100], max_per_line: 3}, Widget: {size: 1}}
    btn_Start: {Button: {at: [0, -300], size: [200, 60]}}
    img_eye: {}
    img_qox: {}
    img_qox_en: {}
    Loading: {active: false}
)";
const std::string kSplash =
    "Screen: {SplashManager_2SP: {MurnStyle: true, StartButton: btn_Start, Loading_Obj: Loading, StartScene: Next}}";

class PromotionScreens : public GameTest {
protected:
    PromotionScreens() {
        // Stubs for the scenes that the screens lead to, so that a change of scene has a file to
        // load.
        for (const char* scene : {"Next", "Main", "MainMenu", "TestScene", "FeaturedScene"}) {
            write_asset(fmt::format("scenes/{}.yaml", scene), "Nothing: {}");
        }
        // Ten entries give two big cards and five small ones: b_self.png, B_capital.png and b get
        // none. The big ones are listed with priority 2 before 1, so that a missing sort would
        // show.
        FBApp::curfeaturedJson.set(FeaturedJson::parse(R"({"PACKAGE":[
            {"IMG_URL":"b_self.png","AOS_PACKAGE":"org.example.nightward"},
            {"IMG_URL":"b_store.png","PRIORITY":2,"NAME":"Store","AOS_PACKAGE":"org.store"},
            {"IMG_URL":"b_mine.png","PRIORITY":1,"NAME":"Mine","AOS_PACKAGE":"org.mine"},
            {"IMG_URL":"B_capital.png"}, {"IMG_URL":"b"},
            {"IMG_URL":"s_web.png","PRIORITY":1,"NAME":"Web","AOS_PACKAGE":"org.mine","WEB_URL":"https://w.example.org",
             "CATEGORY":"퍼즐","CATEGORY_EN":"Puzzle"},
            {"IMG_URL":"s_video.png","PRIORITY":2,"NAME":"Video","YOUTUBE_URL":"https://v.example.org"},
            {"IMG_URL":"s_file.png","PRIORITY":3,"NAME":"File","WEB_URL":"file:///etc/passwd"},
            {"IMG_URL":"s_store.png","PRIORITY":4,"NAME":"Store","AOS_PACKAGE":"org.store"},
            {"IMG_URL":"s_dead.png","PRIORITY":5}]})"));
        // Only b_mine.png gets a texture, which leaves b_store.png to take the path that logs an
        // exception. The card test reads this one back as element 0, so the list must be empty
        // before.
        FBApp::curTexture.push_back({"b_mine.png", CardImage::blank()});
        playtest().device().platform_kind = platform::Kind::Android;
        playtest().device().installed_apps = {"org.mine"};
    }

    void show(const std::string& screen) {
        load(kFurniture + screen);
        frames(2);
    }

    // Scripts find objects by name and the cards share one, so each card gets a name of its own
    // for its tap. Without the renaming back, the next tap could hit the card before it.
    void tap_every_card(const std::string& content) {
        for (const auto& card : object(content).children()) {
            card->set_name("Tapped");
            play(card->find_child("btn_all") ? "tap Tapped/btn_all" : "tap Tapped");
            card->set_name("Card");
        }
    }

    // Gives one string for each card, in order: empty if no marker is shown, and with the names
    // run together if there are several, so that a second marker fails the comparison.
    std::vector<std::string> markers(const std::string& content) {
        std::vector<std::string> shown;
        for (const auto& card : object(content).children()) {
            shown.emplace_back();
            for (const char* name : {"img_play_big", "img_ad_play", "img_ad_youtube", "img_ad", "img_ad_install"}) {
                if (const auto marker = card->find_child(name); marker && marker->shown()) shown.back() += name;
            }
        }
        return shown;
    }
};

TEST_F(PromotionScreens, CardsComeByPriorityWithTheirMarkersAndLeadWhereTheirEntriesSay) {
    show(kSplash);
    EXPECT_TRUE(logged("Exception CallAdList:"));
    EXPECT_THAT(markers("ContentBig"), ElementsAre("img_play_big", ""));
    EXPECT_THAT(markers("ContentSmall"), ElementsAre("img_ad_play", "img_ad_youtube", "img_ad", "img_ad_install", ""));
    // Compares pointers: the card must show the very picture that FBApp holds, not a copy of it.
    EXPECT_EQ(object("ContentBig").child(0).get<ui::Image>()->texture.get(),
              FBApp::curTexture[0].texture->picture().get());
    EXPECT_TRUE(logged("Exception    bigAdOne    !!!!b_store.png"));

    tap_every_card("ContentBig");
    tap_every_card("ContentSmall");
    // Web belongs to an installed package and shows the play marker, yet its WEB_URL goes first,
    // so org.mine is launched once, by the big card. The file: address is reported as OpenURL but
    // does not reach the device, and s_dead.png, which leads nowhere, leaves no event: seven taps,
    // six events.
    EXPECT_THAT(playtest().device().launched, ElementsAre("org.mine"));
    EXPECT_THAT(playtest().device().opened, ElementsAre("market://details?id=org.store", "https://w.example.org",
                                                        "https://v.example.org", "market://details?id=org.store"));
    EXPECT_THAT(playtest().analytics().events, ElementsAre(AnalyticsEvent{"Mine", {{"Big", "LaunchApp"}}},
                                                           AnalyticsEvent{"Store", {{"Big", "OpenGoogleStore"}}},
                                                           AnalyticsEvent{"Web", {{"Small", "OpenURL"}}},
                                                           AnalyticsEvent{"Video", {{"Small", "OpenYouTube"}}},
                                                           AnalyticsEvent{"File", {{"Small", "OpenURL"}}},
                                                           AnalyticsEvent{"Store", {{"Small", "OpenGoogleStore"}}}));
}

TEST_F(PromotionScreens, ALaterScreenKeepsTheFirstListsAndFollowsTheDevicesLanguage) {
    play("store Wyn_CK_Lang 1");
    show(kSplash);
    play("expect text txtCategory Puzzle \n expect hidden img_qox \n expect shown img_qox_en");

    // The lists were built by the first screen and are kept, so the card still has its play marker
    // although the app is gone. The tap then has to notice that and log it.
    playtest().device().installed_apps.clear();
    // Wyn_CK_Lang 0 leaves the choice to the device's language, while 1 above means English.
    play("store Wyn_CK_Lang 0 \n device language Korean");
    show(kSplash);
    play("expect text txtCategory 퍼즐 \n expect shown img_qox \n expect hidden img_qox_en");
    EXPECT_THAT(markers("ContentBig"), ElementsAre("img_play_big", ""));
    tap_every_card("ContentBig");
    EXPECT_TRUE(logged("org.mine is not installed"));
}

TEST_F(PromotionScreens, ABrokenPackageManagerMeansNotInstalled) {
    playtest().device().package_manager_broken = true;
    show(kSplash);
    // org.mine is still in installed_apps, so the broken package manager alone takes its marker
    // away.
    EXPECT_THAT(markers("ContentBig"), ElementsAre("", ""));
}

TEST_F(PromotionScreens, TheSplashBlinksOffersItsButtonLateAndLoadsItsScene) {
    show(kSplash);
    int open_frames = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        open_frames += object("img_eye").shown();
    }
    EXPECT_EQ(open_frames, 11);
    // The two waits enclose the moment when the button appears: still hidden after 0.9, shown 0.15
    // later, on top of the 32 frames that have already run.
    play(R"(wait 0.9
            expect hidden btn_Start
            wait 0.15
            expect shown btn_Start
            expect logged "InitConfig "
            call Screen:SplashManager_2SP.Btn_GameStart
            expect shown Loading
            expect event StartGame
            until 1 scene Next)");
}

TEST_F(PromotionScreens, ATestBuildsSplashAsksForTheRankingButDoesNotSignIn) {
    play("scene \n set ZelDataManager:ZelDataManager.TestGame true");
    show(kSplash);
    // No ranking host is set here, so this log line is as far as the request gets, and it proves
    // that one was made. InitConfig is what the ordinary splash logs in the test above.
    play("until 10 logged \"no host is configured\" \n expect not logged InitConfig");
}

TEST_F(PromotionScreens, TheFeaturedScreensShowCardsAndLeadToTheTestSceneAndBack) {
    for (const char* screen :
         {"Featured: {}", "FeaturedLandscape: {}",
          "SplashScene: {MurnStyle: true, LoadingMenu: Loading, CharImage: [C, C, C, C, C, C, C, C]}"}) {
        SCOPED_TRACE(screen);
        // Doubled braces are fmt's escape for single ones: the first round yields "C: {}" and
        // "Screen: {Featured: {}}". C is there for the CharImage references of the third screen.
        show(fmt::format("C: {{}}\nScreen: {{{}}}", screen));
        EXPECT_EQ(object("ContentSmall").child_count(), 5);
        play("tap btn_Start \n until 1 scene TestScene");
    }

    const std::string test_scene = "Button: {Button: {}, Test: {}}";
    load(test_scene);
    play("key Escape \n until 1 scene FeaturedScene");
    // Away from Android the same key must do nothing, so the scene stays the one that load() made.
    playtest().device().platform_kind = platform::Kind::Desktop;
    load(test_scene);
    play("key Escape \n frames 5 \n expect scene test");
}

TEST_F(PromotionScreens, TheCharacterSplashShowsOnePictureOfEachKindWhileItLoads) {
    std::string pictures = "Pictures:\n  children:\n";
    std::string fields;
    // Builds one object for each picture and a field that lists them, such as "CharImage:
    // [CharImage0, ..., CharImage7], ". The trailing comma lets the next field follow.
    for (const auto& [field, count] :
         {std::pair{"CharImage", 8}, {"LoadingBG", 7}, {"LoadingChar", 8}, {"LoadingText", 7}}) {
        fields += fmt::format("{}: [", field);
        for (int i = 0; i < count; ++i) {
            pictures += fmt::format("    {}{}: {{}}\n", field, i);
            fields += fmt::format("{}{}{}", field, i, i + 1 < count ? ", " : "], ");
        }
    }
    const auto pictures_shown = [this] { return std::ranges::count_if(object("Pictures").children(), &Object::shown); };
    const std::string screen = pictures + "Screen: {SplashScene: {" + fields + "LoadingMenu: Loading}}";
    for (int draw = 0; draw < 30; ++draw) {
        show(screen);
        EXPECT_EQ(object("ContentBig").child_count(), 0);
        EXPECT_EQ(pictures_shown(), 1);
        play("call Screen:SplashScene.OnClick_Start \n wait 0.9 \n expect shown Loading");
        // One picture from each of the four fields; before the start only one is shown.
        EXPECT_EQ(pictures_shown(), 4);
        play("until 0.2 scene Main");
    }
}

TEST_F(PromotionScreens, QuittingFromAFeaturedScreenSavesAndEndsTheProcessAtOnce) {
    show("Screen: {Featured: {}}");
    store().set_int("Wyn_Coin", 4321);
    frames(1);  // every frame ends by saving what changed in it
    const playtest::TemporaryFolder left_behind;
    int ended = 0;
    // Copies the home folder at the moment the process would end, so that anything saved after
    // that point is missing from the copy.
    playtest().device().on_end_process = [&] {
        ++ended;
        std::filesystem::copy(home(), left_behind.path());
    };
    store().set_int("Wyn_Coin", 1234);  // in the quitting frame
    // Quitting the running game fills the copy first, and the new game then starts from it. 4321
    // was saved by the frame above, so finding 1234 proves that quitting saved the later change.
    restart({.game = {.home = left_behind.path()}});
    EXPECT_EQ(ended, 1);
    play("expect stored Wyn_Coin 1234");
}

TEST_F(PromotionScreens, TheLogoSplashWaitsFiveSecondsAndShowsOneLanguage) {
    // The dot stands for the object itself, so m_Collider is the BoxCollider on Screen, which
    // Btn_GameStart has to switch off.
    show(R"(
Screen:
  BoxCollider: {}
  SplashManager: {Splash01: Logo, DontTouchScreen: Guard, Loading_Obj: Loading, m_Collider: ., Title_Eng: En,
                  Title_Kor: Ko, Title_Jpn: Ja, Touch_Text_Eng: TouchEn, Touch_Text_Kor: TouchKo, Touch_Text_Jpn: TouchJa}
  children: {Logo: {}, Guard: {}, En: {}, Ko: {}, Ja: {}, TouchEn: {}, TouchKo: {}, TouchJa: {}})");
    // With nothing stored the titles are English, and 2 makes them Japanese. The guard must still
    // be up after 4.9 and gone by 5.1, which encloses the five seconds.
    play(R"(call Screen:SplashManager.LanguageChange
            expect shown En
            expect hidden TouchKo
            store Wyn_CK_Lang 2
            call Screen:SplashManager.LanguageChange
            expect shown TouchJa
            expect hidden En
            wait 4.9
            expect shown Guard
            until 0.2 hidden Guard
            call Screen:SplashManager.Btn_GameStart
            expect field Screen:BoxCollider.enabled false
            until 1 scene MainMenu)");
}

}  // namespace
}  // namespace nw
