/*
 * Dispatches one window's input. Deliver hands each event to DeliverToWindow unless a diversion
 * takes it, and DeliverToWindow routes it by kind to the pointer, button, key, text, wheel and
 * focus procedures. Each of those checks, in this order, the modal message box, an open drop-down
 * list (the List calls), the topmost shown widget under the pointer, and only then the map or the
 * window's own handlers. The pointer position kept in Ui is shared: moves and presses write it,
 * and the wheel reads it.
 */
#include "shell/toolkit/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "shell/toolkit/drop_down.h"

namespace shell {

namespace {
bool InMessageBoxOk(int px, int py) {
  // The OK button is a half-open rectangle. With the layout constants, x runs from 360 to 439 and
  // y from 350 to 377.
  return px >= kMessageOkLeft && px < kMessageOkLeft + kMessageOkW && py >= kMessageOkTop &&
         py < kMessageOkTop + kMessageOkH;
}

void CloseMessageBox(Ui& ui) {
  // The box is hidden before the handler runs, so a handler that shows a new box leaves that box
  // up.
  ui.messageBox.visible = false;
  if (ui.onMessageBoxClosed) ui.onMessageBoxClosed();
}

// A press or release away from where the pointer was seen last moves it there first; one where it already
// is moves nothing (a click on a button that closes its dialog does not then reach the map below).
void MovePointerTo(Ui& ui, int px, int py) {
  if (px != ui.pointerX || py != ui.pointerY) PointerMoved(ui, px, py);
}
}  // namespace

Widget& Ui::Add(Widget w, Widget* parent) {
  w.parent = parent;
  return widgets.emplace_back(std::move(w));
}

Widget* Ui::Find(const std::string& name) {
  // Searches in drawing order, so with duplicate names the earliest added widget is found.
  for (Widget& w : widgets)
    if (w.name == name) return &w;
  return nullptr;
}

Widget& Ui::Get(const std::string& name) {
  Widget* w = Find(name);
  if (w == nullptr) {
    std::fprintf(stderr, "internal error: no widget named %s\n", name.c_str());
    std::abort();
  }
  return *w;
}

void ShowMessageBox(Ui& ui, std::string text, std::string title) {
  // Replaces any box already shown; only one text is kept.
  ui.messageBox = {true, std::move(text), std::move(title)};
}

Widget* WidgetAt(Ui& ui, int px, int py) {
  // Walks from the last-added widget back, so the one drawn on top wins. A disabled widget is
  // still returned, so it keeps a click from the map.
  for (auto it = ui.widgets.rbegin(); it != ui.widgets.rend(); ++it)
    if (!it->seeThrough && IsShown(*it) && Contains(*it, px, py)) return &*it;
  return nullptr;
}

InputEvent PointerEvent(InputKind kind, int x, int y, MouseButton button) {
  InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  return e;
}

InputEvent KeyEvent(InputKind kind, std::string key) {
  InputEvent e;
  e.kind = kind;
  e.text = std::move(key);
  return e;
}

InputEvent TextEvent(std::string text) {
  InputEvent e;
  e.kind = InputKind::Text;
  e.text = std::move(text);
  return e;
}

InputEvent WheelEvent(int notches, bool shift) {
  InputEvent e;
  e.kind = InputKind::Wheel;
  e.notches = notches;
  e.shift = shift;
  return e;
}

InputEvent FocusEvent(bool focused) {
  InputEvent e;
  e.kind = focused ? InputKind::FocusIn : InputKind::FocusOut;
  return e;
}

void Deliver(Ui& ui, const InputEvent& e) {
  if (ui.divert) {
    // A copy runs: what it does may end the diversion.
    const auto divert = ui.divert;
    divert(e);
    return;
  }
  DeliverToWindow(ui, e);
}

void DeliverToWindow(Ui& ui, const InputEvent& e) {
  switch (e.kind) {
    case InputKind::Move:
      PointerMoved(ui, e.x, e.y);
      break;
    case InputKind::ButtonDown:
      MovePointerTo(ui, e.x, e.y);
      // The move's handlers may have asked the window to close; the press is then dropped.
      if (ui.closeRequested) break;
      if (ui.onPress) ui.onPress();
      if (e.button == MouseButton::Left) MouseDown(ui, e.x, e.y);
      if (e.button == MouseButton::Right) OtherButtonDown(ui, e.x, e.y);
      if (e.button == MouseButton::Middle) MiddleButtonDown(ui, e.x, e.y);
      break;
    case InputKind::ButtonUp:
      MovePointerTo(ui, e.x, e.y);
      // Only a middle-button release changes anything: it ends the drag.
      ButtonUp(ui, e.button);
      break;
    case InputKind::KeyDown:
      KeyPressed(ui, e.text);
      break;
    case InputKind::KeyUp:
      KeyReleased(ui, e.text);
      break;
    case InputKind::Text:
      TextTyped(ui, e.text);
      break;
    case InputKind::Wheel:
      // A wheel event carries no position, so it acts at the last known pointer place.
      WheelMoved(ui, ui.pointerX, ui.pointerY, e.notches, e.shift);
      break;
    case InputKind::FocusOut:
    case InputKind::FocusIn:
      FocusChanged(ui, e.kind == InputKind::FocusIn);
      break;
  }
}

void PointerMoved(Ui& ui, int px, int py) {
  // The step is taken before the position is stored. For example, going from (100, 50) to (103,
  // 48) drags by (3, -2).
  const int dx = px - ui.pointerX, dy = py - ui.pointerY;
  ui.pointerX = px;
  ui.pointerY = py;
  if (ui.messageBox.visible) return;
  if (ui.dragging) {
    if ((dx != 0 || dy != 0) && ui.map.onDrag) ui.map.onDrag(dx, dy);
    return;
  }
  if (ListPointerMoved(ui, px, py)) return;
  // The map gets surface pixels. With the map at left 10 and top 40, window pixel (300, 200)
  // becomes (290, 160).
  if (WidgetAt(ui, px, py) == nullptr && ui.map.surface != nullptr && ui.map.onMouseMove)
    ui.map.onMouseMove(px - ui.map.left, py - ui.map.top);
}

void MouseDown(Ui& ui, int px, int py) {
  ui.pointerX = px;
  ui.pointerY = py;
  if (ui.messageBox.visible) {
    if (InMessageBoxOk(px, py)) CloseMessageBox(ui);
    return;
  }
  if (ListButtonDown(ui, px, py, MouseButton::Left)) return;
  Widget* w = WidgetAt(ui, px, py);
  if (w == nullptr) {
    if (ui.map.surface != nullptr && ui.map.onMouseDown)
      ui.map.onMouseDown(px - ui.map.left, py - ui.map.top);
    return;
  }
  // A disabled widget still covers the map, so the click ends here.
  if (!w->enabled) return;
  // Focus moves only to a text box; a click on any other widget keeps the old focus.
  if (w->kind == WidgetKind::TextBox) ui.focus = w;
  if (w->kind == WidgetKind::FileList) {
    if (const int row = ListRowAt(*w, py); row >= 0) SelectItem(*w, row);
  }
  if (w->kind == WidgetKind::DropDown) OpenDropDownList(ui, *w);
  // onClick runs last, so it sees the new focus, the new selection or the opened list.
  if (w->onClick) w->onClick();
}

void OtherButtonDown(Ui& ui, int px, int py) {
  ui.pointerX = px;
  ui.pointerY = py;
  if (ui.messageBox.visible || ListButtonDown(ui, px, py, MouseButton::Right) ||
      WidgetAt(ui, px, py) != nullptr)
    return;
  if (ui.map.surface != nullptr && ui.map.onMouseDown) ui.map.onMouseDown(px - ui.map.left, py - ui.map.top);
}

void MiddleButtonDown(Ui& ui, int px, int py) {
  ui.pointerX = px;
  ui.pointerY = py;
  if (ui.messageBox.visible || ListButtonDown(ui, px, py, MouseButton::Middle) ||
      WidgetAt(ui, px, py) != nullptr || ui.map.surface == nullptr)
    return;
  // Dragging starts only when a map exists; the press itself reaches no map handler.
  ui.dragging = true;
}

void ButtonUp(Ui& ui, MouseButton button) {
  if (button == MouseButton::Middle) ui.dragging = false;
}

void TextTyped(Ui& ui, const std::string& text) {
  if (ui.focus == nullptr || !IsShown(*ui.focus)) return;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) ui.focus->caption.push_back(c);
}

