/*
 * Reads a textual music command into a MusicRequest and names the recorded file for a tune. Words
 * splits the command on blanks and tabs and keeps a double-quoted part as one word.
 * ReadMusicCommand takes "open" with a path and exactly six words, or play, stop, close, pause or
 * resume with exactly two words. The alias must always be kAlias, and anything else yields a
 * default MusicRequest.
 */
#include "shell/music_command.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace shell {

namespace {

// The only alias accepted, compared case-insensitively.
constexpr std::string_view kAlias = "canyon";

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Splits on blanks; a double-quoted part is one word without its quotes.
std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ' || s[i] == '\t') {
      ++i;
      continue;
    }
    if (s[i] == '"') {
      std::size_t end = s.find('"', i + 1);
      // An unmatched quote empties the whole result, so ReadMusicCommand returns a default
      // request.
      if (end == std::string_view::npos) return {};  // an open quote: not a command we understand
      words.emplace_back(s.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    // A quote inside an unquoted word stays part of it: ab"c is one word.
    std::size_t end = s.find_first_of(" \t", i);
    if (end == std::string_view::npos) end = s.size();
    words.emplace_back(s.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace

MusicRequest ReadMusicCommand(std::string_view command) {
  std::vector<std::string> w = Words(command);
  if (w.empty()) return {};
  std::string verb = Lower(w[0]);
  if (verb == "open") {
    // open "<path>" type sequencer alias canyon
    if (w.size() != 6 || Lower(w[2]) != "type" || Lower(w[3]) != "sequencer" || Lower(w[4]) != "alias" ||
        Lower(w[5]) != kAlias)
      return {};
    const std::string& path = w[1];
    // Folders are dropped at the last slash or backslash: "C:\music\tune.mid" becomes "tune.mid".
    std::size_t slash = path.find_last_of("\\/");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in a separator leaves an empty name and is refused, as are "." and "..".
    if (file.empty() || file == "." || file == "..") return {};
    return {MusicAction::Open, file};
  }
  if (w.size() != 2 || Lower(w[1]) != kAlias) return {};
  if (verb == "play") return {MusicAction::Play, {}};
  if (verb == "stop") return {MusicAction::Stop, {}};
  if (verb == "close") return {MusicAction::Close, {}};
  if (verb == "pause") return {MusicAction::Pause, {}};
  if (verb == "resume") return {MusicAction::Resume, {}};
  return {};
}

std::string RecordedTuneFile(std::string_view tuneFile) {
  // With no dot, substr takes the whole name: "tune" becomes "tune.ogg" and "a.mid" becomes
  // "a.ogg".
  std::size_t dot = tuneFile.find_last_of('.');
  return std::string(tuneFile.substr(0, dot)) + ".ogg";
}

}  // namespace shell
