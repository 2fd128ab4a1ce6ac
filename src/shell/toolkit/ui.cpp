#include "shell/toolkit/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace shell {

namespace {
bool InMessageBoxOk(int px, int py) {
  return px >= kMessageOkLeft && px < kMessageOkLeft + kMessageOkW && py >= kMessageOkTop &&
         py < kMessageOkTop + kMessageOkH;
}
}  // namespace

Widget& Ui::Add(Widget w, Widget* parent) {
  w.parent = parent;
  return widgets.emplace_back(std::move(w));
}

Widget* Ui::Find(const std::string& name) {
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
  ui.messageBox = {true, std::move(text), std::move(title)};
}

Widget* WidgetAt(Ui& ui, int px, int py) {
  for (auto it = ui.widgets.rbegin(); it != ui.widgets.rend(); ++it)
    if (IsShown(*it) && Contains(*it, px, py)) return &*it;
  return nullptr;
}

void PointerMoved(Ui& ui, int px, int py) {
  ui.pointerX = px;
  ui.pointerY = py;
  if (ui.messageBox.visible) return;
  if (WidgetAt(ui, px, py) == nullptr && ui.map.surface != nullptr && ui.map.onMouseMove)
    ui.map.onMouseMove(px - ui.map.left, py - ui.map.top);
}

void MouseDown(Ui& ui, int px, int py) {
  ui.pointerX = px;
  ui.pointerY = py;
  if (ui.messageBox.visible) {
    if (InMessageBoxOk(px, py)) ui.messageBox.visible = false;
    return;
  }
  Widget* w = WidgetAt(ui, px, py);
  if (w == nullptr) {
    if (ui.map.surface != nullptr && ui.map.onMouseDown)
      ui.map.onMouseDown(px - ui.map.left, py - ui.map.top);
    return;
  }
  if (!w->enabled) return;
  if (w->kind == WidgetKind::TextBox) ui.focus = w;
  if (w->kind == WidgetKind::FileList) {
    int row = (py - WindowY(*w) - 2) / kListRowHeight + w->firstVisible;
    if (row >= 0 && row < static_cast<int>(w->items.size())) SelectItem(*w, row);
  }
  if (w->kind == WidgetKind::DropDown && !w->items.empty())
    SelectItem(*w, (w->selected + 1) % static_cast<int>(w->items.size()));
  if (w->onClick) w->onClick();
}

void OtherButtonDown(Ui& ui, int px, int py) {
  ui.pointerX = px;
  ui.pointerY = py;
  if (ui.messageBox.visible || WidgetAt(ui, px, py) != nullptr) return;
  if (ui.map.surface != nullptr && ui.map.onMouseDown) ui.map.onMouseDown(px - ui.map.left, py - ui.map.top);
}

void TextTyped(Ui& ui, const std::string& text) {
  if (ui.focus == nullptr || !IsShown(*ui.focus)) return;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) ui.focus->caption.push_back(c);
}

void WheelMoved(Ui& ui, int px, int py, int notches) {
  if (ui.messageBox.visible) return;
  Widget* w = WidgetAt(ui, px, py);
  if (w != nullptr && w->kind == WidgetKind::FileList) ScrollList(*w, -notches);
}

bool KeyPressed(Ui& ui, const std::string& key) {
  if (ui.messageBox.visible && (key == "Return" || key == "Escape" || key == "Space")) {
    ui.messageBox.visible = false;
    return true;
  }
  if (ui.focus != nullptr && IsShown(*ui.focus) && key == "Backspace") {
    std::string& s = ui.focus->caption;
    // Remove one whole UTF-8 character.
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
    return true;
  }
  return false;
}

int VisibleRows(const Widget& list) {
  return std::max(0, (list.h - 4) / kListRowHeight);
}

void ScrollList(Widget& list, int rows) {
  const int last = std::max(0, static_cast<int>(list.items.size()) - VisibleRows(list));
  list.firstVisible = std::clamp(list.firstVisible + rows, 0, last);
}

void SelectItem(Widget& list, int index) {
  if (index < -1 || index >= static_cast<int>(list.items.size()) || index == list.selected) return;
  list.selected = index;
  if (list.onChange) list.onChange();
}

std::string SelectedItem(const Widget& list) {
  if (list.selected < 0 || list.selected >= static_cast<int>(list.items.size())) return {};
  return list.items[static_cast<std::size_t>(list.selected)];
}

}  // namespace shell
