/*
 * Builds and times the tip shown when the pointer rests on a BUILD MODE tool label.
 * FollowPointerForToolTip tracks, in game.toolTip, which tool place lies under the pointer, and
 * starts or restarts toolTipTimer. ToolTipWaitOver runs when the wait ends and shows the tip only
 * if the pointer is still on that place. ToolTipPress hides the tip and marks the place dismissed.
 * ToolTipLines supplies the words from the session and the catalogue.
 */
#include "render/tool_tip.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "render/texts.h"
#include "render/tool_tip_layout.h"
#include "simulation/crops.h"
#include "simulation/monthly_tick.h"

namespace render {

namespace {

// The tool labels' captions, by tool code - 1, as the BUILD MODE box shows them.
constexpr TextId kNames[] = {TextId::residence, TextId::market, TextId::school,
                             TextId::tavern,    TextId::church, TextId::doctor,
                             TextId::demolish,  TextId::road,   TextId::farm};

// Expects a tool code from 1 to 9, matching the nine entries of kNames.
TextId NameOf(core::Tool tool) {
  return kNames[static_cast<std::size_t>(tool) - 1];
}

// What a service building gives the homes within its area, by service k - 1.
constexpr TextId kServes[] = {TextId::toolTipMarket, TextId::toolTipSchool, TextId::toolTipTavern,
                              TextId::toolTipChurch, TextId::toolTipDoctor};

// Rounds halves away from zero: 12.5 gives "13" and 2.4 gives "2".
std::string Figure(double value) {
  return std::to_string(std::lround(value));
}

// What a tool that places `kind` does, in a line or two.
void AddWhatItDoes(std::vector<std::string>& lines, const core::Session& session, core::Kind kind) {
  // A nonzero service number k picks kServes[k - 1]; the radius both chooses the plural form and
  // fills {1}.
  if (const int k = core::ServiceOf(kind); k != 0) {
    const int radius = core::EffectRadius(kind);
    lines.push_back(Count(kServes[k - 1], static_cast<unsigned long>(radius), {std::to_string(radius)}));
    lines.push_back(Text(TextId::toolTipServedByRoad));
    return;
  }
  switch (kind) {
    case core::Kind::residence:
      lines.push_back(Text(TextId::toolTipResidence));
      break;
    case core::Kind::farm:
      lines.push_back(
          Format(TextId::toolTipFarm, {Figure(simulation::FarmYearsHarvest(session.landFertility))}));
      break;
    case core::Kind::road:
      lines.push_back(Text(TextId::toolTipRoad));
      break;
    default:
      break;
  }
}

// A tool's place under the pointer: the tool whose label is the topmost widget there, or whose hidden
// label's place shows the BUILD MODE box itself while the town has still to unlock the tool.
struct Place {
  int tool = 0;  // 0: none
  bool locked = false;
};

Place PlaceAt(const context::Game& game, int px, int py) {
  if (game.ui.messageBox.visible) return {};
  const context::BuildBox& b = game.controls.build;
  const shell::Widget* top = shell::WidgetAt(game.ui, px, py);
  if (top == nullptr) return {};
  // Only the first label whose bounds hold the point decides. The label itself on top gives an
  // unlocked place. A hidden label over the bare BUILD MODE frame gives a locked place, but only
  // when the tool has an unlock population. Anything else gives none.
  for (std::size_t i = 0; i < b.command1.size(); ++i) {
    const shell::Widget& label = *b.command1[i];
    if (!shell::Contains(label, px, py)) continue;
    const auto tool = static_cast<core::Tool>(i + 1);
    if (top == &label) return {static_cast<int>(tool), false};
    if (!label.visible && top == b.Frame1 && simulation::UnlockPopulation(game.session, tool))
      return {static_cast<int>(tool), true};
    return {};
  }
  return {};
}

void Hide(context::Game& game) {
  if (game.controls.build.tooltip->visible) game.controls.build.tooltip->visible = false;
  game.controls.toolTipTimer->SetEnabled(false);
}

// Fills the tip with the place's lines and shows it beside the label, within the window below the top
// bar.
void Show(context::Game& game, Place place) {
  const context::BuildBox& b = game.controls.build;
  const auto tool = static_cast<core::Tool>(place.tool);
  const std::vector<std::string> lines = ToolTipLines(game.session, tool, place.locked);
  // Lines beyond the number of line widgets are dropped, and unused line widgets are emptied and
  // hidden.
  const std::size_t shown = std::min(lines.size(), b.tooltipLine.size());
  for (std::size_t i = 0; i < b.tooltipLine.size(); ++i) {
    shell::Widget& line = *b.tooltipLine[i];
    line.caption = i < shown ? lines[i] : std::string();
    line.visible = i < shown;
  }
  shell::Widget& tip = *b.tooltip;
  const shell::Widget& label = *b.command1[static_cast<std::size_t>(place.tool) - 1];
  // With four lines the height is 2 * kToolTipPad + 4 * kToolTipLineH. The top sits a pad above
  // the label, is pulled up to keep the bottom inside the layout, and never goes above
  // kToolTipTop.
  tip.h = 2 * kToolTipPad + static_cast<int>(shown) * kToolTipLineH;
  tip.x = kToolTipRight - tip.w;
  tip.y = std::max(kToolTipTop, std::min(shell::WindowY(label) - kToolTipPad, shell::kLayoutHeight - tip.h));
  tip.visible = true;
}

}  // namespace

std::vector<std::string> ToolTipLines(const core::Session& session, core::Tool tool, bool locked) {
  std::vector<std::string> lines{Text(NameOf(tool))};
  // A locked tool shows its name and, when known, the population that unlocks it; it shows no
  // price or size.
  if (locked) {
    if (const std::optional<double> population = simulation::UnlockPopulation(session, tool)) {
      lines.push_back(
          Count(TextId::toolTipComes, static_cast<unsigned long>(*population), {Figure(*population)}));
    }
    return lines;
  }
  if (tool == core::Tool::demolish) {
    lines.push_back(Text(TextId::toolTipDemolish));
    lines.push_back(Text(TextId::toolTipCutOff));
    return lines;
  }
  const core::Kind kind = core::KindOfTool(tool);
  const int side = core::Footprint(kind);
  lines.push_back(Format(TextId::toolTipPrice, {std::to_string(core::Price(kind))}));
  lines.push_back(Count(TextId::toolTipSize, static_cast<unsigned long>(side * side),
                        {std::to_string(side), std::to_string(side)}));
  if (const int maintenance = core::Maintenance(kind); maintenance > 0)
    lines.push_back(Format(TextId::toolTipMaintenance, {std::to_string(maintenance)}));
  // A road gets no road line; every other kind says whether it needs one.
  if (core::NeedsRoad(kind)) {
    lines.push_back(Text(TextId::toolTipNeedsRoad));
  } else if (kind != core::Kind::road) {
    lines.push_back(Text(TextId::toolTipNeedsNoRoad));
  }
  AddWhatItDoes(lines, session, kind);
  return lines;
}

void FollowPointerForToolTip(context::Game& game) {
  context::ToolTipHover& hover = game.toolTip;
  const int px = game.state.pointerX, py = game.state.pointerY;
  const bool moved = px != hover.x || py != hover.y;
  hover.x = px;
  hover.y = py;
  const Place place = PlaceAt(game, px, py);
  // Reaching another place, or the same tool turning locked or unlocked, hides the tip, clears the
  // dismissal and starts the wait afresh.
  if (place.tool != hover.tool || place.locked != hover.locked) {
    Hide(game);
    hover.tool = place.tool;
    hover.locked = place.locked;
    hover.dismissed = false;
    if (place.tool != 0) game.controls.toolTipTimer->SetEnabled(true);
    return;
  }
  // On the same place, the wait restarts only on a real move, and only while the tip is neither
  // shown nor dismissed.
  if (place.tool == 0 || hover.dismissed || game.controls.build.tooltip->visible || !moved) return;
  // Resting means still: a move on the place starts the wait again.
  game.controls.toolTipTimer->SetEnabled(false);
  game.controls.toolTipTimer->SetEnabled(true);
}

void ToolTipWaitOver(context::Game& game) {
  game.controls.toolTipTimer->SetEnabled(false);
  const context::ToolTipHover& hover = game.toolTip;
  if (hover.tool == 0 || hover.dismissed) return;
  // The place is looked up again, and the tip is shown only if it still matches the recorded
  // hover.
  const Place place = PlaceAt(game, game.state.pointerX, game.state.pointerY);
  if (place.tool == hover.tool && place.locked == hover.locked) Show(game, place);
}

void ToolTipPress(context::Game& game) {
  Hide(game);
  const Place place = PlaceAt(game, game.ui.pointerX, game.ui.pointerY);
  context::ToolTipHover& hover = game.toolTip;
  hover.tool = place.tool;
  hover.locked = place.locked;
  // The dismissal stays set until FollowPointerForToolTip sees a different place, so after a click
  // the tip stays away while the pointer remains on this label.
  hover.dismissed = true;
}

}  // namespace render
