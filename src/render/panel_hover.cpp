#include "render/panel_hover.h"

#include <array>

namespace render {

namespace {

struct HoverRegion {
  int code;
  int top, bottom, left, right;  // window pixels, inclusive; a little inside the label
};

// In the order they are tried; the first match wins.
constexpr std::array<HoverRegion, 21> kRegions{{
    {1, 139, 154, 645, 663},   // seer(0) N
    {2, 139, 154, 665, 687},   // seer(1) M
    {3, 139, 154, 689, 711},   // seer(2) S
    {4, 139, 154, 713, 735},   // seer(3) T
    {5, 139, 154, 737, 759},   // seer(4) C
    {6, 139, 154, 761, 781},   // seer(5) D
    {7, 173, 195, 645, 779},   // STATUS
    {8, 215, 235, 645, 779},   // PREFERENCES
    {9, 253, 273, 645, 707},   // INFO
    {10, 253, 273, 719, 779},  // BUILD
    {11, 517, 539, 645, 779},  // GAME MENU
    {21, 549, 571, 645, 779},  // GOALS
    {12, 351, 371, 645, 707},  // Road
    {13, 351, 371, 719, 779},  // Residence
    {14, 383, 403, 645, 707},  // Farm
    {15, 383, 403, 719, 779},  // Market
    {16, 415, 435, 645, 707},  // Church
    {17, 415, 435, 719, 779},  // School
    {18, 447, 467, 645, 707},  // Doctor
    {19, 447, 467, 719, 779},  // Tavern
    {20, 479, 499, 645, 779},  // Demolish
}};

shell::Widget* LabelOf(context::Controls& c, int code) {
  if (code >= 1 && code <= 6) return c.side.seer[static_cast<std::size_t>(code - 1)];
  switch (code) {
    case 7:
      return c.side.Statusreport;
    case 8:
      return c.side.Command5;
    case 9:
      return c.build.inform;
    case 10:
      return c.build.building;
    case 11:
      return c.side.gmmenu;
    case 21:
      return c.side.Label3;
    case 12:
      return c.build.command1[7];  // Road
    case 13:
      return c.build.command1[0];  // Residence
    case 14:
      return c.build.command1[8];  // Farm
    case 15:
      return c.build.command1[1];  // Market
    case 16:
      return c.build.command1[4];  // Church
    case 17:
      return c.build.command1[2];  // School
    case 18:
      return c.build.command1[5];  // Doctor
    case 19:
      return c.build.command1[3];  // Tavern
    case 20:
      return c.build.command1[6];  // Demolish
    default:
      return nullptr;
  }
}

}  // namespace

void UpdatePanelHover(context::Game& game) {
  core::GameState& s = game.state;
  context::Controls& c = game.controls;
  const int px = s.pointerX, py = s.pointerY;
  s.panelHover = 0;
  if (px >= 640) {
    for (const HoverRegion& r : kRegions) {
      if (py >= r.top && py <= r.bottom && px >= r.left && px <= r.right) {
        // The highlight follows the pointer over hidden (locked) labels too; it just does not show.
        LabelOf(c, r.code)->textColour = shell::kYellow;
        s.panelHover = static_cast<core::Byte>(r.code);
        break;
      }
    }
  }
  for (const HoverRegion& r : kRegions) {
    shell::Widget* w = LabelOf(c, r.code);
    if (r.code != s.panelHover && w->textColour != shell::kBlack) w->textColour = shell::kBlack;
  }
}

}  // namespace render
