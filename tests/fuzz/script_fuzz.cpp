// Headless scripts are written by hand and passed around with bug reports. Whatever the parser accepts
// must be commands the runner can act on: lines in order, pointer positions inside the window, waits that
// are not negative, wheel turns within their bounds. Scripts saved with CR LF line ends must read as the same
// script.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "shell/script.h"

namespace {

// Aborts so that the fuzzer records the input as a crash; the message names the broken expectation
// and the script line it concerns.
void Fault(const char* what, int line) {
  std::fprintf(stderr, "%s (line %d)\n", what, line);
  std::abort();
}

// The text with CR LF ends wherever it had a bare LF.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '\n' that already follows '\r' is left alone, so existing pairs do not become CR CR LF;
    // for example "a\nb\r\n" becomes "a\r\nb\r\n".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
    out.push_back(text[i]);
  }
  return out;
}

// Compares every field, the line number included, so CR LF ends must not shift the line a command
// is tied to.
bool Same(const shell::ScriptCommand& a, const shell::ScriptCommand& b) {
  return a.line == b.line && a.op == b.op && a.ms == b.ms && a.x == b.x && a.y == b.y &&
         a.button == b.button && a.notches == b.notches && a.shift == b.shift && a.text == b.text;
}

void ExpectSameWithCrLf(std::string_view text, bool parsed, const std::vector<shell::ScriptCommand>& commands,
                        const shell::ScriptError& error) {
  std::vector<shell::ScriptCommand> crlfCommands;
  shell::ScriptError crlfError;
  const bool crlfParsed = shell::ParseScript(WithCrLf(text), crlfCommands, crlfError);
  if (crlfParsed != parsed)
    Fault("CR LF ends change whether the script parses", parsed ? crlfError.line : error.line);
  if (!parsed) {
    if (crlfError.line != error.line || crlfError.reason != error.reason)
      Fault("CR LF ends change the error", error.line);
    return;
  }
  if (crlfCommands.size() != commands.size()) Fault("CR LF ends change the number of commands", 0);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (!Same(commands[i], crlfCommands[i])) Fault("CR LF ends change a command", commands[i].line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<shell::ScriptCommand> commands;
  shell::ScriptError error;
  int lines = 0;
  // Counts the script's lines: each '\n' ends one, and a last unterminated piece adds one more, so
  // "a\nb" has 2 lines, "a\n" has 1 and an empty text has 0.
  for (char c : text) lines += c == '\n';
  if (!text.empty() && text.back() != '\n') ++lines;

  const bool parsed = shell::ParseScript(text, commands, error);
  ExpectSameWithCrLf(text, parsed, commands, error);
  if (!parsed) {
    // The error line must fall in 1 to lines; an empty text has no lines, so an error reported on
    // it fails this check.
    if (error.line < 1 || error.line > lines) Fault("an error outside the script", error.line);
    if (error.reason.empty()) Fault("an error without a reason", error.line);
    return 0;
  }
  // Starting at 0 makes the first command's line at least 1; the strict comparison also allows at
  // most one command per line.
  int previous = 0;
  for (const shell::ScriptCommand& c : commands) {
    if (c.line <= previous || c.line > lines) Fault("a command out of line order", c.line);
    previous = c.line;
    switch (c.op) {
      case shell::ScriptOp::Wait:
        if (c.ms < 0) Fault("a negative wait", c.line);
        break;
      case shell::ScriptOp::Move:
      case shell::ScriptOp::Click:
      case shell::ScriptOp::Press:
      case shell::ScriptOp::Release:
        // Bounds are half-open, so x runs from 0 to 799 and y from 0 to 599.
        if (c.x < 0 || c.x >= 800 || c.y < 0 || c.y >= 600) Fault("a pointer outside the window", c.line);
        break;
      case shell::ScriptOp::Wheel:
        // A turn of zero notches is refused as well, so every Wheel command must move the wheel.
        if (c.notches == 0 || c.notches < -shell::kMostWheelNotches || c.notches > shell::kMostWheelNotches)
          Fault("a wheel turn out of range", c.line);
        break;
      case shell::ScriptOp::Type:
      case shell::ScriptOp::Key:
      case shell::ScriptOp::KeyDown:
      case shell::ScriptOp::KeyUp:
      case shell::ScriptOp::Save:
      case shell::ScriptOp::Screenshot:
      case shell::ScriptOp::DumpUi:
        if (c.text.empty()) Fault("a command without its text", c.line);
        break;
      // These commands carry no value to check.
      case shell::ScriptOp::FocusOut:
      case shell::ScriptOp::FocusIn:
      case shell::ScriptOp::Quit:
        break;
    }
  }
  return 0;
}
