#pragma once
// The options file "varnholt.ini": the player's options, one "name = value" line each after a version
// line, with "#" comments, written whole (through a temporary file) whenever an option changes. A
// missing file reads as the defaults. A damaged one gives the defaults for what cannot be read and one
// message naming the file and the line, and is left as it is on disk: only the player's next change
// writes it again.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/options.h"
#include "persistence/game_file.h"

namespace persistence {

inline constexpr const char* kOptionsFileName = "varnholt.ini";
inline constexpr int kOptionsVersion = 1;

enum class OptionsState { read, missing, damaged };

struct OptionsReading {
  OptionsState state = OptionsState::missing;
  std::string message;  // for a damaged file: what the player is told
};

// The window system's own name of a key named `name` in any case ("escape" gives "Escape"), or an empty
// text when it knows no such key. Without one every name counts, as written.
using KeyNameCheck = std::function<std::string(std::string_view name)>;

// Reads the options file of `folder` into `options`, which starts from the defaults. Lines that cannot be
// read leave their option at its default: a value out of range, an unknown option, a line that is not
// "name = value", a key that is not a key's name or is taken by another action (both sides of a clash
// made in the file go back to their defaults). A file that is not text, is too large, or has no version
// line or one this game does not know gives every option its default.
OptionsReading ReadOptionsFile(const std::filesystem::path& folder, core::Options& options,
                               const KeyNameCheck& keyName);

// The same for the file's text; `fileName` goes into the message.
OptionsReading ReadOptionsText(std::string_view text, const std::string& fileName, core::Options& options,
                               const KeyNameCheck& keyName);

// The text WriteOptionsFile writes.
std::string OptionsText(const core::Options& options);

// Writes the whole file into `folder`, creating the folder when it is missing. A failure leaves the old
// file as it was.
FileResult WriteOptionsFile(const core::Options& options, const std::filesystem::path& folder);

}  // namespace persistence
