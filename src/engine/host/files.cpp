#include "engine/host/files.hpp"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/fault.hpp"

namespace nw {
namespace {

/// What stands at a path that is not a regular file.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

/// Closes the descriptor however the read ends.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

}  // namespace

std::string read_file(const std::filesystem::path& file) {
    // Opened without waiting, and read only when it turns out to be a regular file: a pipe put in a file's place would
    // otherwise hold the reader until something writes to it, and a device may never end.
    const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.number < 0) throw Fault(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
    struct stat status {};
    if (fstat(in.number, &status) != 0)
        throw Fault(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        throw Fault(fmt::format("cannot read {}: it is {}", file.string(), kind_of(status.st_mode)));

    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    constexpr std::size_t kChunk = 1 << 16;
    std::array<char, kChunk> buffer{};
    for (;;) {
        const ssize_t got = read(in.number, buffer.data(), buffer.size());
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw Fault(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
        }
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return content;
}

void replace_file(const std::filesystem::path& file, std::string_view content) {
    // Only a file takes the place of a file: a folder, pipe or device there is someone else's, and is left as it is.
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw Fault(fmt::format("cannot write {}: it is {}", file.string(), kind_of(status.st_mode)));

    // Each writer has a draft of its own, so that two of them cannot mix their bytes.
    const std::filesystem::path draft = fmt::format("{}.{:08x}{}", file.string(), std::random_device()(), kDraftEnding);
    std::ofstream out(draft, std::ios::binary);
    out << content;
    out.close();

    std::error_code error;
    if (out) std::filesystem::rename(draft, file, error);
    if (!out || error) {
        std::filesystem::remove(draft, error);
        throw Fault(fmt::format("cannot write {}", file.string()));
    }
}

bool is_draft(const std::filesystem::path& file) {
    // "<name>.<eight hex digits>.tmp", as `replace_file` names them.
    constexpr std::size_t kHexDigits = 8;
    const std::string name = file.filename().string();
    const std::size_t ending = kDraftEnding.size();
    if (name.size() < ending + kHexDigits + 2 || !name.ends_with(kDraftEnding)) return false;
    const std::size_t digits = name.size() - ending - kHexDigits;
    if (name[digits - 1] != '.') return false;
    for (std::size_t i = digits; i < digits + kHexDigits; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

}  // namespace nw
