/*
 * Switches the BUILD MODE box between its two modes and between tools. Each choice writes the
 * chosen tool's code into game.state.currentTool and its footprint into game.state.toolFootprint,
 * then rewrites the box's captions to match. Build mode always starts on the road tool. Info mode
 * shows the tile information panel over the tool labels and clears the tool captions.
 * ChooseToolByKey sends a key through the same functions a click would, and only when the matching
 * label is clickable.
 */
#include "render/tool_box.h"

#include <string>

#include "core/catalogue.h"
#include "render/cursor_outline.h"
#include "render/message_bar.h"
#include "render/sound_effects.h"
#include "render/texts.h"
#include "render/window_layout.h"

namespace render {

void ChooseTool(context::Game& game, int index) {
  const auto tool = core::ToolFromCode(index + 1);
  // Label index 0 is tool code 1. An index with no tool code, or the information tool's code,
  // changes nothing, because that tool is chosen only through ChooseInfoMode.
  if (!tool || *tool == core::Tool::info) return;
  render::PlaySoundEffect(game, "sound2.wav");
  context::Controls& c = game.controls;
  game.state.currentTool = index + 1;
  c.build.buildcurrent->caption = ToolCurrentText(*tool);
  c.build.buildprice->caption = ToolPriceText(*tool);
  game.state.toolFootprint = core::ToolFootprint(*tool);
}

void ChooseBuildMode(context::Game& game) {
  context::Controls& c = game.controls;
  render::PlaySoundEffect(game, "sound1.wav");
  c.tile.tileinfo->visible = false;
  c.build.Frame1->visible = true;
  c.build.Label4->caption = Text(TextId::buildMode);
  c.build.namlbl->caption.clear();
  PostNotice(game, Text(TextId::buildModeSelected));
  game.state.currentTool = static_cast<int>(core::Tool::road);
  c.build.buildcurrent->caption = ToolCurrentText(core::Tool::road);
  c.tile.buildsize->caption = Text(TextId::effectAreaBlank);
  c.build.buildprice->caption = ToolPriceText(core::Tool::road);
  game.state.toolFootprint = core::ToolFootprint(core::Tool::road);
}

void ChooseInfoMode(context::Game& game) {
  context::Controls& c = game.controls;
  render::PlaySoundEffect(game, "sound1.wav");
  c.tile.tileinfo->x = kTileInfoX;
  c.tile.tileinfo->y = kTileInfoY;
  c.tile.tileinfo->visible = true;
  game.state.currentTool = static_cast<int>(core::Tool::info);
  game.state.toolFootprint = core::ToolFootprint(core::Tool::info);
  PostNotice(game, Text(TextId::infoModeSelected));
  c.build.Label4->caption = Text(TextId::infoMode);
  c.build.buildcurrent->caption.clear();
  c.build.buildprice->caption.clear();
  // The mouse-move handler leaves the outline alone while the information tool is chosen.
  HideOutline(game.ui);
}

void ChooseToolByKey(context::Game& game, core::Tool tool) {
  context::Controls& c = game.controls;
  if (tool == core::Tool::info) {
    if (shell::IsClickable(*c.build.inform)) ChooseInfoMode(game);
    return;
  }
  const int index = static_cast<int>(tool) - 1;
  if (!shell::IsClickable(*c.build.command1[static_cast<std::size_t>(index)])) return;
  // From INFO mode the build box must come back first, which sets the road tool; ChooseTool then
  // replaces road with the keyed tool, so both sounds play.
  if (game.state.currentTool == static_cast<int>(core::Tool::info)) {
    if (!shell::IsClickable(*c.build.building)) return;
    ChooseBuildMode(game);
  }
  ChooseTool(game, index);
}

void HideLockedTools(context::Game& game) {
  // Each label's index is its tool code - 1, the mapping ChooseTool undoes.
  for (core::Tool t : {core::Tool::school, core::Tool::tavern, core::Tool::church, core::Tool::doctor})
    game.controls.build.command1[static_cast<std::size_t>(t) - 1]->visible = false;
}

}  // namespace render
