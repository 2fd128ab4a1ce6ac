// Headless scripts: every command parses, bad lines name their line and reason, and a run drives the
// window and its timers as a player would.
#include "shell/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace shell {
namespace {

TEST(ScriptParse, EveryCommandParses) {
  const char* text =
      "# a comment\n"
      "\n"
      "wait 1500\n"
      "  move 10 20\n"
      "click 799 599\n"
      "type My  town \n"
      "key Return\n"
      "save /tmp/a b.sav\n"
      "screenshot shot.png\r\n"
      "dump-ui ui.txt\n"
      "quit\n";
  std::vector<ScriptCommand> cmds;
  ScriptError error;
  ASSERT_TRUE(ParseScript(text, cmds, error)) << error.line << ": " << error.reason;
  ASSERT_EQ(cmds.size(), 9u);
  EXPECT_EQ(cmds[0].op, ScriptOp::Wait);
  EXPECT_EQ(cmds[0].ms, 1500);
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_EQ(cmds[1].op, ScriptOp::Move);
  EXPECT_EQ(cmds[1].x, 10);
  EXPECT_EQ(cmds[1].y, 20);
  EXPECT_EQ(cmds[2].op, ScriptOp::Click);
  EXPECT_EQ(cmds[2].x, 799);
  EXPECT_EQ(cmds[3].op, ScriptOp::Type);
  EXPECT_EQ(cmds[3].text, "My  town ");  // the rest of the line as written
  EXPECT_EQ(cmds[4].op, ScriptOp::Key);
  EXPECT_EQ(cmds[4].text, "Return");
  EXPECT_EQ(cmds[5].op, ScriptOp::Save);
  // A path argument is the rest of the line, so the space in it needs no quoting.
  EXPECT_EQ(cmds[5].text, "/tmp/a b.sav");
  EXPECT_EQ(cmds[6].op, ScriptOp::Screenshot);
  // The CR of this line's CR LF end is not kept in the path.
  EXPECT_EQ(cmds[6].text, "shot.png");
  EXPECT_EQ(cmds[7].op, ScriptOp::DumpUi);
  EXPECT_EQ(cmds[8].op, ScriptOp::Quit);
  EXPECT_EQ(cmds[8].line, 11);
}

// Each case is one bad line. Wait takes 0 to 1000000000000 whole milliseconds. Points must fall
// inside 800 x 600, so 800, 600 and -1 are out while 799 is in. Command names match case exactly,
// a blank argument counts as none, and every wrong wheel form shares one message.
TEST(ScriptParse, BadLinesReportTheirNumberAndReason) {
  struct Case {
    const char* line;
    const char* reason;
  } cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"wait", "wait takes one number of milliseconds"},
      {"wait -5", "wait needs a whole number of milliseconds from 0 to 1000000000000, not '-5'"},
      {"wait 1.5", "wait needs a whole number of milliseconds from 0 to 1000000000000, not '1.5'"},
      {"wait 10 20", "wait takes one number of milliseconds"},
      {"move 10", "move takes two numbers: X Y"},
      {"click a b", "click needs whole numbers, not 'a b'"},
      {"click 800 10", "click 800 10 is outside the 800 x 600 window"},
      {"move 0 -1", "move 0 -1 is outside the 800 x 600 window"},
      {"type", "type needs the text to type"},
      {"type ", "type needs the text to type"},
      {"key", "key needs a key name (Return, Escape, F12, Left Shift ...)"},
      {"key-up  ", "key-up needs a key name (Return, Escape, F12, Left Shift ...)"},
      {"press 10", "press takes X Y and a button (left, middle, right)"},
      {"release 10 10 left 4", "release takes X Y and a button (left, middle, right)"},
      {"click 10 10 centre", "unknown button 'centre' (left, middle, right)"},
      {"move 10 10 left", "move takes two numbers: X Y"},
      {"press 10 600 middle", "press 10 600 is outside the 800 x 600 window"},
      {"wheel",
       "wheel takes notches from -100 to 100 but not 0 (away from the player positive), then 'shift' when "
       "Shift is held"},
      {"wheel 0",
       "wheel takes notches from -100 to 100 but not 0 (away from the player positive), then 'shift' when "
       "Shift is held"},
      {"wheel 101",
       "wheel takes notches from -100 to 100 but not 0 (away from the player positive), then 'shift' when "
       "Shift is held"},
      {"wheel 1 ctrl",
       "wheel takes notches from -100 to 100 but not 0 (away from the player positive), then 'shift' when "
       "Shift is held"},
      {"save", "save needs a file path"},
      {"screenshot   ", "screenshot needs a file path"},
      {"dump-ui", "dump-ui needs a file path"},
      {"quit now", "quit takes no arguments"},
      {"focus-out now", "focus-out takes no arguments"},
      {"focus-in 1", "focus-in takes no arguments"},
      {"Wait 5", "unknown command 'Wait'"},
  };
  for (const Case& c : cases) {
    std::string text = "# header\nwait 1\n" + std::string(c.line) + "\nquit\n";
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    EXPECT_FALSE(ParseScript(text, cmds, error)) << c.line;
    EXPECT_EQ(error.line, 3) << c.line;
    EXPECT_EQ(error.reason, c.reason) << c.line;
  }
}

