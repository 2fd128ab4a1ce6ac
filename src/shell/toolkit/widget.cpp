/*
 * Decides a widget's visibility and window position by walking its parent chain, and tests window
 * pixels against its rectangle.
 */
#include "shell/toolkit/widget.h"

namespace shell {

bool IsShown(const Widget& w) {
  for (const Widget* p = &w; p != nullptr; p = p->parent)
    if (!p->visible) return false;
  // The shownWith widget is checked recursively, so its own parents count too.
  return w.shownWith == nullptr || IsShown(*w.shownWith);
}

int WindowX(const Widget& w) {
  return w.x + (w.parent ? WindowX(*w.parent) : 0);
}
int WindowY(const Widget& w) {
  return w.y + (w.parent ? WindowY(*w.parent) : 0);
}

bool Contains(const Widget& w, int px, int py) {
  int x = WindowX(w), y = WindowY(w);
  // Half-open: a widget at x 10 with width 5 covers 10 to 14.
  return px >= x && px < x + w.w && py >= y && py < y + w.h;
}

}  // namespace shell
