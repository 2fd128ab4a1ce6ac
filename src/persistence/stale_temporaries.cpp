#include "persistence/stale_temporaries.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "persistence/file_io.h"
#include "persistence/game_file.h"
#include "persistence/options_file.h"
#include "persistence/progress_file.h"

namespace persistence {

namespace {

bool IsRunning(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

bool IsDataFileName(std::string_view name) {
  if (name == kProgressFileName || HasSaveEnding(name)) return true;
  constexpr std::string_view kMission = "mission", kDat = ".dat";
  if (!name.starts_with(kMission) || !name.ends_with(kDat)) return false;
  name.remove_prefix(kMission.size());
  name.remove_suffix(kDat.size());
  // The mission's number as the game writes it: digits, no leading zero.
  return !name.empty() && name.front() != '0' &&
         std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsOptionsFileName(std::string_view name) {
  return name == kOptionsFileName;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder, bool (*ours)(std::string_view name)) {
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) return 0;
  int removed = 0;
  const pid_t self = ::getpid();
  for (; entries != std::filesystem::directory_iterator{}; entries.increment(ec)) {
    if (ec) break;
    const std::string name = entries->path().filename().native();  // the parts below point into it
    const std::optional<TemporaryName> temporary = ReadTemporaryName(name);
    if (!temporary || !ours(temporary->of) ||
        entries->symlink_status(ec).type() != std::filesystem::file_type::regular)
      continue;
    // A running process of that id may be another copy of the game, saving now.
    if (temporary->writer != self && IsRunning(temporary->writer)) continue;
    if (std::filesystem::remove(entries->path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace persistence
