/*
 * Records that list their JSON keys in `members`. Requests and ranking rows derive from
 * ScoreSlots: each hands its own keys to the JsonMembers first and then passes the same object to
 * the base, which adds the three scores.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/host/json.hpp"

/// What the ranking service is sent and what it answers.
namespace nw::inline Vyr {

/// One slot for each kind of score. A request addresses one and carries -1 in the others.
struct ScoreSlots {
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;

    void members(JsonMembers& json) { json("score1", score1)("score2", score2)("score3", score3); }
};

// The ranking calls fill this record by position, with `{}` for the ScoreSlots base and then the
// strings in declaration order. The fields are all strings, so swapping two of them here would
// still compile and send values under the wrong keys. In the JSON the scores stand between nation
// and getrank.
struct SendMyScoreJson : ScoreSlots {
    std::string package;
    std::string uid;
    std::string nickname;
    std::string nation;
    std::string getrank;

    void members(JsonMembers& json) {
        ScoreSlots::members(json("package", package)("uid", uid)("nickname", nickname)("nation", nation));
        json("getrank", getrank);
    }
};

struct SendRankingListJson : ScoreSlots {
    std::string package;

    void members(JsonMembers& json) { ScoreSlots::members(json("package", package)); }
};

struct SendMyRankingJson : ScoreSlots {
    std::string package;
    std::string uid;

    void members(JsonMembers& json) { ScoreSlots::members(json("package", package)("uid", uid)); }
};

struct RANKINGLIST : ScoreSlots {
    std::string nickname;
    std::string nation;

    void members(JsonMembers& json) { ScoreSlots::members(json("nickname", nickname)("nation", nation)); }
};

struct RankingListWithMeJson {
    std::string myranking;
    std::vector<RANKINGLIST> ranklist;

    void members(JsonMembers& json) { json("myranking", myranking)("ranklist", ranklist); }
};

struct RankingListJson {
    std::vector<RANKINGLIST> ranklist;

    void members(JsonMembers& json) { json("ranklist", ranklist); }
};

struct MyRankingJson {
    std::string myranking;

    void members(JsonMembers& json) { json("myranking", myranking); }
};

}  // namespace nw::inline Vyr
