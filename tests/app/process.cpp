/*
 * Runs other programs as child processes and polls until something about them holds. The
 * constructor forks, and the child redirects its output to a file before it turns into the
 * command. From then on running() collects the exit code, which send(), exit_code() and the
 * destructor go by.
 */
#include "app/process.hpp"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/patience.hpp"

namespace nw {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = patience(180s);
constexpr auto kPollTime = 10ms;
constexpr auto kTimeToLeave = 5s;
constexpr int kNotFound = 127;
constexpr int kSignalled = 128;

bool holds_within(std::chrono::seconds patience, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollTime);
    }
    return true;
}

[[noreturn]] void become(char* const* arguments, const char* output) {
    // The setting outlasts execvp, so the new program gets SIGTERM when the thread that forked it
    // ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int file = open(output, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    execvp(arguments[0], arguments);
    // Reached when execvp fails. Unlike exit(), _exit() runs none of the exit handlers and flushes
    // none of the buffers copied from the parent.
    _exit(kNotFound);
}

}  // namespace

void wait_for(const std::string& what, const std::function<bool()>& condition) {
    if (!holds_within(kPatience, condition)) throw std::runtime_error("gave up waiting for " + what);
}

std::string contents_of(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) : name_(command.front()) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These point into `command`, which lives until the constructor returns; the forked child has
    // its own copy of both.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + name_);
    if (id_ == 0) become(arguments.data(), output.c_str());
}

Process::~Process() {
    send(SIGTERM);
    if (holds_within(kTimeToLeave, [this] { return !running(); })) return;
    send(SIGKILL);
    waitpid(id_, nullptr, 0);
}

void Process::send(int signal) const {
    // Once the child has been waited for, the system may give its number to another process, so
    // nothing is sent then.
    if (!exit_code_) kill(id_, signal);
}

bool Process::running() {
    // With WNOHANG, waitpid returns 0 while the child lives. An ended child can be waited for just
    // once, so its code is kept: after SIGTERM, 128 + 15 = 143.
    if (int status = 0; !exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return !exit_code_;
}

int Process::exit_code() {
    wait_for("the end of " + name_, [this] { return !running(); });
    return *exit_code_;
}

}  // namespace nw
