#pragma once

#include <optional>
#include <string>
#include <variant>

namespace nw::platform {

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;

        bool operator==(const Parameter&) const = default;
    };

    std::string name;
    std::optional<Parameter> parameter = {};

    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    /// The event that the service itself defines for a sign-in.
    static constexpr const char* kLoginEvent = "login";

    virtual ~Analytics() = default;

    /// Main thread only. It returns at once.
    virtual void send(const AnalyticsEvent& event) = 0;
};

}  // namespace nw::platform
