#include "shell/script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "shell/toolkit/drop_down.h"

namespace shell {

namespace {

// A single wait longer than this is surely a typo (about 31 years of game clock).
constexpr std::int64_t kLongestWait = 1'000'000'000'000;

bool ParseInt(std::string_view s, std::int64_t& v) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (true) {
    s = Trim(s);
    if (s.empty()) return words;
    std::size_t end = s.find_first_of(" \t");
    words.push_back(s.substr(0, end));
    if (end == std::string_view::npos) return words;
    s.remove_prefix(end);
  }
}

// The parsers of the commands' arguments: each gets the command's name (for its messages) and the rest of
// the line after the blank that ends the name, fills in `c` and returns an empty string on success, else
// the reason.
using ArgumentParser = std::string (*)(std::string_view name, std::string_view rest, ScriptCommand& c);

std::string ParseWait(std::string_view, std::string_view rest, ScriptCommand& c) {
  const std::vector<std::string_view> args = Words(rest);
  if (args.size() != 1) return "wait takes one number of milliseconds";
  if (!ParseInt(args[0], c.ms) || c.ms < 0 || c.ms > kLongestWait)
    return "wait needs a whole number of milliseconds from 0 to " + std::to_string(kLongestWait) + ", not '" +
           std::string(args[0]) + "'";
  return {};
}

// move X Y; click, press and release X Y and an optional button.
std::string ParsePointer(std::string_view name, std::string_view rest, ScriptCommand& c) {
  const std::vector<std::string_view> args = Words(rest);
  const std::string n(name);
  const std::size_t most = c.op == ScriptOp::Move ? 2 : 3;
  if (args.size() < 2 || args.size() > most)
    return most == 2 ? n + " takes two numbers: X Y" : n + " takes X Y and a button (left, middle, right)";
  std::int64_t x = 0, y = 0;
  if (!ParseInt(args[0], x) || !ParseInt(args[1], y))
    return n + " needs whole numbers, not '" + std::string(args[0]) + " " + std::string(args[1]) + "'";
  if (x < 0 || x >= kLayoutWidth || y < 0 || y >= kLayoutHeight)
    return n + " " + std::to_string(x) + " " + std::to_string(y) + " is outside the 800 x 600 window";
  c.x = static_cast<int>(x);
  c.y = static_cast<int>(y);
  if (args.size() == 3) {
    if (args[2] == "left")
      c.button = MouseButton::Left;
    else if (args[2] == "middle")
      c.button = MouseButton::Middle;
    else if (args[2] == "right")
      c.button = MouseButton::Right;
    else
      return "unknown button '" + std::string(args[2]) + "' (left, middle, right)";
  }
  return {};
}

std::string ParseTypedText(std::string_view, std::string_view rest, ScriptCommand& c) {
  // The text is the rest of the line as written, inner and trailing spaces included.
  if (rest.empty()) return "type needs the text to type";
  c.text = std::string(rest);
  return {};
}

std::string ParseKeyName(std::string_view name, std::string_view rest, ScriptCommand& c) {
  // Some key names have spaces in them ("Left Shift", "Keypad Enter").
  const std::string_view key = Trim(rest);
  if (key.empty()) return std::string(name) + " needs a key name (Return, Escape, F12, Left Shift ...)";
  c.text = std::string(key);
  return {};
}

std::string ParseWheel(std::string_view, std::string_view rest, ScriptCommand& c) {
  const std::vector<std::string_view> args = Words(rest);
  std::int64_t notches = 0;
  if (args.empty() || args.size() > 2 || !ParseInt(args[0], notches) || notches == 0 ||
      notches < -kMostWheelNotches || notches > kMostWheelNotches || (args.size() == 2 && args[1] != "shift"))
    return "wheel takes notches from -100 to 100 but not 0 (away from the player positive), then "
           "'shift' when Shift is held";
  c.notches = static_cast<int>(notches);
  c.shift = args.size() == 2;
  return {};
}

std::string ParsePath(std::string_view name, std::string_view rest, ScriptCommand& c) {
  const std::string_view path = Trim(rest);
  if (path.empty()) return std::string(name) + " needs a file path";
  c.text = std::string(path);
  return {};
}

std::string ParseNoArguments(std::string_view name, std::string_view rest, ScriptCommand&) {
  if (!Words(rest).empty()) return std::string(name) + " takes no arguments";
  return {};
}

struct CommandSpelling {
  std::string_view name;
  ScriptOp op;
  ArgumentParser parse;
};

constexpr CommandSpelling kCommands[] = {
    {"wait", ScriptOp::Wait, ParseWait},
    {"move", ScriptOp::Move, ParsePointer},
    {"click", ScriptOp::Click, ParsePointer},
    {"press", ScriptOp::Press, ParsePointer},
    {"release", ScriptOp::Release, ParsePointer},
    {"type", ScriptOp::Type, ParseTypedText},
    {"key", ScriptOp::Key, ParseKeyName},
    {"key-down", ScriptOp::KeyDown, ParseKeyName},
    {"key-up", ScriptOp::KeyUp, ParseKeyName},
    {"wheel", ScriptOp::Wheel, ParseWheel},
    {"save", ScriptOp::Save, ParsePath},
    {"screenshot", ScriptOp::Screenshot, ParsePath},
    {"dump-ui", ScriptOp::DumpUi, ParsePath},
    {"focus-out", ScriptOp::FocusOut, ParseNoArguments},
    {"focus-in", ScriptOp::FocusIn, ParseNoArguments},
    {"quit", ScriptOp::Quit, ParseNoArguments},
};

// Parses one non-blank, non-comment line. Returns an empty string on success, else the reason.
std::string ParseLine(std::string_view line, ScriptCommand& c) {
  const std::size_t split = line.find_first_of(" \t");
  const std::string_view name = line.substr(0, split);
  const std::string_view rest = split == std::string_view::npos ? std::string_view{} : line.substr(split + 1);
  for (const CommandSpelling& command : kCommands) {
    if (command.name != name) continue;
    c.op = command.op;
    return command.parse(name, rest, c);
  }
  return "unknown command '" + std::string(name) + "'";
}

bool WriteFile(const std::string& path, const std::string& contents, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << contents;
  if (out) out.flush();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::string Hex(Colour c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

}  // namespace

bool ParseScript(std::string_view text, std::vector<ScriptCommand>& out, ScriptError& error) {
  out.clear();
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    // A script saved with CR LF ends reads as the same script: the CR belongs to the line end, not to
    // the last word (a bare "quit" would otherwise be an unknown command).
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Leading blanks are not part of the command; trailing ones matter only to `type`.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (Trim(line).empty() || line.front() == '#') continue;
    ScriptCommand c;
    c.line = number;
    std::string reason = ParseLine(line, c);
    if (!reason.empty()) {
      error = {number, reason};
      return false;
    }
    out.push_back(std::move(c));
  }
  return true;
}

void AdvanceClock(Ui& ui, TimerSet& timers, std::int64_t ms) {
  std::int64_t until = timers.now + ms;
  while (!ui.closeRequested && RunNextDue(timers, until)) {
  }
  // A window that closed keeps the time it closed at: the rest of the wait belongs to the next one.
  if (!ui.closeRequested && until > timers.now) timers.now = until;
}

namespace {

// After a command or a wait in which the open window asked to close: the next window takes its turn.
// Returns false when the program has ended.
bool TakeTurns(ScriptTarget& target) {
  while (target.ui != nullptr && target.ui->closeRequested) {
    if (!target.nextWindow || !target.nextWindow(target)) {
      target.ui = nullptr;
      target.timers = nullptr;
    }
  }
  return target.ui != nullptr;
}

// Hands one input event to the open window, telling the recording first.
void Send(ScriptTarget& target, const InputEvent& event) {
  if (target.onInput) target.onInput(event, target.timers->now);
  Deliver(*target.ui, event);
}

// A wait that the windows share: what is left of it when one window closes runs in the next.
void Wait(ScriptTarget& target, std::int64_t ms) {
  const std::int64_t until = target.timers->now + ms;
  for (;;) {
    // With a look every so often, the clock moves a step at a time, and the window is looked at after each.
    const std::int64_t step =
        target.look ? std::min(kLookEveryMs, until - target.timers->now) : until - target.timers->now;
    AdvanceClock(*target.ui, *target.timers, step);
    if (target.look && !target.ui->closeRequested) target.look();
    if (target.look && !target.ui->closeRequested && target.timers->now < until) continue;
    if (!target.ui->closeRequested || !TakeTurns(target)) return;
    if (target.timers->now >= until) return;
  }
}

}  // namespace

bool PlayInput(const ScriptCommand& c, const Ui& ui, const std::function<void(const InputEvent&)>& send) {
  switch (c.op) {
    case ScriptOp::Move:
      send(PointerEvent(InputKind::Move, c.x, c.y));
      return true;
    case ScriptOp::Click:
    case ScriptOp::Press:
    case ScriptOp::Release: {
      InputEvent e = PointerEvent(c.op == ScriptOp::Release ? InputKind::ButtonUp : InputKind::ButtonDown,
                                  c.x, c.y, c.button);
      send(e);
      e.kind = InputKind::ButtonUp;
      if (c.op == ScriptOp::Click && !ui.closeRequested) send(e);
      return true;
    }
    case ScriptOp::Type:
      send(TextEvent(c.text));
      return true;
    case ScriptOp::Key:
    case ScriptOp::KeyDown:
    case ScriptOp::KeyUp: {
      InputEvent e = KeyEvent(c.op == ScriptOp::KeyUp ? InputKind::KeyUp : InputKind::KeyDown, c.text);
      send(e);
      e.kind = InputKind::KeyUp;
      if (c.op == ScriptOp::Key && !ui.closeRequested) send(e);
      return true;
    }
    case ScriptOp::Wheel:
      send(WheelEvent(c.notches, c.shift));
      return true;
    case ScriptOp::FocusOut:
    case ScriptOp::FocusIn:
      send(FocusEvent(c.op == ScriptOp::FocusIn));
      return true;
    default:
      return false;
  }
}

int RunScript(const std::vector<ScriptCommand>& commands, ScriptTarget& target, std::ostream& errors) {
  for (const ScriptCommand& c : commands) {
    std::string error;
    auto fail = [&](const std::string& reason) {
      errors << "script:" << c.line << ": " << reason << "\n";
      return 1;
    };
    if (c.op == ScriptOp::Quit) return 0;
    if (!TakeTurns(target)) return fail("the game has ended; nothing is left to act on");
    Ui& ui = *target.ui;
    switch (c.op) {
      case ScriptOp::Wait:
        Wait(target, c.ms);
        break;
      case ScriptOp::Move:
      case ScriptOp::Click:
      case ScriptOp::Press:
      case ScriptOp::Release:
      case ScriptOp::Type:
      case ScriptOp::Wheel:
      case ScriptOp::FocusOut:
      case ScriptOp::FocusIn:
        PlayInput(c, ui, [&target](const InputEvent& e) { Send(target, e); });
        break;
      case ScriptOp::Key:
      case ScriptOp::KeyDown:
      case ScriptOp::KeyUp:
        if (target.knownKey && !target.knownKey(c.text)) return fail("unknown key name '" + c.text + "'");
        PlayInput(c, ui, [&target](const InputEvent& e) { Send(target, e); });
        break;
      case ScriptOp::Save:
        if (!target.save) return fail("saved-game writer not available");
        if (!target.save(c.text, error)) return fail(error);
        break;
      case ScriptOp::Screenshot:
        if (!target.screenshot) return fail("screenshots not available");
        if (!target.screenshot(c.text, error)) return fail(error);
        break;
      case ScriptOp::DumpUi:
        if (!WriteFile(c.text, DumpUi(ui), error)) return fail(error);
        break;
      case ScriptOp::Quit:
        break;
    }
    if (target.look && target.ui != nullptr && !target.ui->closeRequested) target.look();
  }
  return 0;
}

std::string ScriptLine(const InputEvent& e) {
  auto at = [&e](const char* name) {
    std::string line = std::string(name) + " " + std::to_string(e.x) + " " + std::to_string(e.y);
    if (e.button == MouseButton::Middle) line += " middle";
    if (e.button == MouseButton::Right) line += " right";
    return line;
  };
  switch (e.kind) {
    case InputKind::Move:
      return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
    case InputKind::ButtonDown:
      return at("press");
    case InputKind::ButtonUp:
      return at("release");
    case InputKind::KeyDown:
      return "key-down " + e.text;
    case InputKind::KeyUp:
      return "key-up " + e.text;
    case InputKind::Text: {
      std::string text;
      for (char ch : e.text)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) text += ch;
      return text.empty() ? std::string() : "type " + text;
    }
    case InputKind::Wheel:
      return "wheel " + std::to_string(e.notches) + (e.shift ? " shift" : "");
    case InputKind::FocusOut:
      return "focus-out";
    case InputKind::FocusIn:
      return "focus-in";
  }
  return {};
}

