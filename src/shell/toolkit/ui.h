#pragma once
// One window of the game: its widgets in drawing order, the map surface it shows, the eight outline
// lines over the map, a modal message box, and the input handlers. Input is dispatched here so the same
// rules hold in play, in headless runs and in tests: a hidden widget (or one on a hidden panel) takes no
// clicks, the topmost shown widget under the pointer takes the click, and the map only gets what no
// widget took.
#include <array>
#include <deque>
#include <functional>
#include <string>

#include "shell/toolkit/surface.h"
#include "shell/toolkit/widget.h"

namespace shell {

struct OutlineLine {
  bool visible = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // map-surface pixels
  Colour colour{0, 255, 0};
};

struct MapView {
  shell::Surface* surface = nullptr;              // none: the window shows no map
  int left = 0, top = 0;                          // position of the surface in window pixels
  std::function<void(int x, int y)> onMouseDown;  // surface pixels
  std::function<void(int x, int y)> onMouseMove;  // surface pixels
  // The pointer moved by (dx, dy) window pixels while the middle button holds the map.
  std::function<void(int dx, int dy)> onDrag;
};

// The window's layout in pixels, whatever the size of the real window it is scaled to.
inline constexpr int kLayoutWidth = 800, kLayoutHeight = 600;

// Where the backend draws the message box and its OK button (window pixels).
inline constexpr int kMessageBoxW = 440, kMessageBoxH = 180;
inline constexpr int kMessageBoxLeft = (kLayoutWidth - kMessageBoxW) / 2;
inline constexpr int kMessageBoxTop = (kLayoutHeight - kMessageBoxH) / 2;
inline constexpr int kMessageOkW = 80, kMessageOkH = 28;
inline constexpr int kMessageOkLeft = kMessageBoxLeft + kMessageBoxW / 2 - kMessageOkW / 2;
inline constexpr int kMessageOkTop = kMessageBoxTop + kMessageBoxH - 40;

struct MessageBox {
  bool visible = false;
  std::string text;
  std::string title;
};

// The list a drop-down opens over the window; at most one is open at a time (see drop_down.h).
struct OpenList {
  Widget* owner = nullptr;  // the drop-down whose list is open; none: closed
  int highlighted = 0;      // the entry Return would choose
};

struct InputEvent;

struct Ui {
  std::string title;
  std::string okCaption = "OK";  // the message box's button, in the player's language
  std::deque<Widget> widgets;    // drawing order: later widgets are drawn over earlier ones
  MapView map;
  std::array<OutlineLine, 8> outline;
  MessageBox messageBox;
  OpenList openList;
  Widget* focus = nullptr;         // the text box that receives typed text
  int pointerX = 0, pointerY = 0;  // last known pointer position in window pixels
  bool dragging = false;           // the middle button is down: pointer moves drag the map
  // The window's own keys and wheel: what the message box, a focused text box and a file list under the
  // pointer leave over. Key names are SDL's ("Left", "R", "F12", "Escape"); `notches` is away from the
  // player, positive; `shift` says whether a Shift key was held.
  std::function<void(const std::string& key)> onKeyDown;
  std::function<void(const std::string& key)> onKeyUp;
  std::function<void(int notches, bool shift)> onWheel;
  // The window lost the focus (or was minimised), or has it back. `focused` says which it is now; a new
  // window takes it over from the one before.
  std::function<void(bool focused)> onFocus;
  bool focused = true;
  // The message box went away: its OK, Return, Escape or Space closed it.
  std::function<void()> onMessageBoxClosed;
  // Any mouse button pressed in the window, before the press goes wherever it goes.
  std::function<void()> onPress;
  // While set, the player's input comes here instead of reaching the window: a replay is playing its own
  // input into it (DeliverToWindow), and the player's only steers the replay.
  std::function<void(const InputEvent& event)> divert;
  bool closeRequested = false;  // the window asked to close: the other window takes its turn
  bool quitRequested = false;   // the program ends with this window (set with closeRequested)