TEST(ScriptParse, CrLfLineEndsReadAsTheSameScript) {
  // Commands whose last word ends the line: the CR of the line end must not stick to it.
  const char* lines[] = {"quit",           "wait 20",     "key Return", "type My town ", "save a b.sav",
                         "dump-ui ui.txt", "click 10 20", "jump",       "quit now",      "type"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    std::vector<ScriptCommand> lf, crlf;
    ScriptError lfError, crlfError;
    // The LF parse is the reference. The CR LF parse must agree with it on success, on the error
    // line and reason, and on every field of every command, for bad lines ('jump', 'quit now', a
    // bare 'type') as for good ones. A type text ending in a space keeps that space but not the
    // CR.
    const bool lfParsed = ParseScript("wait 1\n" + std::string(line) + "\n", lf, lfError);
    EXPECT_EQ(ParseScript("wait 1\r\n" + std::string(line) + "\r\n", crlf, crlfError), lfParsed);
    EXPECT_EQ(crlfError.line, lfError.line);
    EXPECT_EQ(crlfError.reason, lfError.reason);
    ASSERT_EQ(crlf.size(), lf.size());
    for (std::size_t i = 0; i < lf.size(); ++i) {
      EXPECT_EQ(crlf[i].op, lf[i].op);
      EXPECT_EQ(crlf[i].ms, lf[i].ms);
      EXPECT_EQ(crlf[i].x, lf[i].x);
      EXPECT_EQ(crlf[i].y, lf[i].y);
      EXPECT_EQ(crlf[i].text, lf[i].text);
    }
  }
  // The whole script of a CR LF file, to its last command.
  std::vector<ScriptCommand> cmds;
  ScriptError error;
  // In a whole CR LF file every command loses its CR, not just the last, so the key and the typed
  // text compare equal to the bare words.
  ASSERT_TRUE(ParseScript("key Escape\r\ntype Varnholt\r\nquit\r\n", cmds, error)) << error.reason;
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].text, "Escape");
  EXPECT_EQ(cmds[1].text, "Varnholt");
  EXPECT_EQ(cmds[2].op, ScriptOp::Quit);
}

