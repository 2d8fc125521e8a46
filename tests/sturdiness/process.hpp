#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace nw {

/// One of the programs that were built beside the tests.
std::filesystem::path built_program(const std::string& name);

/// How many times a random trial is repeated: `tools/soak` asks for the long form.
int repeats(int short_form, int long_form);

/// A program running without a screen, and bound by files' permissions even if the tests run as root.
class Process {
public:
    struct Conditions {
        std::filesystem::path working_folder = "/";
        bool disk_full = false;
    };
    struct Outcome {
        int status;  ///< The exit status, or minus the signal that ended it.
        std::string output;
        double peak_memory_mb = 0;  ///< The most that the program had in memory at once.
    };

    Process(const std::filesystem::path& program, std::vector<std::string> arguments, const Conditions& conditions);
    Process(const std::filesystem::path& program, std::vector<std::string> arguments)
        : Process(program, std::move(arguments), {}) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// False when the program ended first.
    bool run_until(const std::function<bool()>& condition) const;
    Outcome finish();
    /// Sends the signal, and waits for nothing.
    void send(int signal) const;
    Outcome end_with(int signal);

private:
    /// `peak_kb`, when it is known, stands for what the system reports.
    Outcome finish(std::optional<double> peak_kb);

    pid_t id_ = 0;
    int output_ = -1;
};

}  // namespace nw
