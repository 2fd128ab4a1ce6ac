#include "shell/toolkit/frame_signature.h"

#include <cstring>
#include <functional>
#include <string>

#include "shell/toolkit/drop_down.h"

namespace shell {

namespace {

// Mixes values into one 64-bit number; texts go through the standard library's string hash, which reads
// them a word at a time. Any change of a drawn value changes the result (barring a 2^-64 accident).
struct Hasher {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  void Int(std::int64_t v) {
    h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
  }
  void Text(const std::string& s) { Int(static_cast<std::int64_t>(std::hash<std::string>{}(s))); }
  void Col(Colour c) { Int(c.r << 16 | c.g << 8 | c.b); }
};

}  // namespace

std::uint64_t FrameSignature(const Ui& ui) {
  Hasher s;
  s.Int(static_cast<std::int64_t>(ui.widgets.size()));
  for (const Widget& w : ui.widgets) {
    // Visibility and window position in one walk up the panels: this runs at every timer tick.
    bool shown = true;
    int x = 0, y = 0;
    for (const Widget* p = &w; p != nullptr && shown; p = p->parent) {
      shown = p->visible;
      x += p->x;
      y += p->y;
    }
    s.Int(static_cast<int>(w.kind) << 1 | shown);
    if (!shown) continue;  // hidden widgets draw nothing, whatever they hold
    s.Int(x);
    s.Int(y);
    s.Int(w.w);
    s.Int(w.h);
    s.Text(w.caption);
    s.Col(w.textColour);
    s.Int(w.background.has_value());
    if (w.background) s.Col(*w.background);
    s.Text(w.picture);
    s.Int(w.border);
    s.Int(w.enabled);
    std::uint32_t points = 0;
    std::memcpy(&points, &w.fontPoints, sizeof points);
    s.Int(points);
    s.Int(w.bold);
    s.Text(w.fontFace);
    s.Int(static_cast<int>(w.align));
    if (w.kind == WidgetKind::FileList || w.kind == WidgetKind::DropDown) {
      s.Int(static_cast<std::int64_t>(w.items.size()));
      for (const std::string& item : w.items) s.Text(item);
      s.Int(w.selected);
      s.Int(w.firstVisible);
    }
    s.Int(ui.focus == &w);
  }
  for (const OutlineLine& l : ui.outline) {
    s.Int(l.visible);
    if (!l.visible) continue;
    s.Int(l.x1);
    s.Int(l.y1);
    s.Int(l.x2);
    s.Int(l.y2);
    s.Col(l.colour);
  }
  s.Int(ui.map.surface != nullptr);
  if (ui.map.surface != nullptr) {
    s.Int(ui.map.left);
    s.Int(ui.map.top);
    s.Int(reinterpret_cast<std::intptr_t>(ui.map.surface));
    s.Int(static_cast<std::int64_t>(ui.map.surface->version));
  }
  // An open list draws over the widgets: which one is open (its position and entries are its
  // drop-down's, mixed in above) and the entry it highlights.
  const Widget* open = OpenDropDown(ui);
  s.Int(reinterpret_cast<std::intptr_t>(open));
  if (open != nullptr) s.Int(HighlightedEntry(ui));
  s.Int(ui.messageBox.visible);
  if (ui.messageBox.visible) {
    s.Text(ui.messageBox.title);
    s.Text(ui.messageBox.text);
  }
  return s.h;
}

}  // namespace shell
