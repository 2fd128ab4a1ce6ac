#include "shell/toolkit/drop_down.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace shell {

namespace {

int Count(const Widget& w) {
  return static_cast<int>(w.items.size());
}

bool Showable(const Widget* w) {
  return w != nullptr && IsClickable(*w) && !w->items.empty();
}

// The open list, after forgetting one whose drop-down was hidden, disabled or emptied since it opened:
// nothing drew it meanwhile, and it must not come back when the panel opens again.
Widget* Current(Ui& ui) {
  if (!Showable(ui.openList.owner)) ui.openList = {};
  return ui.openList.owner;
}

bool Inside(const Rect& r, int px, int py) {
  return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
}

// The entry whose row lies under a window pixel, or -1.
int EntryAt(const Widget& w, int px, int py) {
  const Rect first = DropDownRow(w, 0);
  if (px < first.x || px >= first.x + first.w || py < first.y) return -1;
  const int index = (py - first.y) / kDropDownRowHeight;
  return index < Count(w) ? index : -1;
}

// Key names as the window's own keys read them: in either case.
bool IsKey(const std::string& key, std::string_view name) {
  return std::ranges::equal(key, name, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

void MoveHighlight(Ui& ui, const Widget& w, int by) {
  ui.openList.highlighted = std::clamp(HighlightedEntry(ui) + by, 0, Count(w) - 1);
}

}  // namespace

const Widget* OpenDropDown(const Ui& ui) {
  return Showable(ui.openList.owner) ? ui.openList.owner : nullptr;
}

int HighlightedEntry(const Ui& ui) {
  const Widget* w = OpenDropDown(ui);
  return w == nullptr ? -1 : std::clamp(ui.openList.highlighted, 0, Count(*w) - 1);
}

Rect DropDownListArea(const Widget& w) {
  const int h = Count(w) * kDropDownRowHeight + 2 * kDropDownEdge;
  const int top = WindowY(w);
  int y = top + w.h;
  if (y + h > kLayoutHeight) y = top - h >= 0 ? top - h : std::max(0, kLayoutHeight - h);
  return {WindowX(w), y, w.w, h};
}

Rect DropDownRow(const Widget& w, int index) {
  const Rect area = DropDownListArea(w);
  return {area.x + kDropDownEdge, area.y + kDropDownEdge + index * kDropDownRowHeight,
          area.w - 2 * kDropDownEdge, kDropDownRowHeight};
}

void OpenDropDownList(Ui& ui, Widget& w) {
  if (w.items.empty()) return;
  ui.openList.owner = &w;
  ui.openList.highlighted = std::clamp(w.selected, 0, Count(w) - 1);
}

void CloseDropDownList(Ui& ui) {
  ui.openList = {};
}

void ChooseEntry(Ui& ui, int index) {
  Widget* w = Current(ui);
  if (w == nullptr || index < 0 || index >= Count(*w)) return;
  CloseDropDownList(ui);
  w->selected = index;
  if (w->onChange) w->onChange();
}

bool ListPointerMoved(Ui& ui, int px, int py) {
  const Widget* w = Current(ui);
  if (w == nullptr) return false;
  if (const int entry = EntryAt(*w, px, py); entry >= 0) ui.openList.highlighted = entry;
  return true;
}

bool ListButtonDown(Ui& ui, int px, int py, MouseButton button) {
  const Widget* w = Current(ui);
  if (w == nullptr) return false;
  const int entry = button == MouseButton::Left ? EntryAt(*w, px, py) : -1;
  if (entry >= 0)
    ChooseEntry(ui, entry);
  else
    CloseDropDownList(ui);
  return true;
}

bool ListWheel(Ui& ui, int px, int py, int notches) {
  const Widget* w = Current(ui);
  if (w == nullptr) return false;
  // Turned away from the player the wheel goes up the list, as it scrolls a file list up.
  if (Inside(DropDownListArea(*w), px, py)) MoveHighlight(ui, *w, -notches);
  return true;
}

bool ListKey(Ui& ui, const std::string& key) {
  const Widget* w = Current(ui);
  if (w == nullptr) return false;
  if (IsKey(key, "Up") || IsKey(key, "Down")) {
    MoveHighlight(ui, *w, IsKey(key, "Up") ? -1 : 1);
    return true;
  }
  if (IsKey(key, "Return") || IsKey(key, "Keypad Enter")) {
    ChooseEntry(ui, HighlightedEntry(ui));
    return true;
  }
  if (IsKey(key, "Escape")) {
    CloseDropDownList(ui);
    return true;
  }
  return false;
}

}  // namespace shell
