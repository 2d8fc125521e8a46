#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace nw {

/// The whole file. Throws std::runtime_error, naming it, when it cannot be read.
std::vector<std::uint8_t> read_file_bytes(const std::filesystem::path& file);

}  // namespace nw
