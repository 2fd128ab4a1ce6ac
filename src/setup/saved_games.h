#pragma once
// The saved games of the data folder, as the save and load dialogs list them, and the rules for a name
// the player types.
#include <filesystem>
#include <string>
#include <vector>

namespace setup {

// Longest name the save dialog accepts, in characters.
inline constexpr int kMaxSaveNameLength = 64;
// ... and in bytes: with ".sav" and the temporary file's ".PID.tmp" the name must stay within a file
// name's 255 bytes (64 letters of three bytes each fit; 64 four-byte ones, emoji say, do not).
inline constexpr int kMaxSaveNameBytes = 200;

// The "*.sav" files of `folder` (regular files only, the ending in any case), in name order, capitals
// and small letters alike. A folder that is missing or cannot be read lists nothing.
std::vector<std::string> ListSavedGames(const std::filesystem::path& folder);

// Why a typed name cannot be saved under, or empty when it can. A name is a file name only: no folder
// separators, no "..", no control characters, not only spaces, at most kMaxSaveNameLength characters and
// kMaxSaveNameBytes bytes.
std::string SaveNameProblem(const std::string& name);

}  // namespace setup
