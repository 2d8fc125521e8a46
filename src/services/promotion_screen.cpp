#include "services/promotion_screen.hpp"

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

template <class Answer>
void log_ranking(const std::optional<Answer>& answer, const std::string& error) {
    if (!answer) {
        // Being offline is no fault of the game's, so this is not logged as one.
        log::warning("{}", error);
        return;
    }
    attempt("Exception   ", [&] {
        if constexpr (requires { answer->myranking; }) log::debug("my ranking: {}", answer->myranking);
        if constexpr (requires { answer->ranklist; }) {
            for (const RANKINGLIST& row : answer->ranklist) {
                log::debug("{} ({}): {} {} {}", row.nickname, row.nation, row.score1, row.score2, row.score3);
            }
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
        if (request) start(std::move(*request));
    };
    run(VyrRanking::SendMyScore(kScoreType, kPostedScore, "KR", "N", log_ranking<RankingListWithMeJson>));
    run(VyrRanking::GetRankingList(kScoreType, log_ranking<RankingListJson>));
    run(VyrRanking::GetMyRanking(kScoreType, log_ranking<MyRankingJson>));
}

void PromotionScreen::blink_eye() {
    const int phase = frame % kBlinkFrames;
    img_eye->set_active(phase >= kFirstOpenFrame && phase <= kLastOpenFrame);
    ++frame;
}

}  // namespace nw
