#pragma once
// The autosave files of the data folder: "autosave1.sav" .. "autosave3.sav", replaced in turn so that the
// last three saves stay. They are saved games like any other and show in the load list.
#include <filesystem>

#include "core/game_state.h"
#include "core/session.h"
#include "persistence/game_file.h"

namespace persistence {

inline constexpr int kAutosaveSlots = 3;

// "autosaveN.sav" in `folder`, N = 1..kAutosaveSlots.
std::filesystem::path AutosavePath(const std::filesystem::path& folder, int slot);

// The file the next autosave replaces: the first slot with nothing under its name, else the one changed
// longest ago (the oldest modification time; of equal times, the lowest number). Read from the folder
// itself, so the turn goes on across runs of the game.
std::filesystem::path NextAutosavePath(const std::filesystem::path& folder);

// Writes the game to NextAutosavePath(folder) with the saved-game writer. On failure the result's error
// is only the system's reason ("Permission denied", "Is a directory"), short enough for the message bar,
// and every autosave file stays as it was.
FileResult WriteAutosave(const core::GameState& state, const core::Session& session,
                         const std::filesystem::path& folder);

}  // namespace persistence
