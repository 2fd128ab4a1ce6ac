#include "persistence/autosave_files.h"

#include <optional>
#include <string>
#include <system_error>

namespace persistence {

namespace {

// ReplaceFile's texts name the step and the file, then the system's reason after the last ": ".
std::string Reason(const std::string& error) {
  const std::size_t at = error.rfind(": ");
  return at == std::string::npos ? error : error.substr(at + 2);
}

}  // namespace

std::filesystem::path AutosavePath(const std::filesystem::path& folder, int slot) {
  return folder / ("autosave" + std::to_string(slot) + ".sav");
}

std::filesystem::path NextAutosavePath(const std::filesystem::path& folder) {
  int oldest = 1;
  std::optional<std::filesystem::file_time_type> oldestTime;
  for (int slot = 1; slot <= kAutosaveSlots; ++slot) {
    std::error_code error;
    // Whatever stands under the name counts, a folder too: the write then fails and says why, rather
    // than replacing a newer autosave.
    const auto time = std::filesystem::last_write_time(AutosavePath(folder, slot), error);
    if (error) return AutosavePath(folder, slot);
    if (!oldestTime || time < *oldestTime) {
      oldest = slot;
      oldestTime = time;
    }
  }
  return AutosavePath(folder, oldest);
}

FileResult WriteAutosave(const core::GameState& state, const core::Session& session,
                         const std::filesystem::path& folder) {
  FileResult written = WriteGameFile(state, session, NextAutosavePath(folder));
  if (!written.ok()) written.error = Reason(written.error);
  return written;
}

}  // namespace persistence
