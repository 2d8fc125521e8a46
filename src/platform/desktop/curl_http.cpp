/*
 * Sends one blocking HTTPS request with libcurl and turns its outcome into an HttpResponse. send()
 * sets up an easy handle, perform() drives it in short waits so that a cancellation is noticed,
 * and CappedBody collects the answer up to the request's limit. A transfer that did not complete
 * sets `network_error`; a status of 300 or more leaves that false and only fills in `error`.
 */
#include "platform/desktop/curl_http.hpp"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace nw::desktop {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

/// The longest that quitting waits for a request to notice.
constexpr int kCancelPollMs = 20;
constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

// The release function is part of the type, so a handle is no larger than a pointer and needs no
// deleter passed in.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;
using Easy = Owned<CURL, curl_easy_cleanup>;
using Multi = Owned<CURLM, curl_multi_cleanup>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

// The target of curl's write callback. `bytes` never grows past `limit`, which keeps the
// subtraction in append() from wrapping round.
struct CappedBody {
    std::size_t limit;
    std::string bytes = {};
    bool overflowed = false;

    static std::size_t append(const char* data, std::size_t /*one*/, std::size_t size, void* target) {
        auto& body = *static_cast<CappedBody*>(target);
        // With a limit of 10 and 8 bytes held, a piece of 3 is refused because only 2 fit.
        // Returning less than `size` makes curl end the transfer.
        body.overflowed = size > body.limit - body.bytes.size();
        if (body.overflowed) return 0;
        body.bytes.append(data, size);
        return size;
    }
};

HttpResponse failure(std::string error) { return {.body = {}, .network_error = true, .error = std::move(error)}; }

/// Left to itself, curl would take the first word of the path for the missing host.
bool lacks_host(std::string_view url) { return url.starts_with("https:///"); }

HeaderList header_list(const HttpRequest& request) {
    curl_slist* list = nullptr;
    // curl copies the text, so the temporary string may go at once.
    for (const auto& [name, value] : request.headers)
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    return HeaderList(list);
}

void secure(CURL* easy, const std::string& ca_file) {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (ca_file.empty()) return;
    curl_easy_setopt(easy, CURLOPT_CAINFO, ca_file.c_str());
    // Clearing the default directory leaves the given file as the one source of trusted
    // certificates.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

void describe(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method == "GET") return;
    // curl keeps a pointer to the body and does not copy it, so `request` has to outlive the
    // transfer. The explicit size lets a body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
}

/// The multi interface, because the easy one looks up from a silent connection only once a second.
CURLcode perform(CURL* easy, platform::Cancellation cancelled) {
    const Multi multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), easy);
    int running = 1;
    while (!cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kCancelPollMs, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // A cancelled transfer has left no message in the queue, so it is reported as aborted. The
    // result is copied out here because the message does not survive the removal of the handle.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

}  // namespace

// The timeout is rounded up because curl takes 0 ms to mean no limit: 0.0004 s becomes 1 ms.
CurlHttp::CurlHttp(std::chrono::duration<double> timeout, std::string ca_file)
    : timeout_(std::chrono::ceil<std::chrono::milliseconds>(timeout)), ca_file_(std::move(ca_file)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() { curl_global_cleanup(); }

HttpResponse CurlHttp::send(const HttpRequest& request, platform::Cancellation cancelled) const {
    if (lacks_host(request.url)) return failure("no host is configured");
    // The headers and the body are declared before the handle that points to them, so they are
    // destroyed after it.
    const HeaderList headers = header_list(request);
    CappedBody body{request.max_response_size};
    const Easy easy(curl_easy_init());
    if (!easy) return failure("no request can be made");

    secure(easy.get(), ca_file_);
    describe(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a hanging name look-up.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, CappedBody::append);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode code = perform(easy.get(), cancelled);
    // Checked before `code`, which would only say that writing failed.
    if (body.overflowed) return failure(fmt::format("the answer is larger than {} bytes", body.limit));

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // A transfer that broke off keeps the status and the bytes that had already arrived.
    HttpResponse response{static_cast<int>(status), std::move(body.bytes), code != CURLE_OK, {}};
    if (response.network_error) {
        response.error = curl_easy_strerror(code);
    } else if (status >= kFirstErrorStatus) {
        response.error = fmt::format("HTTP {}", status);
    } else if (status >= kFirstRedirectStatus) {
        // Not followed, but where it pointed tells whoever reads the log what the server meant.
        const char* location = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
        response.error = fmt::format("HTTP {}, redirected to {}", status, location ? location : "nowhere");
    }
    return response;
}

}  // namespace nw::desktop
