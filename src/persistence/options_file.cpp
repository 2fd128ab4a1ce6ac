#include "persistence/options_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "persistence/file_io.h"

namespace persistence {

namespace {

constexpr std::size_t kMaxBytes = 64 * 1024;  // a few dozen short lines; anything much longer is not ours
constexpr std::string_view kKeyPrefix = "key.";

struct Problem {
  int line = 0;  // 0: the file as a whole
  std::string reason;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// At most kMostQuoted characters of `text`, and an ellipsis when there were more: a long line quoted whole
// would push the reason out of the message box.
constexpr std::size_t kMostQuoted = 60;

std::string Clipped(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > kMostQuoted) return std::string(text.substr(0, i)) + "\u2026";
  }
  return std::string(text);
}

// The value of a line: what follows "=", without a comment. A "#" after a space or a tab starts one; a
// "#" at the start of the value is the value itself (the key of that name).
std::string_view ValueOf(std::string_view afterEquals) {
  std::string_view value = Trim(afterEquals);
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == '#' && (value[i - 1] == ' ' || value[i - 1] == '\t')) return Trim(value.substr(0, i));
  return value;
}

// The line of the first byte that is not UTF-8 text (control characters other than tab, carriage return
// and line feed included), or 0 when the whole text is.
int FirstLineNotText(std::string_view text) {
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') ++line;
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f) return line;
      ++i;
      continue;
    }
    const int length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (length == 0 || (length == 3 && c > 0xEF) || i + length > text.size()) return line;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return line;
    i += static_cast<std::size_t>(length);
  }
  return 0;
}

struct Setting {
  int line;
  std::string name;
  std::string value;
};

// The file's "name = value" lines; a line of another shape is a problem.
std::vector<Setting> Settings(std::string_view text, std::vector<Problem>& problems) {
  std::vector<Setting> settings;
  int line = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view raw = Trim(text.substr(start, end - start));
    start = end + 1;
    ++line;
    if (raw.empty() || raw.front() == '#') continue;
    const std::size_t equals = raw.find('=');
    if (equals == std::string_view::npos) {
      // Put together piece by piece: gcc 12 takes the one-expression form for an overlapping copy.
      std::string reason = Clipped(raw);
      reason += " is not a line of the form name = value";
      problems.push_back({line, std::move(reason)});
      continue;
    }
    settings.push_back(
        {line, Lower(Trim(raw.substr(0, equals))), std::string(ValueOf(raw.substr(equals + 1)))});
  }
  return settings;
}

