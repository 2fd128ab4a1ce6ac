#pragma once
// The saved-game file: the player's "*.sav" games and the campaign continuation files "missionN.dat".
// Plain text, one fixed sequence of comma-separated lines with CR LF ends: 11 header lines, then the
// tiles, the monthly history, the unlock flags and the service coverage. No names, no version: the
// reader takes the fields in exactly the order the writer put them.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/session.h"

namespace persistence {

inline constexpr int gameFileLines = 11 + 36 * 36 + 55 * 18 + 10 + 5 * 31 * 31 * 2;  // 11917

struct FileResult {
  std::string error;  // what went wrong, naming the line and field of a damaged file; empty on success
  bool ok() const { return error.empty(); }
};

// Writes the saved fields of the game and the process-wide values the header carries (mode, map size,
// fertility, year, sound setting). Replaces the file only once the new one is complete on disk, so a
// failed write leaves the old file as it was.
FileResult WriteGameFile(const core::GameState& state, const core::Session& session,
                         const std::filesystem::path& path);

// Reads a saved game over the saved fields of `state` and the header's process-wide values of `session`;
// values read twice take the second reading, fields the file does not hold keep theirs. The whole file is
// checked before anything is changed: a missing or short file, a line with the wrong number of fields, a
// field that is not a number, not whole where a whole number belongs or out of its range leaves both
// records untouched and reports which line and field. The caller rebuilds the derived state afterwards.
FileResult ReadGameFile(core::GameState& state, core::Session& session, const std::filesystem::path& path);

// Whether `name` ends in ".sav" in any case, after at least one character: the name of a saved game.
bool HasSaveEnding(std::string_view name);

// The text WriteGameFile puts in the file, and the reading of such a text as ReadGameFile does it.
std::string GameFileText(const core::GameState& state, const core::Session& session);
FileResult ReadGameText(std::string_view text, core::GameState& state, core::Session& session);

}  // namespace persistence
