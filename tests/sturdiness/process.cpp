#include "sturdiness/process.hpp"

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nw {
namespace {

constexpr int kCannotStart = 127;

/// Between fork and exec, so nothing here may allocate.
[[noreturn]] void become(char* const* arguments, const Process::Conditions& conditions, int output) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);
    if (conditions.disk_full) {
        const rlimit no_room{0, 0};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &no_room);
    }
    if (chdir(conditions.working_folder.c_str()) == 0) execv(arguments[0], arguments);
    _exit(kCannotStart);
}

/// The most that the running program has had in memory since it began, in kilobytes, or nothing once it has ended.
/// Unlike what the system reports after the end, this leaves out what the test had in memory when it forked.
std::optional<double> peak_memory_kb(pid_t id) {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789")));
    }
    return {};
}

}  // namespace

std::filesystem::path built_program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

int repeats(int short_form, int long_form) { return std::getenv("NIGHTWARD_SOAK") ? long_form : short_form; }

Process::Process(const std::filesystem::path& program, std::vector<std::string> arguments,
                 const Conditions& conditions) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) become(pointers.data(), conditions, ends[1]);
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    if (id_ != 0) end_with(SIGKILL);
    close(output_);
}

bool Process::run_until(const std::function<bool()>& condition) const {
    while (!condition()) {
        siginfo_t ending{};
        waitid(P_PID, id_, &ending, WEXITED | WNOHANG | WNOWAIT);
        if (ending.si_pid != 0) return condition();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

Process::Outcome Process::finish() { return finish({}); }

Process::Outcome Process::finish(std::optional<double> peak_kb) {
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; (size = read(output_, buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), size);
    int status = 0;
    rusage usage{};
    wait4(std::exchange(id_, 0), &status, 0, &usage);
    constexpr double kKilobytesPerMegabyte = 1024;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output,
            peak_kb.value_or(static_cast<double>(usage.ru_maxrss)) / kKilobytesPerMegabyte};
}

void Process::send(int signal) const { kill(id_, signal); }

Process::Outcome Process::end_with(int signal) {
    // Ending makes no new peak: the last is the one that the program reached while it ran.
    const std::optional<double> peak_kb = peak_memory_kb(id_);
    kill(id_, signal);
    return finish(peak_kb);
}

}  // namespace nw
