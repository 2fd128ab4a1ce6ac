#pragma once
// The building blocks of the game window's layouts: widgets with the window's fonts, added to a panel.
#include <string>
#include <utility>

#include "shell/toolkit/ui.h"
#include "shell/toolkit/widget.h"

namespace render {

// Font sizes of the window: entries and the top bar, the box titles, the dialog titles, small print.
inline constexpr float kEntryPoints = 11.25f;
inline constexpr float kBoxTitlePoints = 12.0f;
inline constexpr float kDialogTitlePoints = 14.25f;
inline constexpr float kSmallPoints = 9.75f;
inline constexpr float kInfoPoints = 9.0f;

inline shell::Widget Make(shell::WidgetKind kind, std::string name, int x, int y, int w, int h,
                          std::string caption = {}, float points = kEntryPoints,
                          shell::Align align = shell::Align::Centre) {
  shell::Widget wd;
  wd.kind = kind;
  wd.name = std::move(name);
  wd.x = x;
  wd.y = y;
  wd.w = w;
  wd.h = h;
  wd.caption = std::move(caption);
  wd.fontPoints = points;
  wd.align = align;
  return wd;
}

inline shell::Widget* Label(shell::Ui& ui, shell::Widget* parent, std::string name, int x, int y, int w,
                            int h, std::string caption, float points = kEntryPoints,
                            shell::Align align = shell::Align::Centre) {
  return &ui.Add(
      Make(shell::WidgetKind::Label, std::move(name), x, y, w, h, std::move(caption), points, align), parent);
}

inline shell::Widget* Button(shell::Ui& ui, shell::Widget* parent, std::string name, int x, int y, int w,
                             int h, std::string caption, float points = kEntryPoints) {
  return &ui.Add(Make(shell::WidgetKind::Button, std::move(name), x, y, w, h, std::move(caption), points),
                 parent);
}

// The inner panel that holds a dialog's contents, at (24, 48) of its frame, on the dialog colour.
inline shell::Widget* DialogTable(shell::Ui& ui, shell::Widget* frame, std::string name, int w, int h) {
  shell::Widget inner = Make(shell::WidgetKind::Panel, std::move(name), 24, 48, w, h);
  inner.background = shell::kDialogBlue;
  return &ui.Add(std::move(inner), frame);
}

}  // namespace render
