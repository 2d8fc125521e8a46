#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/analytics.hpp"

namespace nw::desktop {

/// Events as lines of JSON in a file that never leaves the machine. A full file is set aside as "<file>.1", in place
/// of the one before. Events that cannot be written are dropped.
class AnalyticsFile : public platform::Analytics {
public:
    static constexpr std::uintmax_t kDefaultMaxSize = 256 << 10;

    explicit AnalyticsFile(std::filesystem::path file, std::uintmax_t max_size = kDefaultMaxSize)
        : file_(std::move(file)), max_size_(max_size) {}

    void send(const platform::AnalyticsEvent& event) override;

private:
    std::filesystem::path file_;
    std::uintmax_t max_size_;
};

}  // namespace nw::desktop
