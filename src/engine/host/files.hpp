#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files outside the assets. Any thread may call these; they throw a `Fault` that names the file.
namespace nw {

std::string read_file(const std::filesystem::path& file);

/// Writes beside the file and renames, so that no failure or kill leaves half of it.
void replace_file(const std::filesystem::path& file, std::string_view content);

}  // namespace nw