void FocusChanged(Ui& ui, bool focused) {
  // A repeated focus event with the same state is ignored.
  if (ui.focused == focused) return;
  ui.focused = focused;
  if (ui.onFocus) ui.onFocus(focused);
}

void WheelMoved(Ui& ui, int px, int py, int notches, bool shift) {
  if (ui.messageBox.visible || notches == 0 || ListWheel(ui, px, py, notches)) return;
  Widget* w = WidgetAt(ui, px, py);
  if (w != nullptr && w->kind == WidgetKind::FileList) {
    // Positive notches move away from the player and scroll up. For example, three notches with
    // row 5 first shown make row 2 first.
    ScrollList(*w, -notches);
    return;
  }
  if (ui.onWheel) ui.onWheel(notches, shift);
}

bool KeyPressed(Ui& ui, const std::string& key) {
  if (ui.messageBox.visible && (key == "Return" || key == "Escape" || key == "Space")) {
    CloseMessageBox(ui);
    return true;
  }
  // The other keys are swallowed: they report unused but never reach the window.
  if (ui.messageBox.visible) return false;
  if (ListKey(ui, key)) return true;
  if (ui.focus != nullptr && IsShown(*ui.focus)) {
    if (key == "Backspace") {
      std::string& s = ui.focus->caption;
      // Remove one whole UTF-8 character.
      while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
      if (!s.empty()) s.pop_back();
      return true;
    }
    // Return, Keypad Enter and Escape go on to the window; every other key stops here.
    if (key != "Return" && key != "Keypad Enter" && key != "Escape") return false;
  }
  if (!ui.onKeyDown) return false;
  ui.onKeyDown(key);
  return true;
}

