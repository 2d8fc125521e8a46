/*
 * Checks what the ranking calls put on the wire and what they hand back, against a test server
 * whose replies each test chooses. A VyrRanking call returns an optional routine, which the
 * fixture starts on an object and settles before the test looks at the requests, the callback's
 * arguments or the log. Two tests load a scene with Featured instead, so there the screen makes
 * the requests. The signed-in profile is static state shared with FBAuth and has to be set before
 * a score or a player's own rank is asked for.
 */
#include "services/fb_auth.hpp"
#include "services/online_test.hpp"
#include "services/orn_internet_checker.hpp"
#include "services/vyr_ranking.hpp"

namespace nw {
namespace {

using testing::HasSubstr;

class Ranking : public OnlineTest {
protected:
    // The name holds a letter outside ASCII and two quotes, so the expected bodies show that UTF-8
    // passes unchanged while the quotes gain backslashes.
    static void sign_in() { FBAuth::userProfile.set({.playerName = "Zoë \"Z\"", .uid = "u1"}); }

    // A failed ASSERT_TRUE leaves this function but not its caller, so an empty request is never
    // dereferenced and the caller goes on to check what it has.
    void run(std::optional<Routine> request) {
        ASSERT_TRUE(request);
        spawn("Caller").add<Orn_InternetChecker>().start(std::move(*request));
        settle();
    }

    /// The path and body of the one request that it makes.
    std::string sent_by(std::optional<Routine> request) {
        run(std::move(request));
        const auto requests = server.take_requests();
        // Any other count comes back as text such as "0 requests", so the caller's comparison
        // fails and prints the number instead of indexing an empty list.
        if (requests.size() != 1) return fmt::format("{} requests", requests.size());
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].content_type, "application/json");
        EXPECT_EQ(requests[0].accept, "application/json");
        return requests[0].path + " " + requests[0].body;
    }

    // The text it begins with is returned if the callback never ran, which tells that case from an
    // empty error. The callback writes to a local by reference, so the routine has to end inside
    // run.
    std::string error_of_list() {
        std::string error = "no callback";
        run(VyrRanking::GetRankingList("score1", [&](const auto& answer, const std::string& text) {
            EXPECT_FALSE(answer);
            error = text;
        }));
        return error;
    }
};

TEST_F(Ranking, BodiesAreExact) {
    sign_in();
    const std::string score =
        R"(/sendmyscore {"package":"org.example.nightward","uid":"u1","nickname":"Zoë \"Z\"","nation":"KR",)";
    // A score of -1, a board that is not one of the three and an empty board name all give zeros.
    // A valid score instead leaves -1 in the two boards that it is not for.
    const std::string zeros = R"("score1":0,"score2":0,"score3":0,"getrank":"N"})";

    // Made first but sent second: its body must still hold 555, which shows that a waiting routine
    // keeps its own values when another call is made in between.
    auto first = VyrRanking::SendMyScore("score1", 555, "KR", "N", {});
    EXPECT_EQ(sent_by(VyrRanking::SendMyScore("score2", -1, "KR", "N", {})), score + zeros);
    EXPECT_EQ(sent_by(std::move(first)), score + R"("score1":555,"score2":-1,"score3":-1,"getrank":"N"})");
    EXPECT_EQ(sent_by(VyrRanking::SendMyScore("score4", 9, "KR", "N", {})), score + zeros);
    EXPECT_EQ(sent_by(VyrRanking::SendMyScore("", 9, "KR", "N", {})), score + zeros);
    // Here 1 marks the board that is asked for and is no score. The uid and nickname stay empty
    // although the player is signed in.
    EXPECT_EQ(sent_by(VyrRanking::GetRankingList("score3", {})),
              R"(/getrankinglist {"package":"org.example.nightward","uid":"","nickname":"","nation":"",)"
              R"("score1":-1,"score2":-1,"score3":1,"getrank":""})");
    EXPECT_EQ(sent_by(VyrRanking::GetMyRanking("score2", {})),
              R"(/getmyranking {"package":"org.example.nightward","uid":"u1","score1":-1,"score2":1,"score3":-1})");
}

TEST_F(Ranking, AnAnswerReachesTheCallbackOnce) {
    sign_in();
    server.serve("/sendmyscore", {R"({"myranking":"3","ranklist":[{"nickname":"Ada","nation":"SE","score2":70}]})"});
    std::vector<RankingListWithMeJson> answers;
    run(VyrRanking::SendMyScore("score2", 1, "KR", "Y", [&](const auto& answer, const std::string& error) {
        EXPECT_EQ(error, "");
        answers.push_back(answer.value());
    }));
    // The vector counts the calls as well as keeping the answers. Asserting the size first keeps
    // the indexing below within bounds.
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].myranking, "3");
    EXPECT_EQ(answers[0].ranklist.at(0).nickname, "Ada");
    EXPECT_EQ(answers[0].ranklist.at(0).score2, 70);
}