std::optional<int> Whole(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<bool> OnOff(std::string_view text) {
  const std::string v = Lower(text);
  if (v == "on") return true;
  if (v == "off") return false;
  return std::nullopt;
}

// "system", or a language's code as gettext names its catalogues: two or three letters, then maybe a
// country ("pt_BR") and a variant ("sr@latin").
bool IsLanguageValue(std::string_view v) {
  if (Lower(v) == core::kSystemLanguage) return true;
  auto letters = [&v](std::size_t& i, std::size_t least, std::size_t most, bool upper) {
    std::size_t n = 0;
    while (i < v.size() && n < most &&
           (upper ? (v[i] >= 'A' && v[i] <= 'Z') : (v[i] >= 'a' && v[i] <= 'z'))) {
      ++i;
      ++n;
    }
    return n >= least;
  };
  std::size_t i = 0;
  if (!letters(i, 2, 3, false)) return false;
  if (i < v.size() && v[i] == '_' && !letters(++i, 2, 2, true)) return false;
  if (i < v.size() && v[i] == '@' && !letters(++i, 1, 16, false)) return false;
  return i == v.size();
}

// Reads one option's value; returns the reason it cannot, empty when it did.
std::string ReadValue(const Setting& s, core::Options& o) {
  const std::string& v = s.value;
  if (s.name == "display") {
    const std::string lower = Lower(v);
    if (lower != "full-screen" && lower != "window") return "is neither full-screen nor window";
    o.display.fullScreen = lower == "full-screen";
    return {};
  }
  if (s.name == "window-scale") {
    const std::optional<int> n = Whole(v);
    if (Lower(v) == "fit") {
      o.display.scale = core::kFitScale;
    } else if (n && *n >= 1 && *n <= core::kMostOptionScale) {
      o.display.scale = *n;
    } else {
      return "is not 1 to " + std::to_string(core::kMostOptionScale) + " or fit";
    }
    return {};
  }
  if (s.name == "music-volume" || s.name == "effects-volume") {
    const std::optional<int> n = Whole(v);
    if (!n || *n < 0 || *n > 100 || *n % core::kVolumeStep != 0) return "is not 0 to 100 in steps of 10";
    (s.name == "music-volume" ? o.musicVolume : o.effectsVolume) = *n;
    return {};
  }
  if (s.name == "language") {
    if (!IsLanguageValue(v)) return "is not system, en or a language's code such as de or pt_BR";
    o.language = Lower(v) == core::kSystemLanguage ? core::kSystemLanguage : v;
    return {};
  }
  bool core::Options::*flag = s.name == "edge-scrolling"       ? &core::Options::edgeScrolling
                              : s.name == "pause-when-away"    ? &core::Options::pauseWhenAway
                              : s.name == "pause-behind-menus" ? &core::Options::pauseBehindMenus
                              : s.name == "autosave"           ? &core::Options::autosave
                                                               : nullptr;
  if (flag == nullptr) return "is not an option of this game";
  const std::optional<bool> on = OnOff(v);
  if (!on) return "is neither on nor off";
  o.*flag = *on;
  return {};
}

std::optional<core::KeyAction> ActionNamed(std::string_view name) {
  for (std::size_t i = 0; i < core::kKeyActionCount; ++i)
    if (name == core::Info(core::KeyActionAt(i)).name) return core::KeyActionAt(i);
  return std::nullopt;
}

std::string Quoted(const Setting& s) {
  return Clipped(s.value.empty() ? s.name + " =" : s.name + " = " + s.value);
}

// The keys the file asks for, each taken unless it is no key, a key the window keeps, or one another
// action has too; a key that cannot be taken leaves its action on its default key.
void ReadKeys(const std::vector<Setting>& asked, const KeyNameCheck& keyName, core::KeyBindings& keys,
              std::vector<Problem>& problems) {
  std::array<int, core::kKeyActionCount> lineOf{};  // the line a key came from; 0: the default
  std::array<std::string, core::kKeyActionCount> wanted;
  for (const Setting& s : asked) {
    const std::optional<core::KeyAction> action =
        ActionNamed(std::string_view(s.name).substr(kKeyPrefix.size()));
    if (!action) {
      problems.push_back({s.line, Quoted(s) + " is not a key of this game"});
      continue;
    }
    const auto i = static_cast<std::size_t>(*action);
    const std::string name = keyName ? keyName(s.value) : s.value;
    const std::string stays = std::string("; ") + core::Info(*action).defaultKey + " stays";
    if (s.value.empty() || name.empty()) {
      problems.push_back({s.line, Quoted(s) + " is not the name of a key" + stays});
    } else if (core::IsReservedKey(name)) {
      problems.push_back({s.line, Quoted(s) + " is a key the window keeps for itself" + stays});
    } else {
      lineOf[i] = s.line;
      wanted[i] = s.value;
      keys.keys[i] = name;
    }
  }
  // Taking a clashing key back to its default can make a new clash with another key of the file, so
  // until none is left; the defaults never clash among themselves.
  for (bool clashed = true; clashed;) {
    clashed = false;
    std::vector<std::size_t> back;
    for (std::size_t i = 0; i < core::kKeyActionCount; ++i) {
      if (lineOf[i] == 0 || !core::KeyTakenByOther(keys, core::KeyActionAt(i), keys.keys[i])) continue;
      std::string other;
      for (std::size_t j = 0; j < core::kKeyActionCount && other.empty(); ++j)
        for (const std::string& k : core::KeysOf(keys, core::KeyActionAt(j)))
          if (j != i && core::SameKey(k, keys.keys[i]))
            other = std::string(kKeyPrefix) + core::Info(core::KeyActionAt(j)).name;
      const core::KeyActionInfo& info = core::Info(core::KeyActionAt(i));
      problems.push_back({lineOf[i], Clipped(std::string(kKeyPrefix) + info.name + " = " + wanted[i]) +
                                         " is taken by " + other + "; " + info.defaultKey + " stays"});
      back.push_back(i);
    }
    for (std::size_t i : back) {
      keys.keys[i] = core::Info(core::KeyActionAt(i)).defaultKey;
      lineOf[i] = 0;
      clashed = true;
    }
  }
}

std::string Message(const std::string& fileName, std::vector<Problem> problems, bool wholeFile) {
  std::ranges::stable_sort(problems, {}, &Problem::line);
  const Problem& first = problems.front();
  std::string text = "The options file " + fileName;
  if (first.line > 0) text += ", line " + std::to_string(first.line);
  text += ": " + first.reason;
  if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more)";
  text += wholeFile ? ". Every option has its default." : ". The defaults stand in for what cannot be read.";
  return text + " The file stays as it is until you change an option.";
}

