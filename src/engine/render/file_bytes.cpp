/*
 * Reads a whole file in one go into a buffer sized beforehand.
 */
#include "engine/render/file_bytes.hpp"

#include <fstream>
#include <stdexcept>

namespace nw {

std::vector<std::uint8_t> read_file_bytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::vector<std::uint8_t> bytes(error ? 0 : size);
    std::ifstream stream(file, std::ios::binary);
    // A file that has shrunk since it was measured gives a short read, which throws too. An empty
    // file gives an empty vector.
    if (error || !stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    return bytes;
}

}  // namespace nw
