/*
 * Runs one HTTP exchange as a job while a routine looks once a frame for its end, then passes the
 * response to the completion.
 */
#include "services/vyr_ranking_api.hpp"

#include "engine/core/workers.hpp"
#include "engine/host/host.hpp"

namespace nw::inline Vyr {

std::string VyrRankingApi::HOST() { return "https://" + config().network.ranking_host + "/"; }

// The strings come by value: the routine outlives the call, and a reference could dangle across
// its waits.
Routine VyrRankingApi::Request(std::string url, std::string method, std::string data, Completion completion) {
    platform::HttpRequest request;
    request.url = url;
    request.method = method;
    if (method == "POST") {
        request.body = data;
        request.headers.emplace_back("Content-Type", CONTENT_TYPE_JSON);
        request.headers.emplace_back("Accept", CONTENT_TYPE_JSON);
    } else if (method != "GET") {
        co_return;
    }

    const auto send = [request] { return http().send(request, workers().stopping()); };
    const auto exchange = Job<platform::HttpResponse>::run_waiting(send);
    // Waits before the first look, so the completion comes a frame or more after the job is
    // started.
    do {
        co_await next_frame();
    } while (!exchange.done());
    if (completion) completion(exchange.result());
}

std::string VyrRankingApi::requestError(const platform::HttpResponse& response) {
    return fmt::format("[#error] request status code: {0}, data: ======= response: {1}, error: {2} =======",
                       response.status, response.body, response.error);
}

}  // namespace nw::inline Vyr
