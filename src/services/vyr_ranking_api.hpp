#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "platform/http.hpp"
#include "services/ranking_records.hpp"

namespace nw::inline Vyr {

/// How the ranking service is spoken to: JSON over HTTPS, with everything but the exchange on the main thread.
class VyrRankingApi {
public:
    /// Gets either the answer or an error text, never both. A 200 answer that is not the record gets neither.
    template <class Answer>
    using Callback = std::function<void(const std::optional<Answer>& answer, const std::string& error)>;

    static std::string HOST();
    static constexpr const char* CONTENT_TYPE_JSON = "application/json";
    static constexpr const char* SENDMYSCORE = "sendmyscore";
    static constexpr const char* GETRANKINGLIST = "getrankinglist";
    static constexpr const char* GETMYRANKING = "getmyranking";

    /// The request records last built. Answers go to their callbacks and are not kept here.
    static inline SendMyScoreJson sendmyscore;
    static inline SendRankingListJson sendrankinglist;
    static inline SendMyRankingJson sendmyranking;
    static inline RankingListWithMeJson rankinglistwithme;
    static inline RankingListJson rankinglist;
    static inline MyRankingJson myranking;

    VyrRankingApi() = delete;

protected:
    using Completion = std::function<void(const platform::HttpResponse&)>;

    /// The body is fixed at once, before the routine runs.
    template <class Record>
    static Routine Post(const std::string& url, const Record& record, Completion completion) {
        return Request(url, "POST", to_json(record), std::move(completion));
    }
    static Routine Get(const std::string& url, Completion completion) {
        return Request(url, "GET", {}, std::move(completion));
    }
    /// Any method but those two ends at once, without the completion.
    static Routine Request(std::string url, std::string method, std::string data, Completion completion);

    /// Nothing, with the failure logged, when the body is not that record.
    template <class Answer>
    static std::optional<Answer> requestResponse(const platform::HttpResponse& response) {
        try {
            return from_json<Answer>(response.body);
        } catch (const std::exception& failure) {
            log::info("{}", log::outside(failure.what()));
            return std::nullopt;
        }
    }
    static std::string requestError(const platform::HttpResponse& response);

    template <class Answer>
    static Callback<Answer> wrapCallback(Callback<Answer> callback) {
        if (callback) return callback;
        return [](const std::optional<Answer>&, const std::string&) {};
    }

    template <class Answer>
    static Completion answering(Callback<Answer> callback) {
        return [callback = std::move(callback)](const platform::HttpResponse& response) {
            if (response.ok()) {
                callback(requestResponse<Answer>(response), "");
            } else {
                callback(std::nullopt, requestError(response));
            }
        };
    }
};

}  // namespace nw::inline Vyr