// A window with only a Ui and a TimerSet. Every other slot of the script target is null, so
// commands that need one, such as save, fail here with a not-available message.
struct ScriptedWindow {
  Ui ui;
  TimerSet timers;
  std::vector<std::string> log;
  std::ostringstream errors;
  ScriptTarget target{&ui, &timers, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

  // A script that does not parse is a test failure and returns -1, which cannot be mistaken for
  // RunScript's results. RunScript gives 0 for a completed run and 1 for a failed command, whose
  // 'script:N: reason' line goes to errors.
  int Run(const std::string& text) {
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    if (!ParseScript(text, cmds, error)) {
      ADD_FAILURE() << error.line << ": " << error.reason;
      return -1;
    }
    return RunScript(cmds, target, errors);
  }
};

TEST(ScriptRun, WaitRunsTimersAndClicksReachWidgetsInOrder) {
  ScriptedWindow w;
  w.timers.Add(
      "Timer2", TimeKind::interface, 1000, [&] { w.log.push_back("tick " + std::to_string(w.timers.now)); },
      true);
  Widget button;
  button.name = "gmmenu";
  button.x = 640;
  button.y = 512;
  button.w = 145;
  button.h = 34;
  w.ui.Add(button).onClick = [&] { w.log.push_back("gmmenu at " + std::to_string(w.timers.now)); };
  // The repeating 1000 ms timer fires at 1000 and 2000 during the 2500 ms wait. The click at
  // 650,520 lands inside the button spanning 640 to 785 and 512 to 546, and its handler sees the
  // clock at 2500. The last wait reaches 3000 and fires once more, and the pointer stays where the
  // click put it.
  EXPECT_EQ(w.Run("wait 2500\nclick 650 520\nwait 500\n"), 0);
  EXPECT_EQ(w.log, (std::vector<std::string>{"tick 1000", "tick 2000", "gmmenu at 2500", "tick 3000"}));
  EXPECT_EQ(w.ui.pointerX, 650);
  EXPECT_EQ(w.ui.pointerY, 520);
}

// Every input event a recording writes reads back as the same event, and the runner hands it to the
// window unchanged: a recording replays what the player did.
TEST(ScriptRun, RecordedLinesPlayBackTheSameInput) {
  // Each event is written as a script line, parsed back and run in a fresh window. What the window
  // received is then checked by the event's kind.
  const InputEvent events[] = {
      PointerEvent(InputKind::Move, 0, 599),
      PointerEvent(InputKind::ButtonDown, 400, 300),
      PointerEvent(InputKind::ButtonUp, 401, 302),
      PointerEvent(InputKind::ButtonDown, 799, 0, MouseButton::Middle),
      PointerEvent(InputKind::ButtonUp, 12, 34, MouseButton::Right),
      KeyEvent(InputKind::KeyDown, "Left"),
      KeyEvent(InputKind::KeyUp, "Left Shift"),
      KeyEvent(InputKind::KeyDown, "Keypad Enter"),
      TextEvent("  my town 2 "),
      WheelEvent(-3, false),
      WheelEvent(1, true),
      FocusEvent(false),
      FocusEvent(true),
  };
  for (const InputEvent& e : events) {
    const std::string line = ScriptLine(e);
    SCOPED_TRACE(line);
    std::vector<ScriptCommand> cmds;
    ScriptError error;
    ASSERT_TRUE(ParseScript(line + "\n", cmds, error)) << error.reason;
    ScriptedWindow w;
    std::vector<InputEvent> seen;
    // With no map surface a press has nothing to grab, so the pointer moves but no drag starts.
    w.ui.map.surface = nullptr;
    Widget box;
    box.name = "Text1";
    box.kind = WidgetKind::TextBox;
    box.w = 1;
    box.h = 1;
    // The focused text box takes Text events into its caption, and, as the Left case shows, it
    // holds the Left arrow back from onKeyDown. Other keys, the wheel and focus changes still
    // reach the window's handlers.
    w.ui.focus = &w.ui.Add(box);
    w.ui.onKeyDown = [&](const std::string& k) { seen.push_back(KeyEvent(InputKind::KeyDown, k)); };
    w.ui.onKeyUp = [&](const std::string& k) { seen.push_back(KeyEvent(InputKind::KeyUp, k)); };
    w.ui.onWheel = [&](int n, bool shift) { seen.push_back(WheelEvent(n, shift)); };
    w.ui.onFocus = [&](bool focused) { seen.push_back(FocusEvent(focused)); };
    w.ui.focused = e.kind != InputKind::FocusIn;  // the focus comes back to a window that had lost it
    ASSERT_EQ(w.Run(line + "\n"), 0) << w.errors.str();
    switch (e.kind) {
      case InputKind::Move:
      case InputKind::ButtonDown:
      case InputKind::ButtonUp:
        EXPECT_EQ(w.ui.pointerX, e.x);
        EXPECT_EQ(w.ui.pointerY, e.y);
        EXPECT_EQ(w.ui.dragging, false) << "no map to hold";
        break;
      case InputKind::Text:
        EXPECT_EQ(w.ui.focus->caption, e.text);
        break;
      default:
        if (e.kind == InputKind::KeyDown && e.text == "Left") {
          EXPECT_TRUE(seen.empty()) << "a focused text box keeps arrow keys from the window";
        } else {
          ASSERT_EQ(seen.size(), 1u);
          // The one event rebuilt by the handler must equal the event the line was written from.
          EXPECT_EQ(seen[0], e);
        }
    }
  }
  const InputEvent control = TextEvent("\t\r");
  EXPECT_EQ(ScriptLine(control), "") << "nothing typeable: no line";
}

// A click is a press and a release of its button; a key is a press and a release of its key.
TEST(ScriptRun, ClickAndKeyArePressAndRelease) {
  ScriptedWindow w;
  shell::Surface map = MakeSurface(800, 600);
  std::vector<std::string> log;
  w.ui.map.surface = &map;
  w.ui.map.onMouseDown = [&](int x, int y) {
    log.push_back("map " + std::to_string(x) + "," + std::to_string(y));
  };
  w.ui.map.onDrag = [&](int dx, int dy) {
    log.push_back("drag " + std::to_string(dx) + "," + std::to_string(dy));
  };
  w.ui.onKeyDown = [&](const std::string& k) { log.push_back("down " + k); };
  w.ui.onKeyUp = [&](const std::string& k) { log.push_back("up " + k); };
  EXPECT_EQ(w.Run("click 10 20 right\nclick 30 40 middle\nmove 50 50\nkey P\n"
                  "press 100 100 middle\nmove 90 130\nrelease 90 130 middle\nmove 0 0\n"),
            0)
      << w.errors.str();
  // A right click at 10,20 reaches the map's press handler, while a middle click without movement
  // and a plain move reach nothing. A key gives down then up. The middle press at 100,100, the
  // move to 90,130 and the release make one drag of -10,30, and the move after the release drags
  // nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"map 10,20", "down P", "up P", "drag -10,30"}));
}

TEST(ScriptRun, FailedCommandStopsWithItsLineNumber) {
  ScriptedWindow w;
  int ticks = 0;
  w.timers.Add(
      "Timer2", TimeKind::interface, 1000, [&] { ++ticks; }, true);
  EXPECT_EQ(w.Run("wait 1000\n\nsave game.sav\nwait 5000\n"), 1);
  EXPECT_EQ(w.errors.str(), "script:3: saved-game writer not available\n");
  EXPECT_EQ(ticks, 1);  // nothing after the failed line ran
}

TEST(ScriptRun, CallbacksReportTheirOwnFailures) {
  ScriptedWindow w;
  std::string written;
  w.target.screenshot = [&](const std::string& path, std::string& error) {
    if (path == "bad.png") {
      error = "cannot write bad.png";
      return false;
    }
    written = path;
    return true;
  };
  // knownKey is consulted when a key command runs, not when it parses. So 'Escpae' parses and then
  // fails at run time, and key-up is checked as well as key.
  w.target.knownKey = [](const std::string& key) { return key == "Escape"; };
  // The first screenshot is written before the third line fails, and the callback's own error text
  // becomes the reported reason.
  EXPECT_EQ(w.Run("screenshot a.png\nkey Escape\nscreenshot bad.png\n"), 1);
  EXPECT_EQ(written, "a.png");
  EXPECT_EQ(w.errors.str(), "script:3: cannot write bad.png\n");
  ScriptedWindow k;
  k.target.knownKey = w.target.knownKey;
  EXPECT_EQ(k.Run("key Escpae\n"), 1);
  EXPECT_EQ(k.errors.str(), "script:1: unknown key name 'Escpae'\n");
  ScriptedWindow u;
  u.target.knownKey = w.target.knownKey;
  EXPECT_EQ(u.Run("key-down Escape\nkey-up Lfet\n"), 1);
  EXPECT_EQ(u.errors.str(), "script:2: unknown key name 'Lfet'\n");
}

TEST(ScriptRun, QuitEndsTheRunAndCommandsAfterTheProgramEndedFail) {
  ScriptedWindow a;
  int ticks = 0;
  a.timers.Add(
      "Timer2", TimeKind::interface, 1000, [&] { ++ticks; }, true);
  // quit ends the run with 0 before the 5000 ms wait, so the timer fired only once.
  EXPECT_EQ(a.Run("wait 1000\nquit\nwait 5000\n"), 0);
  EXPECT_EQ(ticks, 1);

  ScriptedWindow b;
  b.timers.Add(
      "end", TimeKind::interface, 1000, [&] { b.ui.closeRequested = true; }, true);
  EXPECT_EQ(b.Run("wait 3000\nquit\n"), 0);
  ScriptedWindow c;
  c.timers.Add(
      "end", TimeKind::interface, 1000, [&] { c.ui.closeRequested = true; }, true);
  EXPECT_EQ(c.Run("wait 3000\nmove 1 1\n"), 1);
  EXPECT_EQ(c.errors.str(), "script:2: the game has ended; nothing is left to act on\n");
}

// Two windows taking turns: the first closes itself after 1500 ms, the second counts its ticks.
TEST(ScriptRun, AWaitGoesOnInTheWindowThatTakesTheTurn) {
  ScriptedWindow first;
  first.timers.Add(
      "close", TimeKind::interface, 1500, [&] { first.ui.closeRequested = true; }, true);
  Ui second;
  TimerSet secondTimers;
  int ticks = 0, opened = 0;
  secondTimers.Add(
      "tick", TimeKind::interface, 1000, [&] { ++ticks; }, true);
  // When the current window closes, nextWindow is asked for one to take the turn. This one moves
  // the target's ui and timers to the second window and returns true, and the wait continues
  // there.
  first.target.nextWindow = [&](ScriptTarget& t) {
    if (++opened > 1) return false;  // the second window's close ends the program
    secondTimers.now = t.timers->now;
    // The second clock starts at the first's 1500, and disabling then enabling each timer counts
    // its interval from there. So the 1000 ms tick falls at 2500 and 3500 before the wait ends at
    // 4000.
    for (Timer& timer : secondTimers.timers) timer.SetEnabled(false), timer.SetEnabled(true);
    t.ui = &second;
    t.timers = &secondTimers;
    return true;
  };
  Widget button;
  button.name = "exit";
  button.x = 10, button.y = 10, button.w = 50, button.h = 20;
  button.onClick = [&] { second.closeRequested = second.quitRequested = true; };
  second.Add(button);

  EXPECT_EQ(first.Run("wait 4000\n"), 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(secondTimers.now, 4000) << "the wait ends at its own time, whichever window runs it";
  EXPECT_EQ(ticks, 2) << "ticks at 2500 and 3500 in the second window";
  EXPECT_EQ(first.Run("move 20 20\nclick 20 20\nwait 100\n"), 1);
  EXPECT_EQ(second.pointerX, 20);
  EXPECT_EQ(first.errors.str(), "script:3: the game has ended; nothing is left to act on\n");
}

// Each dumped line is tab-separated: the name, visibility as 0 or 1, x and y in window pixels,
// width, height, the escaped caption and the text colour as #rrggbb.
TEST(ScriptRun, DumpUiWritesOneLinePerWidgetInWindowPixels) {
  ScriptedWindow w;
  Widget panel;
  panel.name = "bilgi";
  panel.kind = WidgetKind::Panel;
  panel.x = 200;
  panel.y = 200;
  panel.w = 297;
  panel.h = 153;
  panel.visible = false;
  panel.caption = "GAME MENU";
  Widget& p = w.ui.Add(panel);
  Widget label;
  label.name = "command1(4)";
  label.x = 8;
  label.y = 30;
  label.w = 100;
  label.h = 20;
  label.caption = "a\tb\nc\\d";
  label.textColour = kYellow;
  // The label is a child of the panel, so its 8,30 is added to the panel's 200,200, giving
  // 208,230. It dumps 0 like the hidden panel, though only the panel's flag was set.
  w.ui.Add(label, &p);
  std::string path = ::testing::TempDir() + "/dump_ui_test." + std::to_string(getpid()) + ".txt";
  EXPECT_EQ(w.Run("dump-ui " + path + "\n"), 0);
  std::ifstream in(path);
  std::stringstream got;
  got << in.rdbuf();
  // Tab, newline and backslash in a caption are written as backslash-t, backslash-n and a doubled
  // backslash, so a caption stays on one line and never splits a field.
  EXPECT_EQ(got.str(),
            "bilgi\t0\t200\t200\t297\t153\tGAME MENU\t#000000\n"
            "command1(4)\t0\t208\t230\t100\t20\ta\\tb\\nc\\\\d\t#ffff00\n");
  std::remove(path.c_str());

  // Lists: each entry on a line of its own after its list, where a click reaches it.
  Widget list;
  list.name = "savelist";
  list.kind = WidgetKind::FileList;
  // The rows sit inside 2 pixels of border on each side, so the dumped height of 40 means rows 18
  // high. Entry rows start at x 12 and are 96 wide.
  list.x = 10, list.y = 20, list.w = 100, list.h = 4 + 2 * kListRowHeight;
  list.items = {"a.sav", "b.sav", "c.sav"};
  // With entry 1 first visible, entry i sits at 20 + 2 + (i - 1) * 18. So a.sav is at 4, scrolled
  // off and marked 0, b.sav is at 22 and c.sav is at 40.
  list.firstVisible = 1;
  w.ui.Add(list);
  Widget drop;
  drop.name = "music";
  drop.kind = WidgetKind::DropDown;
  drop.x = 200, drop.y = 20, drop.w = 80, drop.h = 20;
  drop.items = {"Auto play", "Tune 1"};
  drop.selected = 1;
  w.ui.Add(drop);
  const std::string lists = DumpUi(w.ui);
  // A closed drop-down dumps every entry in the control's own rectangle, with only the selected
  // one visible.
  EXPECT_NE(lists.find("savelist\t1\t10\t20\t100\t40\t\t#000000\n"
                       "savelist[0]\t0\t12\t4\t96\t18\ta.sav\t#000000\n"
                       "savelist[1]\t1\t12\t22\t96\t18\tb.sav\t#000000\n"
                       "savelist[2]\t1\t12\t40\t96\t18\tc.sav\t#000000\n"
                       "music\t1\t200\t20\t80\t20\t\t#000000\n"
                       "music[0]\t0\t200\t20\t80\t20\tAuto play\t#000000\n"
                       "music[1]\t1\t200\t20\t80\t20\tTune 1\t#000000\n"),
            std::string::npos)
      << lists;
  // The row a dumped entry names is the row a click there selects.
  MouseDown(w.ui, 12 + 5, 40 + 5);
  // 17,45 falls in the row from 40 to 58, which is c.sav's, so the click selects entry 2.
  EXPECT_EQ(w.ui.Get("savelist").selected, 2);
  // A click on the closed drop-down opens its list: every entry shows on its row below the control, the
  // highlighted one (the selection) in white as drawn.
  MouseDown(w.ui, 200 + 5, 20 + 5);
  // Open, the entries stand in rows below the control, inset to x 202 and 76 wide. The first is at
  // 20 + 20 + 2 = 42 and the next 18 lower at 60, and the selected Tune 1 is drawn in white.
  const std::string open = DumpUi(w.ui);
  EXPECT_NE(open.find("music\t1\t200\t20\t80\t20\t\t#000000\n"
                      "music[0]\t1\t202\t42\t76\t18\tAuto play\t#000000\n"
                      "music[1]\t1\t202\t60\t76\t18\tTune 1\t#ffffff\n"),
            std::string::npos)
      << open;
  // 207,47 falls in the first open row, so Auto play is selected and the list closes.
  MouseDown(w.ui, 202 + 5, 42 + 5);
  EXPECT_EQ(w.ui.Get("music").selected, 0);
  EXPECT_NE(DumpUi(w.ui).find("music[0]\t1\t200\t20\t80\t20\tAuto play\t#000000\n"
                              "music[1]\t0\t200\t20\t80\t20\tTune 1\t#000000\n"),
            std::string::npos)
      << "closed again, only the selected entry shows, in the control's place";

  // A message box shown over the window is dumped as '(message box)', visible, at kMessageBoxLeft.
  ShowMessageBox(w.ui, "Game saved", "SAVE GAME");
  std::string dump = DumpUi(w.ui);
  EXPECT_NE(dump.find("(message box)\t1\t" + std::to_string(kMessageBoxLeft) + "\t"), std::string::npos);
  // dump-ui reports a file it cannot write as a failure of that script line, and the run returns
  // 1.
  EXPECT_EQ(w.Run("dump-ui /nonexistent-folder/ui.txt\n"), 1);
  EXPECT_EQ(w.errors.str(), "script:1: cannot write /nonexistent-folder/ui.txt\n");
}

}  // namespace
}  // namespace shell
