/*
 * Builds the ranking requests and returns each as a routine, or nothing when no request was made.
 * Every public method fills its record anew, picks a score slot from the last digit of the score's
 * name, and leaves the posting to `ask`. SendMyScore and GetRankingList share one record, so
 * neither may rely on what it held before.
 */
#include "services/vyr_ranking.hpp"

#include "engine/host/host.hpp"
#include "services/fb_auth.hpp"
#include "services/toast_message.hpp"

namespace nw::inline Vyr {
namespace {

constexpr int kNotAddressed = -1;
/// What a query puts in the slot that it asks about.
constexpr int kAsked = 1;

/// 0, which addresses no slot, when the name does not end in a digit.
int score_type(const std::string& typescore) {
    // "score2" gives 2, and an empty name gives 0.
    const char last = typescore.empty() ? '0' : typescore.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

// Type 2 with value 50 gives -1, 50, -1. Other types than 1 to 3 leave the slots as they were.
// Assigning through the base reference changes only the scores, not the package or player in the
// derived record.
void address(ScoreSlots& slots, int type, int value) {
    if (type < 1 || type > 3) return;
    const auto slot = [&](int number) { return number == type ? value : kNotAddressed; };
    slots = {slot(1), slot(2), slot(3)};
}

void address_query(ScoreSlots& slots, const std::string& typescore) {
    const int type = score_type(typescore);
    log::warning("num :{}", type);
    address(slots, type, kAsked);
}

// When this returns false, the callers return nothing and don't run the callback.
bool require_sign_in(const std::string& uid) {
    if (uid.empty()) ToastMessage::ShowToast("You need Google Login.");
    return !uid.empty();
}

}  // namespace

template <class Answer, class Record>
std::optional<Routine> VyrRanking::ask(const char* path, const Record& record, Callback<Answer> callback) {
    // Wrapped before the try block, so that the answer and a failure to start go through the same
    // wrapper. It isn't moved into the post, because the handler below still needs it.
    callback = wrapCallback(std::move(callback));
    try {
        return Post(HOST() + path, record, answering(callback));
    } catch (const std::exception& failure) {
        log::info("{}", failure.what());
        callback(std::nullopt, failure.what());
        return std::nullopt;
    }
}

std::optional<Routine> VyrRanking::SendMyScore(const std::string& typescore, int score, const std::string& nation,
                                               const std::string& getrank, Callback<RankingListWithMeJson> callback) {
    // One snapshot supplies both uid and name, so they can't come from two different profiles.
    const auto player = FBAuth::userProfile.get();
    sendmyscore = {{}, config().package, player->uid, player->playerName, nation, getrank};
    if (!require_sign_in(player->uid)) return std::nullopt;
    log::warning("sendmyscore.package :{}", sendmyscore.package);

    // A score of -1 would look like a request that addresses nothing, so it goes out as three zeros.
    if (score != kNotAddressed) address(sendmyscore, score_type(typescore), score);
    return ask(SENDMYSCORE, sendmyscore, std::move(callback));
}

std::optional<Routine> VyrRanking::GetMyRanking(const std::string& typescore, Callback<MyRankingJson> callback) {
    sendmyranking = {{}, config().package, FBAuth::userProfile->uid};
    if (!require_sign_in(sendmyranking.uid)) return std::nullopt;
    address_query(sendmyranking, typescore);
    return ask(GETMYRANKING, sendmyranking, std::move(callback));
}

std::optional<Routine> VyrRanking::GetRankingList(const std::string& typescore, Callback<RankingListJson> callback) {
    // Clears the uid and nickname that an earlier SendMyScore left, as the list is asked for
    // without a sign-in.
    sendmyscore = {};
    sendmyscore.package = config().package;
    address_query(sendmyscore, typescore);
    return ask(GETRANKINGLIST, sendmyscore, std::move(callback));
}

}  // namespace nw::inline Vyr
