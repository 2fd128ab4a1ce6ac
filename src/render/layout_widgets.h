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

// A dialog panel: hidden, its title in the border, on the dialog colour, with a disabled framing box and
// a disabled flat button a few pixels inside; the contents are added after these so they draw on top.
inline shell::Widget* Dialog(shell::Ui& ui, const std::string& name, std::string title, int x, int y, int w,
                             int h) {
  shell::Widget panel = Make(shell::WidgetKind::Panel, name, x, y, w, h, std::move(title), kDialogTitlePoints,
                             shell::Align::Left);
  panel.background = shell::kDialogBlue;
  panel.border = true;
  panel.visible = false;
  shell::Widget* p = &ui.Add(std::move(panel), nullptr);
  shell::Widget box = Make(shell::WidgetKind::Panel, name + "box", 4, 18, w - 8, h - 22);
  box.border = true;
  box.enabled = false;
  ui.Add(std::move(box), p);
  shell::Widget face = Make(shell::WidgetKind::Button, name + "face", 8, 22, w - 16, h - 30);
  face.background = shell::kDialogBlue;
  face.enabled = false;
  ui.Add(std::move(face), p);
  return p;
}

// A dialog made `h` high, its framing box and flat button with it.
inline void SetDialogHeight(shell::Ui& ui, shell::Widget& dialog, int h) {
  const int grown = h - dialog.h;
  dialog.h = h;
  for (const char* part : {"box", "face"})  // not for the player
    if (shell::Widget* w = ui.Find(dialog.name + part)) w->h += grown;
}

// The inner panel that holds a dialog's contents, at (24, 48) of its frame, on the dialog colour.
inline shell::Widget* DialogTable(shell::Ui& ui, shell::Widget* frame, std::string name, int w, int h) {
  shell::Widget inner = Make(shell::WidgetKind::Panel, std::move(name), 24, 48, w, h);
  inner.background = shell::kDialogBlue;
  return &ui.Add(std::move(inner), frame);
}

}  // namespace render