// An editor's UTF-8 byte-order mark at the start of the file is no part of its first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The settings with each name once, at its last line: a name set again is a problem of the later line,
// whose value counts (the version line's too).
std::vector<Setting> LastOfEachName(std::vector<Setting> settings, std::vector<Problem>& problems) {
  std::vector<Setting> last;
  for (Setting& s : settings) {
    const auto earlier = std::ranges::find(last, s.name, &Setting::name);
    if (earlier == last.end()) {
      last.push_back(std::move(s));
      continue;
    }
    problems.push_back({s.line, Clipped(s.name) + " is set again (before on line " +
                                    std::to_string(earlier->line) + "); this line counts"});
    *earlier = std::move(s);
  }
  return last;
}

// The whole reading: every setting, or the defaults with the one problem that spoils the whole file.
OptionsReading Read(std::string_view text, const std::string& fileName, core::Options& options,
                    const KeyNameCheck& keyName) {
  options = core::Options{};
  std::vector<Problem> problems;
  auto whole = [&](int line, std::string reason) {
    options = core::Options{};
    return OptionsReading{OptionsState::damaged, Message(fileName, {{line, std::move(reason)}}, true)};
  };
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (const int line = FirstLineNotText(text); line != 0) return whole(line, "this is not text");
  std::vector<Setting> settings = LastOfEachName(Settings(text, problems), problems);
  const auto version = std::ranges::find(settings, std::string("version"), &Setting::name);
  if (version == settings.end()) return whole(0, "there is no version line");
  if (Whole(version->value) != kOptionsVersion)
    return whole(version->line, "version " + Clipped(version->value) + " is not one this game knows");
  std::vector<Setting> keys;
  for (const Setting& s : settings) {
    if (&s == &*version) continue;
    if (s.name.starts_with(kKeyPrefix)) {
      keys.push_back(s);
      continue;
    }
    if (const std::string why = ReadValue(s, options); !why.empty())
      problems.push_back({s.line, Quoted(s) + " " + why});
  }
  ReadKeys(keys, keyName, options.keys, problems);
  if (problems.empty()) return {OptionsState::read, {}};
  return {OptionsState::damaged, Message(fileName, std::move(problems), false)};
}

// The file a write replaces: the options file, or the file it links to when it is a link to one (a
// dotfile manager's link stays a link, and its target takes the new options).
std::filesystem::path PathToReplace(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  return !ec && std::filesystem::is_regular_file(target, ec) ? target : path;
}

const char* OnOffText(bool on) {
  return on ? "on" : "off";
}

}  // namespace

OptionsReading ReadOptionsText(std::string_view text, const std::string& fileName, core::Options& options,
                               const KeyNameCheck& keyName) {
  return Read(text, fileName, options, keyName);
}

OptionsReading ReadOptionsFile(const std::filesystem::path& folder, core::Options& options,
                               const KeyNameCheck& keyName) {
  options = core::Options{};
  const std::filesystem::path path = folder / kOptionsFileName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return {OptionsState::missing, {}};
  std::string text;
  if (const std::string error = ReadWholeFile(path, text, kMaxBytes); !error.empty())
    return {OptionsState::damaged, Message(path.string(), {{0, error}}, true)};
  return Read(text, path.string(), options, keyName);
}

std::string OptionsText(const core::Options& o) {
  std::string t =
      "# The options of Varnholt, written by the game whenever one of them changes in its OPTIONS panel.\n"
      "# Keys are SDL key names (F1 in a game lists the keys in force).\n";
  auto line = [&t](std::string_view name, const std::string& value) {
    t.append(name).append(" = ").append(value).append("\n");
  };
  line("version", std::to_string(kOptionsVersion));
  line("display", o.display.fullScreen ? "full-screen" : "window");
  line("window-scale", o.display.scale == core::kFitScale ? "fit" : std::to_string(o.display.scale));
  line("music-volume", std::to_string(o.musicVolume));
  line("effects-volume", std::to_string(o.effectsVolume));
  line("edge-scrolling", OnOffText(o.edgeScrolling));
  line("pause-when-away", OnOffText(o.pauseWhenAway));
  line("pause-behind-menus", OnOffText(o.pauseBehindMenus));
  line("autosave", OnOffText(o.autosave));
  // Written once chosen: a file of a player who never chose one stays as it was.
  if (o.language != core::kSystemLanguage) line("language", o.language);
  for (std::size_t i = 0; i < core::kKeyActionCount; ++i)
    line(std::string(kKeyPrefix) + core::Info(core::KeyActionAt(i)).name, o.keys.keys[i]);
  return t;
}

FileResult WriteOptionsFile(const core::Options& options, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return {"cannot make the folder '" + folder.string() + "': " + ec.message()};
  return {ReplaceFile(PathToReplace(folder / kOptionsFileName), OptionsText(options))};
}

}  // namespace persistence
