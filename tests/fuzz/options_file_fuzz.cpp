// The options file is the one a player edits by hand most. Whatever the text, the reader gives options in
// their ranges with no two actions on one key, says why when it could not read everything, and what it
// read is written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/options_file.h"

namespace {

void Fault(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool InRange(const core::Options& o) {
  auto volume = [](int v) { return v >= 0 && v <= 100 && v % core::kVolumeStep == 0; };
  const int scale = o.display.scale;
  return volume(o.musicVolume) && volume(o.effectsVolume) &&
         (scale == core::kFitScale || (scale >= 1 && scale <= core::kMostOptionScale));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  core::Options options;
  options.musicVolume = 40;
  const persistence::OptionsReading reading =
      persistence::ReadOptionsText(text, "fuzz.ini", options, nullptr);
  if ((reading.state == persistence::OptionsState::damaged) == reading.message.empty())
    Fault("a message without damage, or damage without a message", text);
  if (reading.state == persistence::OptionsState::missing) Fault("a text read as a missing file", text);
  if (!InRange(options)) Fault("an option out of range", text);
  for (std::size_t i = 0; i < core::kKeyActionCount; ++i) {
    const std::string& key = options.keys.keys[i];
    if (key.empty() || core::KeyTakenByOther(options.keys, core::KeyActionAt(i), key))
      Fault("an action without a key of its own", text);
  }

  const std::string written = persistence::OptionsText(options);
  core::Options again;
  if (persistence::ReadOptionsText(written, "fuzz.ini", again, nullptr).state !=
      persistence::OptionsState::read)
    Fault("the reader refuses what the writer made of it", written);
  if (!(again == options)) Fault("written and read again, the options change", written);
  return 0;
}
