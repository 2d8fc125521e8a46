#pragma once

#include "services/vyr_ranking_api.hpp"

namespace nw::inline Vyr {

/// Posts scores and fetches rankings. The caller starts the routine that it gets, which ends by calling the callback.
/// The last digit of `typescore` ("score1") says which kind of score is meant.
class VyrRanking : public VyrRankingApi {
public:
    /// These two give no routine, and tell the player why, while nobody is signed in.
    static std::optional<Routine> SendMyScore(const std::string& typescore, int score, const std::string& nation,
                                              const std::string& getrank, Callback<RankingListWithMeJson> callback);
    static std::optional<Routine> GetMyRanking(const std::string& typescore, Callback<MyRankingJson> callback);

    static std::optional<Routine> GetRankingList(const std::string& typescore, Callback<RankingListJson> callback);

private:
    template <class Answer, class Record>
    static std::optional<Routine> ask(const char* path, const Record& record, Callback<Answer> callback);
};

}  // namespace nw::inline Vyr
