/*
 * Turns the buttons' presses into opened links, shared text and logged events, with the addresses
 * taken from the configuration. Plain links open at once, while sharing and the two social apps
 * run as routines because they have to wait. The social routines depend on `leftApp`, which the
 * pause handler sets and which they read and clear after the wait.
 */
#include <fmt/core.h>

#include "engine/host/host.hpp"
#include "ingame/audio_manager.hpp"
#include "localisation/language.hpp"
#include "services/fb_auth.hpp"
#include "services/social_media_manager.hpp"

namespace nw {
namespace {

// Each share text ends in a line break, so that the store link added by ShareGame starts on its
// own line.
constexpr const char* kEnglishShareText =
    "This game focuses on stories, room escape, and horror.\n"
    "Escape from hospital after collecting five clues.\n"
    "Don't get caught by her. Good luck.\n";
constexpr const char* kKoreanShareText =
    "이 게임은 스토리와 방탈출 그리고 공포 분위에 초점을 두었습니다.\n"
    "단서 5개를 모아서, 병원을 탈출하세요\n"
    "그녀에게 잡히지 마세요. 행운을 빕니다.\n";
constexpr const char* kJapaneseShareText =
    "このゲームはストーリーと部屋脱出、そして恐怖の雰囲気に焦点を置いています\n"
    "-端緒5つを集めて,病院を脱出しなさい\n"
    "彼女に捕まらないでください。 幸運を祈ります。\n";

/// How long another app gets to come to the front.
constexpr float kAppSwitchTime = 0.5F;

void click() { play_effect(&AudioManager::Sfx_Click); }

void click_and_open(const std::string& url) {
    click();
    open_link(url);
}

// Without a name the result is the root page of the host, ending in a slash.
std::string web_page(const std::string& host, const std::string& name = {}) {
    return fmt::format("https://{}/{}", host, name);
}

}  // namespace

void SocialMediaManager::ShareGame() {
    FBAuth::OnClickLogEvent_StringStart("Share");
    // The texts are passed in the order English, Japanese, Korean, which is not the order of their
    // declarations above.
    const char* text = choose(stored_variant(), kEnglishShareText, kJapaneseShareText, kKoreanShareText);
    start(Sharing(fmt::format("{}Android: {}", text, store_page(config().package))));
}

// The message is taken by value because the routine goes on after ShareGame has returned. A
// reference to the formatted temporary would dangle by the time the frame ends.
Routine SocialMediaManager::Sharing(std::string message) {
    co_await end_of_frame();
    device().share(message);
}

void SocialMediaManager::SendMaillMessage() {
    click();
    Sendmaill();
}

void SocialMediaManager::Sendmaill() {
    // Subject and body are encoded because spaces and line breaks can't stand raw in a mailto
    // query: the space in "My Subject" becomes %20.
    open_link(fmt::format("mailto:{}?subject={}&body={}", config().links.support_mail, MyEscapeURL("My Subject"),
                          MyEscapeURL("My Body\r\nFull of non-escaped chars")));
}

std::string SocialMediaManager::MyEscapeURL(const std::string& text) { return platform::percent_encoded(text); }

void SocialMediaManager::Link_Privacy_Policy() { open_link(config().links.privacy_policy); }
void SocialMediaManager::Link_Terms_And_Conditions() { open_link(config().links.terms); }
void SocialMediaManager::HomePageLink() { click_and_open(config().links.homepage); }
void SocialMediaManager::RateusOpen() { click_and_open(store_page(config().package)); }
void SocialMediaManager::ShareWithTwitter() { open_link(web_page(config().social.twitter_host)); }
void SocialMediaManager::ShareWithInstagram() { open_link(web_page(config().social.instagram_host)); }
void SocialMediaManager::Open_Rank() { click(); }

// On a device of another kind nothing opens.
void SocialMediaManager::OpenMarketUrl() {
    if (device().kind() == platform::Kind::Android) open_link(android_store_link(config().package));
    if (device().kind() == platform::Kind::Ios) open_link(ios_store_link(config().package));
}

void SocialMediaManager::MoreOpen() {
    click_and_open(fmt::format("https://{}/store/apps/developer?id={}", config().store.host,
                               MyEscapeURL(config().store.developer)));
}

void SocialMediaManager::GooglePlayLink_Moorvane() {
    FBAuth::OnClickLogEvent_StringStart("OrtherApp");
    MoreOpen();
}

// Numbers count from 1 and the list from 0, so app 15 reads entry 14. The configuration must
// therefore hold an entry for each number that the buttons pass.
void SocialMediaManager::open_app_page(int number) {
    click_and_open(store_page(config().store.other_apps[number - 1]));
}

void SocialMediaManager::follow_app_ad(int number) {
    FBAuth::OnClickLogEvent_StringStart("MoorvaneADClick");
    leave_for_app_page(number);
}

void SocialMediaManager::TwitterOpen() {
    click();
    start(OpenTwitter());
}

void SocialMediaManager::FacebookOpen() {
    click();
    start(OpenFacebook());
}

// Not a coroutine itself: it builds both links and hands back the routine of `open_app_or_web`,
// whose by-value parameters keep the strings alive across the wait.
Routine SocialMediaManager::OpenTwitter() {
    const Config::Social& social = config().social;
    return open_app_or_web("twitter://user?screen_name=@" + social.twitter_account,
                           web_page(social.twitter_host, social.twitter_account));
}

Routine SocialMediaManager::OpenFacebook() {
    const Config::Social& social = config().social;
    return open_app_or_web("fb://page/" + social.facebook_page_id,
                           web_page(social.facebook_host, social.facebook_page_name));
}

Routine SocialMediaManager::open_app_or_web(std::string app_link, std::string web_link) {
    open_link(app_link);
    co_await seconds(kAppSwitchTime);
    // A pause that arrives within the half second sets `leftApp`, and the web page then stays
    // closed. The exchange clears the flag in the same step as it reads it.
    if (!std::exchange(leftApp, false)) open_link(web_link);
}

}  // namespace nw
