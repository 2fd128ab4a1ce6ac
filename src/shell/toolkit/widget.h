#pragma once
// The retained widget model of the game's windows. Widgets are plain records: handlers change their
// captions, colours, positions and visibility directly, and the backend draws whatever they hold.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kPanelBlue{140, 179, 242};
inline constexpr Colour kDialogBlue{192, 192, 255};

enum class WidgetKind { Panel, Label, Button, Picture, FileList, TextBox, DropDown };
enum class Align { Left, Centre, Right };

struct Widget {
  std::string name;  // indexed controls are named like "command1(4)"
  WidgetKind kind = WidgetKind::Label;
  Widget* parent = nullptr;
  // Shown only while this one is too, though drawn outside its frame: a line beside a panel.
  const Widget* shownWith = nullptr;
  int x = 0, y = 0, w = 0, h = 0;  // relative to the parent (or to the window)
  std::string caption;             // label text, button text, panel title, text-box contents
  Colour textColour = kBlack;
  std::optional<Colour> background;  // none = transparent
  std::string picture;               // panel picture drawn behind the contents, by asset name
  bool visible = true;
  bool border = false;
  bool enabled = true;  // a disabled control is drawn but takes no clicks
  // Only shows something (a tool tip): the pointer is never on it, so its clicks and moves reach whatever
  // lies under it.
  bool seeThrough = false;
  float fontPoints = 11.25f;
  bool bold = true;
  std::string fontFace;  // empty = the panels' rounded face; "serif" for titles in the front end
  Align align = Align::Centre;
  std::string tooltip;
  std::function<void()> onClick;

  // Lists (file list and drop-down).
  std::vector<std::string> items;
  int selected = -1;
  int firstVisible = 0;            // scroll position of a file list
  std::string folder;              // folder shown by a file list
  std::function<void()> onChange;  // the selection of a list changed
};

// Whether the widget and every panel it sits on are shown.
bool IsShown(const Widget& w);
// Shown and enabled: a click on it reaches its handler.
inline bool IsClickable(const Widget& w) {
  return IsShown(w) && w.enabled;
}
// Top-left corner in window pixels.
int WindowX(const Widget& w);
int WindowY(const Widget& w);
// Whether the window pixel (px, py) lies on the widget.
bool Contains(const Widget& w, int px, int py);

}  // namespace shell
