#include "frontend/hover.h"

#include <optional>
#include <span>

#include "frontend/campaign_panels.h"
#include "frontend/puzzle_list.h"
#include "render/texts.h"

namespace frontend {

using render::Text;
using render::TextId;

namespace {

// The entries' hover zones on the screen: narrower than the entry pictures, so that the pointer between
// two entries highlights neither.
constexpr int kEntryZoneLeft = 330, kEntryZoneRight = 470;

struct Zone {
  int top, bottom;  // inclusive
  int entry;
};

constexpr Zone kMainZones[] = {{219, 244, 1}, {259, 284, 2}, {299, 324, 3},
                               {339, 364, 4}, {379, 404, 5}, {419, 444, 6}};
constexpr Zone kStartZones[] = {{169, 189, 1}, {209, 229, 4}, {249, 269, 2}, {409, 429, 3}};

int EntryAt(std::span<const Zone> zones, int py) {
  for (const Zone& z : zones)
    if (py >= z.top && py <= z.bottom) return z.entry;
  return 0;
}

void Blacken(std::span<shell::Widget* const> entries) {
  for (shell::Widget* w : entries)
    if (w != nullptr && w->textColour != shell::kBlack) w->textColour = shell::kBlack;
}

// Highlights entry `hover` (0: none); the hover sound marks the moment an entry lights up.
void Highlight(FrontEnd& frontEnd, std::span<shell::Widget* const> entries, int hover) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    shell::Widget* w = entries[i];
    if (w == nullptr) continue;
    if (static_cast<int>(i) != hover) {
      if (w->textColour != shell::kBlack) w->textColour = shell::kBlack;
    } else if (w->textColour != shell::kYellow) {
      w->textColour = shell::kYellow;
      if (frontEnd.session.soundEffectsOn == 1) frontEnd.platform.PlayEffect("sound2.wav");
    }
  }
}

// Returns the menu's new hover entry; outside the zones' columns the labels go black and the entry under
// the pointer is left as it was.
int MenuHover(FrontEnd& frontEnd, std::span<shell::Widget* const> entries, std::span<const Zone> zones,
              int current, int px, int py) {
  if (px < kEntryZoneLeft || px > kEntryZoneRight) {
    Blacken(entries);
    return current;
  }
  const int hover = EntryAt(zones, py);
  Highlight(frontEnd, entries, hover);
  return hover;
}

std::optional<std::string> Description(const Controls& c, const shell::Widget* w) {
  if (w == c.startEntry[1]) return Text(TextId::inTheCampaignModeYou);
  if (w == c.startEntry[2]) return Text(TextId::inTheOpenPlayMode);
  if (w == c.startEntry[4]) return Text(TextId::thisIsAFunnyBut);
  if (w == c.startEntry[3]) return Text(TextId::backToMainMenu);
  if (w == c.startnew) return std::string();
  return std::nullopt;
}

template <std::size_t N>
int IndexOf(const std::array<shell::Widget*, N>& labels, const shell::Widget* w) {
  for (std::size_t i = 0; i < N; ++i)
    if (labels[i] == w) return static_cast<int>(i) + 1;
  return 0;
}

// What the pointer coming onto a widget does. Only shown widgets are ever under the pointer.
void CameOnto(FrontEnd& frontEnd, const shell::Widget* w) {
  Controls& c = frontEnd.controls;
  if (w == nullptr) return;
  if (const std::optional<std::string> text = Description(c, w)) {
    c.Label4->caption = *text;
  } else if (const int mission = IndexOf(c.missionLabel, w)) {
    PointMission(frontEnd, mission);
  } else if (w == c.campaignList || w == c.missionListBox) {
    ClearMissionDetails(frontEnd);
  } else if (const int puzzle = IndexOf(c.puzzleLabel, w)) {
    PointPuzzle(frontEnd, puzzle);
  }
}

}  // namespace

void HoverTick(FrontEnd& frontEnd) {
  int px = 0, py = 0;
  if (!frontEnd.platform.QueryPointer(px, py)) return;
  // A pointer at rest gives the next tick nothing to do: the front end may sleep until the player moves,
  // clicks or types (which shows the next tick what a click changed under the pointer).
  frontEnd.controls.Timer5->waitsForInput = px == frontEnd.lastPointerX && py == frontEnd.lastPointerY;
  frontEnd.lastPointerX = px;
  frontEnd.lastPointerY = py;
  // The message box is modal: the menus beneath it do not follow the pointer.
  if (frontEnd.ui.messageBox.visible) return;
  Controls& c = frontEnd.controls;
  if (shell::IsShown(*c.main))
    frontEnd.mainHover = MenuHover(frontEnd, c.mainEntry, kMainZones, frontEnd.mainHover, px, py);
  if (shell::IsShown(*c.startnew))
    frontEnd.startHover = MenuHover(frontEnd, c.startEntry, kStartZones, frontEnd.startHover, px, py);
  // The labels of the lists react as the pointer comes onto them, not at every tick it rests there.
  const shell::Widget* pointed = shell::WidgetAt(frontEnd.ui, px, py);
  if (pointed != frontEnd.pointed) {
    frontEnd.pointed = pointed;
    CameOnto(frontEnd, pointed);
  }
}

}  // namespace frontend