TEST_F(Ranking, EveryFailureReachesTheCallbackAsAnErrorText) {
    // Nothing has been served at this path yet, hence the 404 and the full form of the error text.
    EXPECT_EQ(error_of_list(),
              "[#error] request status code: 404, data: ======= response: no such object, error: HTTP 404 =======");

    // Each body would pass as JSON, so the error must come from the transfer. A redirect counts as
    // a failure, the first half of the four-byte body is a complete object by itself, and the last
    // body has 2 + 1,048,576 bytes, just over 1 MiB.
    const std::pair<HttpsServer::Reply, const char*> failures[] = {
        {{"{}", 302}, "status code: 302"},
        {{"{}  ", 200, HttpsServer::Manner::HangUpHalfway}, "[#error]"},
        {{"{}" + std::string(1 << 20, ' ')}, "larger than"},
    };
    for (const auto& [reply, expected] : failures) {
        server.serve("/getrankinglist", reply);
        EXPECT_THAT(error_of_list(), HasSubstr(expected));
    }

    // The stalled reply stays in place for the later cases, which change the connection instead:
    // first a short timeout, then a certificate that is refused, and last a restart, after which
    // no host is set.
    server.serve("/getrankinglist", {"{}", 200, HttpsServer::Manner::Stall});
    reconnect({.timeout = 0.2});
    EXPECT_THAT(error_of_list(), HasSubstr("Timeout"));
    reconnect({.trusted = false});
    EXPECT_THAT(error_of_list(), HasSubstr("certificate"));
    restart();
    EXPECT_THAT(error_of_list(), HasSubstr("status code: 0, data: ======= response: , error: no host is configured"));
}

TEST_F(Ranking, AnAnswerThatIsNotTheRecordGetsNeitherARecordNorAnError) {
    // The first body is not JSON at all. The second is valid JSON with a number where a list
    // belongs.
    for (const std::string body : {"<html>", R"({"ranklist":7})"}) {
        SCOPED_TRACE(body);
        server.serve("/getrankinglist", {body});
        int calls = 0;
        run(VyrRanking::GetRankingList("score1", [&](const auto& answer, const std::string& error) {
            EXPECT_FALSE(answer);
            EXPECT_EQ(error, "");
            ++calls;
        }));
        EXPECT_EQ(calls, 1);
        // Parsing the same body again yields the very message that the game should have logged, so
        // the test need not spell out the parser's wording.
        try {
            from_json<RankingListJson>(body);
            ADD_FAILURE() << "the reader takes it";
        } catch (const std::exception& failure) {
            EXPECT_TRUE(logged(log::Level::Info, log::outside(failure.what())));
        }
    }
}

TEST_F(Ranking, TheScreensLogErrorsAtErrorLevelAndNothingThatCameCanForgeALine) {
    // This one holds real control characters: a line feed, an escape, a carriage return and the
    // UTF-8 form of U+009B, which terminals may take as the start of a command. The raw string
    // below it is the same text as the log must show it, with backslashes and letters.
    const std::string forged = "Eve\n[2026-12-29 04:00:00.000] [nightward] [error] forged\x1b[2J\r\xc2\x9b";
    const std::string escaped = R"(Eve\n[2026-12-29 04:00:00.000] [nightward] [error] forged\x1b[2J\r\xc2\x9b)";
    sign_in();
    std::string rows = R"({"nickname":"Eve\n[2026] [error] forged"})";
    // One named row and 150 empty ones make 151, so "51 more" below means that 100 are listed.
    for (int row = 0; row < 150; ++row) rows += ",{}";
    // The rank is 524,288 nines long. With 524,088 bytes reported as left out, 200 nines are
    // shown. The whole body stays near half a MiB, well under the size that is refused above.
    server.serve("/sendmyscore",
                 {fmt::format(R"({{"myranking":"{}","ranklist":[{}]}})", std::string(1 << 19, '9'), rows)});
    server.serve("/getrankinglist", {"down\n" + forged, 503});
    load(R"(
        Canvas:
          Canvas: {}
          children:
            ContentBig: {}
            ContentSmall: {}
            btn_Start: {Button: {}}
            img_eye: {}
            img_qox: {}
            img_qox_en: {}
        Screen: {Featured: {}}
    )");
    settle();

    EXPECT_TRUE(
        logged(log::Level::Error, "[#error] request status code: 503, data: ======= response: down\\n" + escaped));
    EXPECT_TRUE(logged(log::Level::Debug, R"(Eve\n[2026] [error] forged ():)"));
    EXPECT_TRUE(logged(log::Level::Debug, "my ranking: 999"));
    EXPECT_TRUE(logged("... (524088 more bytes)")) << "a long answer is cut";
    EXPECT_TRUE(logged(log::Level::Debug, "... and 51 more")) << "and so is a long list";
    // Searches for a real line feed, which would let text from a reply begin a new log line. The
    // escaped form is a backslash and an n and does not match.
    EXPECT_FALSE(logged("\n")) << "a line of its own";
    EXPECT_FALSE(logged("\x1b"));
}

TEST_F(Ranking, TheScreensWarnOfAnAnswerWithNeitherAResultNorAnError) {
    // The reply arrives well but cannot be parsed, so the callback gets neither a record nor an
    // error. The screen must still report it, as a warning.
    server.serve("/getrankinglist", {"<html>"});
    load(R"(
        Canvas:
          Canvas: {}
          children: {ContentBig: {}, ContentSmall: {}, btn_Start: {Button: {}}, img_eye: {}, img_qox: {}, img_qox_en: {}}
        Screen: {Featured: {}}
    )");
    settle();
    EXPECT_TRUE(logged(log::Level::Warning, "Exception   the answer holds no result"));
}

TEST_F(Ranking, WithoutASignInOnlyANoticeIsShown) {
    playtest().device().platform_kind = platform::Kind::Android;
    // Fails the test if it is ever called. Without a profile the calls return no routine, so there
    // is nothing to start and the notice is the whole effect.
    const auto never = [](const auto&, const std::string&) { ADD_FAILURE(); };
    EXPECT_FALSE(VyrRanking::SendMyScore("score1", 555, "KR", "N", never));
    EXPECT_FALSE(VyrRanking::GetMyRanking("score1", never));
    settle();
    EXPECT_THAT(playtest().device().toasts, testing::ElementsAre("You need Google Login.", "You need Google Login."));
    EXPECT_TRUE(server.take_requests().empty());
}

}  // namespace
}  // namespace nw
