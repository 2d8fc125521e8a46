#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nw {

/// A real HTTPS server on loopback, with a certificate made for it. It answers 404 until it is told otherwise. It can
/// be as hostile as a server gets: it stalls, hangs up halfway, and sends whatever it is given. Whatever the test does,
/// it stops by itself once its lifetime is over, and every stalled request then ends.
class HttpsServer {
public:
    enum class Manner { Answer, Stall, HangUpHalfway };
    struct Reply {
        std::string body;
        int status = 200;
        Manner manner = Manner::Answer;
        std::string location = {};  ///< Sent as the Location header, when there is one.
    };
    struct Request {
        std::string method, path, content_type, accept, body;
    };

    /// The certificate is written to that file, for whoever wants to trust it.
    explicit HttpsServer(const std::filesystem::path& certificate_file,
                         std::chrono::seconds lifetime = std::chrono::minutes(15));
    ~HttpsServer();

    /// With the port.
    std::string host() const;
    void serve(const std::string& path, Reply reply);
    /// Those since the last call.
    std::vector<Request> take_requests();
    void wait_until_stalling(int requests);
    /// How many requests it holds now.
    int stalling() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace nw
