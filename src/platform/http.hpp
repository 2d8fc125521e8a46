#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace nw::platform {

/// A flag that another thread raises to make a blocking call give up.
using Cancellation = const std::atomic<bool>&;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::size_t max_response_size = 1 << 20;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    bool network_error = false;  ///< The exchange was not completed, whatever the status says.
    std::string error;           ///< Why not, or which failure the status stands for.

    bool ok() const { return !network_error && status == 200; }
};

class Http {
public:
    virtual ~Http() = default;

    /// Blocks, so it belongs on a worker; several may run at once. Failures are in the response.
    virtual HttpResponse send(const HttpRequest& request, Cancellation cancelled) const = 0;
};

/// Escapes every byte but letters, digits and `-._~`.
inline std::string percent_encoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace nw::platform
