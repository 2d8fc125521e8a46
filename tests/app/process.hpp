#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace nw {

/// Asks again and again until the condition holds. Throws, naming what it waited for, when that takes longer than
/// even a slow and busy machine needs.
void wait_for(const std::string& what, const std::function<bool()>& condition);

/// Empty when there is no such file.
std::string contents_of(const std::filesystem::path& file);

/// Another program. It does not outlive this object, nor this process.
class Process {
public:
    /// What it prints goes to `output`.
    Process(std::vector<std::string> command, const std::filesystem::path& output);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void send(int signal) const;
    bool running();
    /// Waits for its end. Death by a signal is 128 and the signal's number, as in a shell.
    int exit_code();

private:
    std::string name_;
    pid_t id_;
    std::optional<int> exit_code_;
};

}  // namespace nw
