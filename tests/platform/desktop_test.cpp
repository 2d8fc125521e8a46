
/*
 * Checks the desktop side of the platform: the configuration file, links, the analytics log,
 * locale names and the internet checks. Some tests call the desktop code directly, others go
 * through the game's services with a simulated device whose network, language and known hosts the
 * test sets. Files are written below the test's home folder.
 */
#include <gmock/gmock.h>

#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "platform/desktop/analytics_file.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "services/orn_internet_checker.hpp"
#include "services/vyr_util.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::HasSubstr;

class DesktopPlatform : public GameTest {
protected:
    std::filesystem::path settings(const std::string& yaml) {
        replace_file(home() / "mine.yaml", yaml);
        return home() / "mine.yaml";
    }
};

TEST_F(DesktopPlatform, AConfigurationFileChangesOnlyWhatItNames) {
    play("expect not stored Buy_Advertisement_Del 1");
    // The file takes effect through a restart. Removed ads then show up as the stored purchase,
    // the shop's host changes, and the developer, which the file does not name, keeps its default.
    // In the page's address the & of the package name is escaped as %26.
    restart({.game = {.config_file = settings("ads: {removed: true}\nstore: {host: shop.test}")}});
    play("expect stored Buy_Advertisement_Del 1");
    EXPECT_EQ(store_page("a&b"), "https://shop.test/store/apps/details?id=a%26b");
    EXPECT_EQ(config().store.developer, "Moorvane");
}

TEST_F(DesktopPlatform, ABadConfigurationNamesItsFileAndLine) {
    for (const char* yaml :
         {"\nads: {remove: true}", "\nnetwork: {bucket: 'http://plain.test'}", "\nnetwork: {timeout: 0}"}) {
        EXPECT_THAT([&] { Config::load(settings(yaml)); }, testing::ThrowsMessage<Fault>(HasSubstr("mine.yaml:2")))
            << yaml;
    }
    EXPECT_THROW(Config::load(home() / "missing.yaml"), Fault);
}

TEST_F(DesktopPlatform, OnlyTheGamesOwnKindsOfLinkAreOpened) {
    // Only https links open, whatever the case of the scheme. A path, an option, an empty string
    // and even a leading space before https are refused.
    for (const char* url :
         {"file:///etc/passwd", "/bin/sh", "--help", " https://a.test", "javascript:1", "", "HTTPS://a.test"}) {
        open_link(url);
    }
    EXPECT_THAT(playtest().device().opened, testing::ElementsAre("HTTPS://a.test"));
}

TEST_F(DesktopPlatform, AnalyticsAreJsonLinesInFilesOfBoundedSize) {
    constexpr std::uintmax_t kLimit = 400;
    const auto file = home() / "events";
    desktop::AnalyticsFile analytics(file, kLimit);
    // One such event takes over 50 bytes, so a hundred exceed the limit many times over and force
    // the file to roll. The latest lines stay in events, the ones before in events.1.
    for (int i = 0; i < 100; ++i) analytics.send({"AdMob", {{"RewardedAdPoint", 1.5}}});
    // The quote and the line break in the name must be escaped, or the event would no longer be
    // one line.
    analytics.send({"a\"\n", {{"Big", "OpenURL"}}});

    EXPECT_THAT(read_file(file), testing::EndsWith(R"("event":"a\"\n","parameters":{"Big":"OpenURL"}})"
                                                   "\n"));
    EXPECT_THAT(read_file(home() / "events.1"), HasSubstr(R"("event":"AdMob","parameters":{"RewardedAdPoint":1.5}})"));
    EXPECT_LE(file_size(file), kLimit);
    EXPECT_LE(file_size(home() / "events.1"), kLimit);
}

TEST_F(DesktopPlatform, LocalesNameTheirLanguages) {
    // kok_IN must not pass for Korean because it begins with ko. Of a list such as de:en the first
    // entry counts, and an unknown locale gives English.
    const std::pair<const char*, const char*> names[] = {{"ko_KR.UTF-8", "Korean"},
                                                         {"zh_TW", "Chinese"},
                                                         {"de:en", "German"},
                                                         {"kok_IN", "English"},
                                                         {"C.UTF-8", "English"}};
    for (const auto& [locale, name] : names) EXPECT_EQ(desktop::language_of_locale(locale), name);
    play("device language Korean");
    EXPECT_EQ(VyrUtil::GetSystemLanguage(), 23);
}

TEST_F(DesktopPlatform, TheInternetChecksFollowTheDevice) {
    load("Checker: {Orn_InternetChecker: {}}");
    for (const std::string network : {"wifi", "off", "carrier"}) {
        play("device network " + network);
        EXPECT_EQ(Orn_InternetChecker::instance->Method1(), network != "off");
        EXPECT_EQ(VyrUtil::CheckInternet(), network != "off");
    }
    // The network is on at this point, but no host is known yet. Method2 needs one that is, while
    // Method1 is content with a connection.
    EXPECT_FALSE(Orn_InternetChecker::instance->Method2());
    playtest().device().known_hosts = {"example.org"};
    EXPECT_TRUE(Orn_InternetChecker::instance->Method2());
}

}  // namespace
}  // namespace nw
