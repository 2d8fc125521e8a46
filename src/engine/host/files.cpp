#include "engine/host/files.hpp"

#include <fstream>
#include <iterator>
#include <random>

#include <fmt/core.h>

#include "engine/core/fault.hpp"

namespace nw {

std::string read_file(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ignored)) throw Fault(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(in), {}};
}

void replace_file(const std::filesystem::path& file, std::string_view content) {
    // Each writer has a draft of its own, so that two of them cannot mix their bytes.
    const std::filesystem::path draft = fmt::format("{}.{:08x}.tmp", file.string(), std::random_device()());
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

}  // namespace nw
