#pragma once
// The clean-up at the start: a write cut short (the program killed, the machine off) leaves the temporary
// file ReplaceFile was writing, "NAME.PID.tmp", beside the file it was to replace. Only those of the
// game's own files are ever removed; a folder the player shares with other programs keeps all of theirs,
// whatever their names.
#include <filesystem>
#include <string_view>

namespace persistence {

// Whether `name` is a file the game writes in its data folder: the progress file "config.dat", a
// mission's continuation "missionN.dat", or a saved game "NAME.sav" (any case of the ending, as the
// load list shows them).
bool IsDataFileName(std::string_view name);

// Whether `name` is the file the game writes in its options folder: the options file.
bool IsOptionsFileName(std::string_view name);

// Removes from `folder` the temporary files of the files `ours` accepts that a write cut short left:
// only regular files named as TemporaryPathFor names them, and only those of processes no longer running
// (a file of this process's id is an older process's, as nothing has been written yet at the start).
// Anything it cannot remove is left where it is. Returns how many it removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder, bool (*ours)(std::string_view name));

}  // namespace persistence
