#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nw {

/// Runs SQL on a settings file as another program would, to make what the game itself never writes. Returns the rows
/// that it gives, each as its columns joined by '|'. Throws when SQLite refuses it.
std::vector<std::string> run_sql(const std::filesystem::path& file, const std::string& sql);

}  // namespace nw