  // Adds a widget; `parent` may be null. The returned reference stays valid for the window's life.
  Widget& Add(Widget w, Widget* parent = nullptr);
  Widget* Find(const std::string& name);
  Widget& Get(const std::string& name);  // aborts with a clear message when missing: a programming error
};

// Shows the modal message box; until OK is pressed every other click is ignored.
void ShowMessageBox(Ui& ui, std::string text, std::string title);

// The topmost shown widget under a window pixel, or null; see-through widgets are never under it.
Widget* WidgetAt(Ui& ui, int px, int py);

// One piece of the player's input, as the window system, a script or a recording hands it over.
enum class MouseButton { Left, Middle, Right };
enum class InputKind { Move, ButtonDown, ButtonUp, KeyDown, KeyUp, Text, Wheel, FocusOut, FocusIn };
struct InputEvent {
  InputKind kind = InputKind::Move;
  int x = 0, y = 0;                        // Move, ButtonDown, ButtonUp: window pixels
  MouseButton button = MouseButton::Left;  // ButtonDown, ButtonUp
  std::string text;                        // KeyDown, KeyUp: the SDL key name; Text: the typed text
  int notches = 0;                         // Wheel: away from the player, positive
  bool shift = false;                      // Wheel: a Shift key was held
  bool operator==(const InputEvent&) const = default;
};
InputEvent PointerEvent(InputKind kind, int x, int y, MouseButton button = MouseButton::Left);
InputEvent KeyEvent(InputKind kind, std::string key);
InputEvent TextEvent(std::string text);
InputEvent WheelEvent(int notches, bool shift);
InputEvent FocusEvent(bool focused);
// The most notches one wheel event turns (what a script's `wheel` takes); the backend holds a larger
// turn to it.
inline constexpr int kMostWheelNotches = 100;

// Hands one input event to the procedures below: the one way play, scripts and recordings reach a window.
// A button press or release away from the pointer's last place moves it there first; a press is told to
// `onPress` before it goes on. While the window's
// input is diverted, the event goes there instead.
void Deliver(Ui& ui, const InputEvent& event);
// The same, whether or not the window's input is diverted: how a replay plays its input.
void DeliverToWindow(Ui& ui, const InputEvent& event);

// Input dispatch. Positions are window pixels. While a drop-down's list is open it comes first, after
// the message box only (drop_down.h says what it takes).
void PointerMoved(Ui& ui, int px, int py);
void MouseDown(Ui& ui, int px, int py);
// A press of the right button: the map surface takes it as it takes the left button (a press on the map
// acts whatever the button); widgets and the message box only answer the left button.
void OtherButtonDown(Ui& ui, int px, int py);
// The middle button holds the map until it is released: pointer moves in between drag it.
void MiddleButtonDown(Ui& ui, int px, int py);
void ButtonUp(Ui& ui, MouseButton button);
void TextTyped(Ui& ui, const std::string& text);
// The window's focus changed: the window's focus handler hears of it only when it did.
void FocusChanged(Ui& ui, bool focused);
// The mouse wheel at a window pixel, `notches` away from the player (negative: towards): a file list
// under the pointer scrolls by one row a notch; elsewhere the window's wheel handler takes it (unless a
// drop-down's list is open).
void WheelMoved(Ui& ui, int px, int py, int notches, bool shift = false);
// Keys by SDL name ("Return", "Escape", "Backspace", "Left", ...); returns whether the window used it.
// The message box takes Return, Escape and Space and swallows the rest; an open drop-down list takes Up,
// Down, Return, Keypad Enter and Escape; a focused text box takes its editing keys and swallows every
// other key but Return and Escape, which go on to the window.
bool KeyPressed(Ui& ui, const std::string& key);
// Every release reaches the window, so a key held when a box opened does not stay down.
void KeyReleased(Ui& ui, const std::string& key);

// List helpers shared by the file list and the drop-down.
// Sets the selection; onChange follows only when it changed (a program setting it, a file list's row
// clicked). A player's choice from an open drop-down raises it every time: see ChooseEntry.
void SelectItem(Widget& list, int index);
std::string SelectedItem(const Widget& list);
// Height of one row of a file list, in pixels.
inline constexpr int kListRowHeight = 18;
// The entry of a file list at window row `py`, or -1 where the list shows none.
int ListRowAt(const Widget& list, int py);
// How many whole rows a file list shows inside its edge.
int VisibleRows(const Widget& list);
// Moves a file list's first shown row by `rows`, within its entries; the selection stays.
void ScrollList(Widget& list, int rows);

}  // namespace shell