void KeyReleased(Ui& ui, const std::string& key) {
  if (ui.onKeyUp) ui.onKeyUp(key);
}

int ListRowAt(const Widget& list, int py) {
  // Two pixels of edge, then 18-pixel rows offset by the scroll. A list at window y 100 scrolled
  // to row 3 gives py 140 the row (38/18 = 2) + 3 = 5.
  const int row = (py - WindowY(list) - 2) / kListRowHeight + list.firstVisible;
  return row >= 0 && row < static_cast<int>(list.items.size()) ? row : -1;
}

int VisibleRows(const Widget& list) {
  // The four pixels are the two-pixel edge at top and bottom. A height of 94 shows 90/18 = 5 rows.
  return std::max(0, (list.h - 4) / kListRowHeight);
}

void ScrollList(Widget& list, int rows) {
  // last is the highest first row that still fills the view. With 12 items and 5 rows it is 7;
  // with fewer items than rows it is 0.
  const int last = std::max(0, static_cast<int>(list.items.size()) - VisibleRows(list));
  list.firstVisible = std::clamp(list.firstVisible + rows, 0, last);
}

void SelectItem(Widget& list, int index) {
  // -1 clears the selection. An index out of range, or the same index, changes nothing and raises
  // no onChange.
  if (index < -1 || index >= static_cast<int>(list.items.size()) || index == list.selected) return;
  list.selected = index;
  if (list.onChange) list.onChange();
}

std::string SelectedItem(const Widget& list) {
  // A selection out of range reads as empty, the same as no selection.
  if (list.selected < 0 || list.selected >= static_cast<int>(list.items.size())) return {};
  return list.items[static_cast<std::size_t>(list.selected)];
}

}  // namespace shell
