/*
 * Reads and writes the one-line progress record. Parse splits the text at commas, checks each of
 * the eleven fields with ParseReal and its range, and fills a Progress. ReadText copies that
 * Progress out only on success, and Read adds the file's existence check and a path prefix for
 * errors. The public readers always pass a Progress to the session through Take, so a missing or
 * damaged file gives the Progress defaults.
 */
#include "persistence/progress_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "persistence/file_io.h"
#include "persistence/number_text.h"

namespace persistence {

namespace {

// The campaign progress plus ten puzzle flags; Parse demands exactly this count.
constexpr std::size_t kItems = 11;
constexpr std::size_t kMaxBytes = 4096;  // one short line; anything much longer is not ours
// Item 1's lowest value and the Progress default, a fresh start; kCampaignFinished is the highest
// value Parse accepts.
constexpr int kFirstMission = 1;
constexpr int kCampaignFinished = 11;

struct Progress {
  int campaignProgress = kFirstMission;
  std::array<std::uint8_t, 10> puzzleSolved{};
};

// Parses the line; returns an error text (empty on success).
std::string Parse(std::string_view text, Progress& out) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  // All trailing line ends were stripped above, so "...\r\n" and even "...\n\n" pass; a line end
  // left inside means a second line.
  if (text.find_first_of("\r\n") != std::string_view::npos) return "more than one line";
  std::vector<std::string_view> fields;
  // Splitting keeps empty fields: "1,,0" gives three fields, and an empty text gives one, reported
  // as "1 items instead of 11".
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (fields.size() != kItems)
    return std::to_string(fields.size()) + " items instead of " + std::to_string(kItems);
  for (std::size_t i = 0; i < kItems; ++i) {
    double v = 0;
    std::string item = "item ";
    item.append(std::to_string(i + 1)).append(": '").append(fields[i]).append("' ");
    if (ParseReal(fields[i], v) != ParseResult::ok) return item + "is not a number";
    // Item 1 takes 1..11 and each flag 0..1; wholeness is checked with trunc below, so "1.0" and
    // "1e0" pass as 1 while "0.5" is out of range.
    const double lo = i == 0 ? kFirstMission : 0, hi = i == 0 ? kCampaignFinished : 1;
    // The range first: a value past any whole type's range must be refused before it is compared as one.
    if (v < lo || v > hi || v != std::trunc(v))
      return item + "is out of range " + std::to_string(static_cast<int>(lo)) + ".." +
             std::to_string(static_cast<int>(hi));
    if (i == 0) {
      out.campaignProgress = static_cast<int>(v);
    } else {
      // Items 2 to 11 go to flags 0 to 9.
      out.puzzleSolved[i - 1] = static_cast<std::uint8_t>(v);
    }
  }
  return {};
}

// Parses into a fresh Progress and copies it out only on success, so a damaged text leaves
// `progress` as the caller had it.
ProgressReading ReadText(std::string_view text, Progress& progress) {
  Progress parsed;
  std::string error = Parse(text, parsed);
  if (!error.empty()) return {ProgressState::damaged, error};
  progress = parsed;
  return {ProgressState::read, {}};
}

ProgressReading Read(const std::filesystem::path& folder, Progress& progress) {
  const std::filesystem::path path = folder / kProgressFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return {ProgressState::missing, {}};
  std::string text;
  // Starts as damaged with the read error; an empty error means the text was read, and ReadText
  // decides the state.
  ProgressReading reading{ProgressState::damaged, ReadWholeFile(path, text, kMaxBytes)};
  if (reading.error.empty()) reading = ReadText(text, progress);
  if (reading.state == ProgressState::damaged)
    reading.error = std::string("'").append(path.string()).append("' ").append(reading.error);
  return reading;
}

void Take(const Progress& progress, core::Session& session) {
  session.campaignProgress = progress.campaignProgress;
  session.puzzleSolved = progress.puzzleSolved;
}

}  // namespace

// Take runs whatever Read returned: after a missing or damaged file `progress` still holds its
// defaults (1, no flag set), and these become the session's.
ProgressReading ReadProgress(core::Session& session, const std::filesystem::path& folder) {
  Progress progress;
  ProgressReading reading = Read(folder, progress);
  Take(progress, session);
  return reading;
}

ProgressReading ReadProgressText(std::string_view text, core::Session& session) {
  Progress progress;
  ProgressReading reading = ReadText(text, progress);
  Take(progress, session);
  return reading;
}

// The reading's state and error are dropped, so a missing or damaged file gives the default 1.
int ReadStoredProgress(const std::filesystem::path& folder) {
  Progress progress;
  Read(folder, progress);
  return progress.campaignProgress;
}

// The values are written as given, with no range check; the CR LF ending is what Parse strips when
// the line is read back.
std::string ProgressText(int campaignProgress, const std::array<std::uint8_t, 10>& puzzleSolved) {
  std::string line;
  AppendWhole(line, campaignProgress);
  for (std::uint8_t solved : puzzleSolved) {
    line += ',';
    AppendWhole(line, solved);
  }
  line += "\r\n";
  return line;
}

FileResult WriteProgress(int campaignProgress, const std::array<std::uint8_t, 10>& puzzleSolved,
                         const std::filesystem::path& folder) {
  return {ReplaceFile(folder / kProgressFileName, ProgressText(campaignProgress, puzzleSolved))};
}

}  // namespace persistence
