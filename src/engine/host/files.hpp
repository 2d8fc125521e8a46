#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files outside the assets. Any thread may call these; they throw a `Fault` that names the file and the cause.
namespace nw {

/// Only a regular file is read: a folder, pipe or device in its place is refused at once.
std::string read_file(const std::filesystem::path& file);

/// How the drafts of `replace_file` end.
inline constexpr std::string_view kDraftEnding = ".tmp";

/// Writes a draft beside the file and renames it, so that no failure leaves half of it. A process killed in between
/// leaves the draft behind (see `is_draft`). Refuses to take the place of anything but a regular file.
void replace_file(const std::filesystem::path& file, std::string_view content);

/// Whether the file is a draft that `replace_file` would write for some file beside it.
bool is_draft(const std::filesystem::path& file);

}  // namespace nw
