#include "persistence/stale_temporaries.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

#include "persistence/options_file.h"
#include "persistence/progress_file.h"

namespace persistence {

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";

// A whole number as ReplaceFile prints a process id: digits without a leading zero; 0 for anything else.
pid_t ProcessId(std::string_view digits) {
  if (digits.empty() || digits.front() == '0') return 0;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc{} || end != digits.data() + digits.size() || pid <= 0) return 0;
  return pid;
}

// The id of the process that wrote a temporary file named "NAME.PID.tmp" when `ours` accepts NAME; 0 for
// any other name.
pid_t WriterOf(std::string_view name, bool (*ours)(std::string_view)) {
  if (name.size() <= kTemporaryEnd.size() || !name.ends_with(kTemporaryEnd)) return 0;
  name.remove_suffix(kTemporaryEnd.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return 0;
  const pid_t pid = ProcessId(name.substr(dot + 1));
  return pid != 0 && ours(name.substr(0, dot)) ? pid : 0;
}

bool IsRunning(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool EndsWithSav(std::string_view name) {
  if (name.size() <= 4) return false;
  const std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] | 0x20) == 's' && (end[2] | 0x20) == 'a' && (end[3] | 0x20) == 'v';
}

}  // namespace

bool IsDataFileName(std::string_view name) {
  if (name == kProgressFileName || EndsWithSav(name)) return true;
  constexpr std::string_view kMission = "mission", kDat = ".dat";
  if (!name.starts_with(kMission) || !name.ends_with(kDat)) return false;
  name.remove_prefix(kMission.size());
  name.remove_suffix(kDat.size());
  return ProcessId(name) != 0;  // the mission's number, written as a process id is: no leading zero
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
    const pid_t writer = WriterOf(entries->path().filename().native(), ours);
    if (writer == 0 || entries->symlink_status(ec).type() != std::filesystem::file_type::regular) continue;
    if (writer != self && IsRunning(writer)) continue;  // maybe another copy of the game, saving now
    if (std::filesystem::remove(entries->path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace persistence
