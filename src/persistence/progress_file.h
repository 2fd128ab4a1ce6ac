#pragma once
// The progress file "config.dat": how far the player has come in the campaign and which puzzles are
// solved. One CR LF line of eleven comma-separated whole numbers: the campaign progress (1..11), then the
// ten puzzle flags (0 or 1).
#include <filesystem>
#include <string>
#include <string_view>

#include "core/session.h"
#include "persistence/game_file.h"

namespace persistence {

inline constexpr const char* kProgressFileName = "config.dat";

enum class ProgressState { read, missing, damaged };

struct ProgressReading {
  ProgressState state = ProgressState::missing;
  std::string error;  // for a damaged file: its path and what is wrong with it
};

// Reads the campaign progress and the ten puzzle flags from the progress file in `folder` into the
// session. A missing file, and a damaged one (wrong count of items, a non-number, a value out of range),
// reads as a fresh start: progress 1, no puzzle solved. A damaged file is left as it is on disk.
ProgressReading ReadProgress(core::Session& session, const std::filesystem::path& folder);

// The reading of the file's contents as ReadProgress does it: `read`, or `damaged` with what is wrong
// (without a path) and the session set to a fresh start.
ProgressReading ReadProgressText(std::string_view text, core::Session& session);

// Only the campaign progress of the file, as ReadProgress would read it (1 for a missing or damaged file).
int ReadStoredProgress(const std::filesystem::path& folder);

// The line WriteProgress puts in the file.
std::string ProgressText(int campaignProgress, const std::array<std::uint8_t, 10>& puzzleSolved);

// Rewrites the whole file from `campaignProgress` and the puzzle flags, through a temporary file so that
// a failure leaves the old one as it was.
FileResult WriteProgress(int campaignProgress, const std::array<std::uint8_t, 10>& puzzleSolved,
                         const std::filesystem::path& folder);

}  // namespace persistence
