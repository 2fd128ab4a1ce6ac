// The progress file is small, but players copy it between machines and edit it by hand. A text the
// reader accepts must hold values the campaign can use and read back the same once written; a damaged one
// must leave a fresh start.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/progress_file.h"

namespace {

void Fault(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  core::Session session;
  session.campaignProgress = 7;
  session.puzzleSolved.fill(1);
  const persistence::ProgressReading reading = persistence::ReadProgressText(text, session);

  if (reading.state == persistence::ProgressState::damaged) {
    if (reading.error.empty()) Fault("damaged without a reason", text);
    if (session.campaignProgress != 1 || session.puzzleSolved != decltype(session.puzzleSolved){})
      Fault("a damaged text is not a fresh start", text);
    return 0;
  }
  if (reading.state != persistence::ProgressState::read)
    Fault("a text that is neither read nor damaged", text);
  if (session.campaignProgress < 1 || session.campaignProgress > 11) Fault("progress out of range", text);
  for (std::uint8_t solved : session.puzzleSolved) {
    if (solved > 1) Fault("a puzzle flag that is not 0 or 1", text);
  }

  const std::string written = persistence::ProgressText(session.campaignProgress, session.puzzleSolved);
  core::Session again;
  if (persistence::ReadProgressText(written, again).state != persistence::ProgressState::read)
    Fault("the reader refuses what the writer made of it", written);
  if (again.campaignProgress != session.campaignProgress || again.puzzleSolved != session.puzzleSolved)
    Fault("written and read again, the progress changes", written);
  return 0;
}
