/*
 * Formats each event as one line of JSON and appends it to a file that is opened and closed again
 * on every call. When a line would take the file past its limit, the file is renamed first.
 */
#include "platform/desktop/analytics_file.hpp"

#include <ctime>
#include <fstream>

#include <fmt/core.h>

#include "engine/host/json.hpp"

namespace nw::desktop {
namespace {

struct AsJson {
    std::string operator()(const std::string& text) const { return json_string(text); }
    std::string operator()(double number) const { return fmt::format("{}", number); }
};

std::string line_for(const platform::AnalyticsEvent& event) {
    std::string line = fmt::format(R"({{"time":{},"event":{})", std::time(nullptr), json_string(event.name));
    if (const auto& parameter = event.parameter) {
        line += fmt::format(R"(,"parameters":{{{}:{}}})", json_string(parameter->name),
                            std::visit(AsJson(), parameter->value));
    }
    return line + "}\n";
}

}  // namespace

void AnalyticsFile::send(const platform::AnalyticsEvent& event) {
    const std::string line = line_for(event);
    if (line.size() > max_size_) return;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // With no file yet, `error` is set and the append creates one. Landing exactly on the limit is
    // allowed: 262,000 bytes plus 144 stays within the default of 262,144.
    if (!error && size + line.size() > max_size_) {
        std::filesystem::rename(file_, file_.string() + ".1", error);
        if (error) return;
    }
    std::ofstream(file_, std::ios::app) << line;
}

}  // namespace nw::desktop
