/*
 * Runs a TLS server on a listener thread and answers from a table of replies that tests fill by
 * path. Each request is written down and looked up under one mutex, and one that is to stall waits
 * on a condition variable, which lets go of that mutex. A watchdog thread sleeps until the
 * lifetime is over or the destructor sets `closing`, then wakes every waiter and stops the server.
 * Both endings therefore take the same way out.
 */
#include "support/https_server.hpp"

#include <condition_variable>
#include <csignal>
#include <thread>
#include <utility>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace nw {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Counted both ways from the making of the certificate, so it is already valid at the first
// handshake and stays so for an hour. A server that lives longer outlasts its certificate.
constexpr long kValidSeconds = 3600;
// A stalled request keeps its pool thread, so this is also how many can stall before new
// connections have to queue.
constexpr std::size_t kConnections = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate self_signed(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(x509), kValidSeconds);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // The issuer is the subject itself, so the name must be complete before it is copied here.
    X509_set_issuer_name(x509, name);
    // Clients that connect to an address look for it among the alternative names, as an IP entry.
    // It has to be the address in `kLoopback`.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, address, -1);
    X509_EXTENSION_free(address);
    // Signed last, because the signature covers every field and extension set above.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

}  // namespace

#if defined(__SANITIZE_THREAD__)
/// The server library is the system's build, which the thread checker cannot see into: the hand-over of a connection
/// between its threads looks like a race to it, once several connections are open at once.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
#endif

// The first three members depend on their order: the certificate is signed with the key, and the
// server is built from both.
struct HttpsServer::State {
    // Runs on the pool's threads, several at once. A request is recorded before its reply is
    // chosen, so unknown paths and stalled requests are in the list too.
    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock hold(lock);
        requests.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                            request.get_header_value("Accept"), request.body});
        // A copy, since `serve` may replace the entry while this request stalls. Asking `contains`
        // first keeps `[]` from adding an empty reply with status 200 for an unknown path.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{"no such object", 404};
        if (reply.manner == Manner::Stall) {
            ++stalling;
            changed.notify_all();
            // The mutex is free during the wait, so other requests and the test go on. Only
            // closing ends it, and the request then gets its reply like any other.
            changed.wait(hold, [this] { return closing; });
            --stalling;
        }
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.manner != Manner::HangUpHalfway) {
            response.body = reply.body;
            return;
        }
        // Called after `handle` has returned, so it holds the reply by value. For a body of 1000
        // bytes the header promises 1000, 500 are written, and returning false makes the library
        // drop the connection.
        const auto write_half = [reply](std::size_t /*offset*/, std::size_t size, httplib::DataSink& sink) {
            sink.write(reply.body.data(), size / 2);
            return false;
        };
        response.set_content_provider(reply.body.size(), "application/octet-stream", write_half);
    }

    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate = self_signed(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::thread listener;
    std::thread watchdog;

    // Guards the four members after `changed`. The port needs no guard, as it is set before the
    // listener starts.
    std::mutex lock;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    int stalling = 0;
    bool closing = false;
};

HttpsServer::HttpsServer(const std::filesystem::path& certificate_file, std::chrono::seconds lifetime) {
    // HTTP clients in this process that heed the variable then reach the server directly, even
    // where a proxy is set.
    setenv("no_proxy", kLoopback, 1);
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    state_ = std::make_unique<State>();

    BIO* file = BIO_new_file(certificate_file.c_str(), "w");
    PEM_write_bio_X509(file, state_->certificate.get());
    BIO_free(file);

    httplib::SSLServer& server = state_->server;
    const auto handler = [this](const auto& request, auto& response) { state_->handle(request, response); };
    server.Get(".*", handler).Post(".*", handler).set_tcp_nodelay(true);
    // Room for many stalled requests at once, and for more besides.
    server.new_task_queue = [] { return new httplib::ThreadPool(kConnections); };
    state_->port = server.bind_to_any_port(kLoopback);
    // No thread runs yet, so throwing here destroys the state without a thread left to join.
    if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    // Started only once the server runs, because stopping it earlier would have no effect. It uses
    // a bare pointer to the state, which holds because the destructor joins it first.
    state_->watchdog = std::thread([state = state_.get(), end = std::chrono::steady_clock::now() + lifetime] {
        std::unique_lock hold(state->lock);
        state->changed.wait_until(hold, end, [state] { return state->closing; });
        state->closing = true;
        // Woken handlers need the mutex to leave their wait, and the listener cannot end before
        // they do.
        hold.unlock();
        state->changed.notify_all();
        state->server.stop();
    });
}

HttpsServer::~HttpsServer() {
    {
        const std::scoped_lock hold(state_->lock);
        state_->closing = true;
    }
    state_->changed.notify_all();
    // The watchdog comes first, as it is what stops the server and so lets the listener return.
    // After the lifetime is over both have finished, and the joins return soon.
    state_->watchdog.join();
    state_->listener.join();
}

std::string HttpsServer::host() const { return std::string(kLoopback) + ":" + std::to_string(state_->port); }

void HttpsServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock hold(state_->lock);
    state_->replies[path] = std::move(reply);
}

std::vector<HttpsServer::Request> HttpsServer::take_requests() {
    const std::scoped_lock hold(state_->lock);
    return std::exchange(state_->requests, {});
}

void HttpsServer::wait_until_stalling(int requests) {
    std::unique_lock hold(state_->lock);
    // Closing ends this wait too, so it can return with fewer requests stalling than were asked
    // for.
    state_->changed.wait(hold, [&] { return state_->stalling >= requests || state_->closing; });
}

int HttpsServer::stalling() const {
    const std::scoped_lock hold(state_->lock);
    return state_->stalling;
}

}  // namespace nw