std::string EscapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

std::string DumpUi(const Ui& ui) {
  std::string out;
  auto line = [&out](const std::string& name, bool shown, int x, int y, int w, int h,
                     std::string_view caption, Colour colour) {
    out += EscapeField(name) + '\t' + (shown ? "1" : "0") + '\t' + std::to_string(x) + '\t' +
           std::to_string(y) + '\t' + std::to_string(w) + '\t' + std::to_string(h) + '\t' +
           EscapeField(caption) + '\t' + Hex(colour) + '\n';
  };
  for (const Widget& w : ui.widgets) {
    const bool shown = IsShown(w);
    const int x = WindowX(w), y = WindowY(w);
    line(w.name, shown, x, y, w.w, w.h, w.caption, w.textColour);
    for (int i = 0; i < static_cast<int>(w.items.size()); ++i) {
      const std::string entry = w.name + "[" + std::to_string(i) + "]";
      const auto& text = w.items[static_cast<std::size_t>(i)];
      if (w.kind == WidgetKind::FileList) {
        // The rows the list draws: as many whole rows as fit inside its edge.
        const int row = i - w.firstVisible;
        const bool inView = row >= 0 && row < VisibleRows(w);
        line(entry, shown && inView, x + 2, y + 2 + row * kListRowHeight, w.w - 4, kListRowHeight, text,
             w.textColour);
      } else if (w.kind == WidgetKind::DropDown && OpenDropDown(ui) == &w) {
        // The open list's rows, the highlighted one in white as it is drawn.
        const Rect row = DropDownRow(w, i);
        line(entry, true, row.x, row.y, row.w, row.h, text,
             i == HighlightedEntry(ui) ? kWhite : w.textColour);
      } else if (w.kind == WidgetKind::DropDown) {
        // Closed, it shows its selected entry in its own place, where a click opens the list.
        line(entry, shown && i == w.selected, x, y, w.w, w.h, text, w.textColour);
      }
    }
  }
  if (ui.messageBox.visible)
    line("(message box)", true, kMessageBoxLeft, kMessageBoxTop, kMessageBoxW, kMessageBoxH,
         ui.messageBox.text, kBlack);
  return out;
}

}  // namespace shell
