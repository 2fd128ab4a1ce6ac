#pragma once
// Whole-file reads and crash-safe whole-file writes for the game's own files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace persistence {

// Writes `contents` to a temporary file beside `path`, flushes it to the disk and renames it over `path`,
// so that a failure at any point leaves the old file as it was. Returns an error text, empty on success.
std::string ReplaceFile(const std::filesystem::path& path, const std::string& contents);

// The temporary file ReplaceFile writes for `path` in this process: "NAME.PID.tmp" beside it. The process
// id keeps two running copies of the game from writing into the same temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// A file name as TemporaryPathFor makes them, read back: the name of the file it was to replace and the
// id of the process that wrote it.
struct TemporaryName {
  std::string_view of;
  int writer = 0;
};
// The parts of `name` ("NAME.PID.tmp", the id as ReplaceFile prints it: digits, no leading zero); nothing
// for any other name.
std::optional<TemporaryName> ReadTemporaryName(std::string_view name);

// Reads the whole file into `contents`; a file larger than `maxBytes` is refused rather than read into
// memory. Returns an error text, empty on success.
std::string ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes);

}  // namespace persistence
