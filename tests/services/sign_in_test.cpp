/*
 * Follows a player's sign-in from the games service to the cloud and into FBAuth::userProfile, and
 * the desktop's local profile beside it. On Android the fixture puts fakes in place of both
 * services: the games service waits until the test answers it, and the cloud records the
 * credential that it was given. FBApp::Init or a loaded intro starts the back end, and settle must
 * run before results are read, because part of the work is done by workers.
 */
#include <gmock/gmock.h>

#include "services/fb_app.hpp"
#include "services/fb_auth.hpp"
#include "support/fake_back_end.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using testing::ElementsAre;

class SignIn : public GameTest {
protected:
    void restart_on_android() {
        playtest::Options options;
        // The hook runs while the restart builds the platform. The double assignments leave the
        // test a handle to the very fakes that the game uses, and the fake cloud receives the one
        // that it replaces.
        options.game.adapt_platform = [this](platform::Platform& platform) {
            platform.cloud = back_end = std::make_shared<FakeCloud>(platform.cloud);
            platform.games = games = std::make_shared<FakeGamesService>();
        };
        restart(options);
        playtest().device().platform_kind = platform::Kind::Android;
    }

    void start_back_end() {
        FBApp::Init();
        settle();
    }

    // The first frame lets the game start its work, the wait lets the workers finish it, and the
    // second frame lets the game act on the result.
    void settle() {
        frames(1);
        workers().wait_until_idle();
        frames(1);
    }

    std::shared_ptr<FakeCloud> back_end;
    std::shared_ptr<FakeGamesService> games;
};

TEST_F(SignIn, TheDesktopProfileIsMadeOnceAndOutlivesTheLaunch) {
    start_back_end();
    EXPECT_FALSE(FBAuth::getUserProfileAsync());
    FBAuth::InitConfig();
    settle();
    const std::string uid = FBAuth::userProfile->uid;
    EXPECT_EQ(uid.size(), 32U);
    EXPECT_THAT(playtest().device().toasts, ElementsAre()) << "toasts are Android's";

    restart();
    // The stored profile is not enough by itself: it is found only once the back end has been
    // started in this launch.
    EXPECT_FALSE(FBAuth::getUserProfileAsync()) << "the back end has not started";
    start_back_end();
    EXPECT_TRUE(FBAuth::getUserProfileAsync());
    EXPECT_EQ(FBAuth::userProfile->uid, uid);
}

TEST_F(SignIn, GoesThroughBothServicesOnceAndLogsNoSecret) {
    restart_on_android();
    start_back_end();
    FBAuth::InitConfig();
    // Of the four calls to InitConfig two become requests. The first is refused, the second asks
    // again, the third comes while that one is pending and is ignored, and the fourth finds the
    // player signed in.
    games->answer(false);
    FBAuth::InitConfig();
    FBAuth::InitConfig();
    EXPECT_TRUE(logged("Ignoring repeated call to Authenticate()."));
    games->answer(true);
    settle();
    FBAuth::InitConfig();

    EXPECT_EQ(games->requests, 2);
    EXPECT_EQ(back_end->credential, FakeGamesService::kAuthCode);
    EXPECT_EQ(FBAuth::userProfile->Email, "ada@example.org");
    EXPECT_THAT(playtest().device().toasts, ElementsAre("LogIn Success"));
    play("expect event login");

    // The sender of a message may be logged, but neither the token nor the e-mail address.
    back_end->push.token_received("secret-token");
    back_end->push.message_received({"Moorvane"});
    EXPECT_TRUE(logged("Received a new message from: Moorvane"));
    EXPECT_FALSE(logged("secret"));
    EXPECT_FALSE(logged("ada@"));
}

TEST_F(SignIn, AFailedOrCancelledCloudSignInLeavesNoProfile) {
    // Cancelling has a type of its own and gets its own line; other faults are logged with their
    // text. Neither may leave a uid or show the success toast.
    const std::pair<std::exception_ptr, const char*> failures[] = {
        {std::make_exception_ptr(platform::SignInCancelled()), "SignInWithCredentialAsync was canceled."},
        {std::make_exception_ptr(Fault("refused")), "SignInWithCredentialAsync encountered an error: refused"},
    };
    for (const auto& [failure, line] : failures) {
        restart_on_android();
        back_end->sign_in_failure = failure;
        start_back_end();
        FBAuth::InitConfig();
        games->answer(true);
        settle();
        EXPECT_TRUE(logged(line));
        EXPECT_EQ(FBAuth::userProfile->uid, "");
        EXPECT_THAT(playtest().device().toasts, ElementsAre());
    }
}

TEST_F(SignIn, WithoutACloudAppOnlyTheLocalCatalogueIsLoaded) {
    restart_on_android();
    back_end->status = platform::Cloud::Status::Disabled;
    load("Intro: {AudioSource: {}, IntroScene: {b_VideoStyle: false}}");
    settle();
    EXPECT_TRUE(logged("The cloud app cannot be used: Disabled"));
    EXPECT_FALSE(FBApp::curTexture.empty());

    // The games service still says yes, but its code must not be passed on to a cloud that is
    // disabled.
    FBAuth::InitConfig();
    games->answer(true);
    settle();
    EXPECT_EQ(back_end->credential, "");
    EXPECT_FALSE(logged("DownloadByte"));
}

}  // namespace
}  // namespace nw
