/*
 * Gives promotion screens their shared behaviour: the sign-in, three ranking calls whose answers
 * are only logged, and a blinking eye. `sign_in` starts the full sign-in routine only when no user
 * is signed in already. `blink_eye` is meant to be called once a frame, since it counts time by
 * its own calls.
 */
#include "services/promotion_screen.hpp"

#include <algorithm>
#include <span>

#include "engine/core/fault.hpp"
#include "engine/core/schema.hpp"
#include "services/attempt.hpp"
#include "services/fb_auth.hpp"
#include "services/vyr_ranking.hpp"

namespace nw {
namespace {

constexpr int kBlinkFrames = 30;
constexpr int kFirstOpenFrame = 10;
constexpr int kLastOpenFrame = 20;

constexpr const char* kScoreType = "score1";
constexpr int kPostedScore = 555;

/// Enough rows to see what the service answers; a list longer than that would only push the rest of the log out.
constexpr std::size_t kRowsLogged = 100;
/// Room for the status, the start of the answer and the reason.
constexpr std::size_t kErrorLogged = 600;

// One handler serves all three kinds of answer: each `requires` test compiles its line only for an
// answer type that has the field. An error text is logged and ends the handling; an empty answer
// without one is turned into a logged failure.
template <class Answer>
void log_ranking(const std::optional<Answer>& answer, const std::string& error) {
    if (!error.empty()) {
        log::outside_error("{}", log::outside(error, kErrorLogged));
        return;
    }
    attempt("Exception   ", [&] {
        if (!answer) throw Fault("the answer holds no result");
        if constexpr (requires { answer->myranking; }) log::debug("my ranking: {}", log::outside(answer->myranking));
        if constexpr (requires { answer->ranklist; }) {
            const auto& rows = answer->ranklist;
            // The smaller of the two sizes is taken because `first` must not ask for more rows
            // than there are.
            for (const RANKINGLIST& row : std::span(rows).first(std::min(rows.size(), kRowsLogged))) {
                log::debug("{} ({}): {} {} {}", log::outside(row.nickname), log::outside(row.nation), row.score1,
                           row.score2, row.score3);
            }
            if (rows.size() > kRowsLogged) log::debug("... and {} more", rows.size() - kRowsLogged);
        }
    });
}

}  // namespace

void PromotionScreen::describe(Schema<PromotionScreen>& schema) { schema.add(MEMBERS(img_eye, frame, FBAuthSuccess)); }

void PromotionScreen::sign_in() {
    if (!FBAuth::getUserProfileAsync()) start(FBAuthSuccess());
}

Routine PromotionScreen::FBAuthSuccess() {
    FBAuth::InitConfig();
    co_await next_frame();
}

void PromotionScreen::make_ranking_calls() {
    const auto run = [this](std::optional<Routine> request) {
        // An empty optional means that there is no request to run, so nothing is started.
        if (request) start(std::move(*request));
    };
    run(VyrRanking::SendMyScore(kScoreType, kPostedScore, "KR", "N", log_ranking<RankingListWithMeJson>));
    run(VyrRanking::GetRankingList(kScoreType, log_ranking<RankingListJson>));
    run(VyrRanking::GetMyRanking(kScoreType, log_ranking<MyRankingJson>));
}

void PromotionScreen::blink_eye() {
    // The phase runs from 0 to 29 and the picture shows from 10 to 20, both included: 11 frames in
    // 30. Frame 45 has phase 15 and shows it; frame 51 has phase 21 and hides it.
    const int phase = frame % kBlinkFrames;
    img_eye->set_active(phase >= kFirstOpenFrame && phase <= kLastOpenFrame);
    ++frame;
}

}  // namespace nw
