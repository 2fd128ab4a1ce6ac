/*
 * Creates every widget of the game window and stores each pointer in the game's control tables,
 * through which the rest of the render code shows, hides and recaptions them. LayOutGameWindow
 * adds them in a fixed order: top bar, message bar, side panel with its boxes, tile information,
 * tool tip, then dialogs and bars; per its own comment, later widgets lie over earlier ones.
 * Positions given to a child are from its parent's top-left corner, so helpers that take window
 * pixels subtract the parent's position first.
 */
#include "render/window_layout.h"

#include <string>

#include "render/key_help.h"
#include "render/layout_widgets.h"
#include "render/options_layout.h"
#include "render/preferences_layout.h"
#include "render/save_load_layout.h"
#include "render/status_report_layout.h"
#include "render/texts.h"
#include "render/tool_tip_layout.h"

namespace render {

namespace {

using shell::Align;
using shell::Colour;
using shell::Widget;
using shell::WidgetKind;

// Returns the address of the widget as ui.Add stored it, which callers keep in the control tables.
Widget* Picture(shell::Ui& ui, Widget* parent, std::string name, int x, int y, int w, int h,
                std::string picture) {
  Widget wd = Make(WidgetKind::Picture, std::move(name), x, y, w, h);
  wd.picture = std::move(picture);
  return &ui.Add(std::move(wd), parent);
}

// A side-panel entry: a label drawn on a 145 x 34 button picture. Positions are window pixels.
Widget* Entry(shell::Ui& ui, Widget* sidePanel, std::string name, int windowX, int windowY,
              std::string caption) {
  // Example: Statusreport at window (640, 168) in the side panel at (624, -16) lands at (16, 184)
  // within the panel.
  Widget* w = Label(ui, sidePanel, std::move(name), windowX - sidePanel->x, windowY - sidePanel->y, 145, 34,
                    std::move(caption));
  w->picture = "button";
  return w;
}

// A bar without a title (legend, goal bar, demonstration banner): hidden, framed, on the dialog colour.
Widget* Bar(shell::Ui& ui, const std::string& name, int x, int y, int w, int h) {
  Widget bar = Make(WidgetKind::Panel, name, x, y, w, h);
  bar.background = shell::kDialogBlue;
  bar.border = true;
  bar.visible = false;
  // No parent, so a bar's position is in window pixels.
  return &ui.Add(std::move(bar), nullptr);
}

void LayOutTopBar(shell::Ui& ui, context::TopBar& top) {
  // The picture is 623 wide, stopping one pixel short of the side panel at x 624; its labels sit
  // at x 8, 168, 320 and 472 across it.
  top.topbar = Picture(ui, nullptr, "topbar", 0, 0, 623, 37, "topbar");
  top.pop1 = Label(ui, top.topbar, "pop1", 8, 6, 145, 25, Text(TextId::populationLabel));
  top.pop1->tooltip = Text(TextId::thePopulationOfYourSettlement);
  top.para1 = Label(ui, top.topbar, "para1", 168, 6, 137, 25, Text(TextId::goldLabel));
  top.para1->tooltip = Text(TextId::theAmountOfGoldIn);
  top.FoodS = Label(ui, top.topbar, "FoodS", 320, 6, 137, 25, Text(TextId::foodLabel));
  top.FoodS->tooltip = Text(TextId::theAmountOfFoodStored);
  top.tarih = Label(ui, top.topbar, "tarih", 472, 6, 145, 25, Text(TextId::date));
}

void LayOutMessageBar(shell::Ui& ui, context::MessageBar& message) {
  // Placed just below the 37-pixel top bar and hidden until a message is shown.
  message.haber = Button(ui, nullptr, "haber", 168, 48, 329, 33, "");
  message.haber->background = shell::kPanelBlue;
  message.haber->visible = false;
}

// The BUILD MODE box; positions from its own top-left corner.
void LayOutBuildMode(shell::Ui& ui, shell::Widget* sidePanel, context::BuildBox& build) {
  // Unlike Entry, these are panel coordinates: (16, 264) is window (640, 248), between PREFERENCES
  // ending at window y 242 and GAME MENU at 512.
  Widget* f = build.Frame1 = Picture(ui, sidePanel, "Frame1", 16, 264, 145, 258, "buildmode");
  build.inform = Label(ui, f, "inform", 8, 4, 57, 19, Text(TextId::info));
  build.building = Label(ui, f, "building", 80, 4, 57, 19, Text(TextId::build));
  build.Label4 = Label(ui, f, "Label4", 8, 32, 129, 25, Text(TextId::buildMode), kBoxTitlePoints);
  build.buildcurrent = Label(ui, f, "buildcurrent", 16, 56, 113, 17, Text(TextId::currentRoadPadded),
                             kSmallPoints, Align::Left);
  build.namlbl = Label(ui, f, "namlbl", 8, 64, 129, 25, "");
  build.buildprice =
      Label(ui, f, "buildprice", 16, 72, 113, 17, Text(TextId::priceOfRoad), kSmallPoints, Align::Left);

  struct ToolLabel {
    int index, x, y, w;
    TextId caption;
  };
  // Two columns, four rows, then Demolish over the whole width; the order is the drawing order.
  constexpr ToolLabel kTools[] = {
      {7, 8, 102, 57, TextId::road},      {0, 77, 103, 65, TextId::residence},
      {8, 8, 134, 57, TextId::farm},      {1, 80, 134, 57, TextId::market},
      {4, 9, 166, 57, TextId::church},    {2, 80, 166, 57, TextId::school},
      {5, 9, 198, 57, TextId::doctor},    {3, 80, 198, 57, TextId::tavern},
      {6, 8, 229, 129, TextId::demolish},
  };
  for (const ToolLabel& t : kTools) {
    float points = t.index == 0 ? kSmallPoints : kEntryPoints;  // "Residence" needs the smaller face
    build.command1[static_cast<std::size_t>(t.index)] =
        Label(ui, f, "command1(" + std::to_string(t.index) + ")", t.x, t.y, t.w, 21, Text(t.caption), points);
  }
}

// The side panel, with the BUILD MODE box inside it.
void LayOutSidePanel(shell::Ui& ui, context::SidePanel& side, context::BuildBox& build) {
  // Starts at y -16 and is 618 high, reaching window y 602; children given window coordinates
  // subtract (624, -16).
  Widget panel = Make(WidgetKind::Panel, "sidepanel", 624, -16, 177, 618);
  panel.background = shell::kPanelBlue;
  Widget* s = side.sidePanel = &ui.Add(std::move(panel), nullptr);

  // 632 - 624 = 8 and 8 - (-16) = 24 put the frame at (8, 24) in the panel, leaving 8 pixels on
  // each side of its 161 within the panel's 177.
  Widget frame = Make(WidgetKind::Panel, "sideframe", 632 - s->x, 8 - s->y, 161, 585);
  frame.border = true;
  frame.enabled = false;
  side.sideFrame = &ui.Add(std::move(frame), s);

  side.logo = Picture(ui, s, "logo", 640 - s->x, 16 - s->y, 145, 55, "logo");
  side.logo->tooltip = Text(TextId::theMakerOfThisGame);

  // Window (640, 80); the letters below are placed from this box's corner.
  Widget* v = side.viewModeBox = Picture(ui, s, "viewmode", 640 - s->x, 80 - s->y, 145, 80, "viewmode");
  side.viewModeTitle = Label(ui, v, "viewtitle", 8, 4, 129, 25, Text(TextId::viewMode), kBoxTitlePoints);
  side.currentview = Label(ui, v, "currentview", 8, 30, 129, 21, Text(TextId::normalView), kSmallPoints);
  constexpr TextId kLetters[] = {TextId::viewLetterNormal, TextId::viewLetterMarket,
                                 TextId::viewLetterSchool, TextId::viewLetterTavern,
                                 TextId::viewLetterChurch, TextId::viewLetterDoctor};
  // Six letters 24 pixels apart and 25 wide, so neighbours overlap by one; y 136 - 80 = 56 is
  // window y 136 taken from the box at 80. The index i is the view number ShowViewCaption and
  // ChooseViewMode take, and kLetters follows kCaptions' order.
  for (int i = 0; i < 6; ++i)
    side.seer[static_cast<std::size_t>(i)] =
        Label(ui, v, "seer(" + std::to_string(i) + ")", 24 * i, 136 - 80, 25, 25, Text(kLetters[i]));

  // The entries sit 40 pixels apart at window y 168 and 208, then 512 and 552, with the BUILD MODE
  // box filling window y 248 to 506 between them.
  side.Statusreport = Entry(ui, s, "Statusreport", 640, 168, Text(TextId::statusEntry));
  side.Command5 = Entry(ui, s, "Command5", 640, 208, Text(TextId::preferences));
  LayOutBuildMode(ui, s, build);
  side.gmmenu = Entry(ui, s, "gmmenu", 640, 512, Text(TextId::gameMenu));
  side.Label3 = Entry(ui, s, "Label3", 640, 552, Text(TextId::goals));
}

void LayOutTileInfo(shell::Ui& ui, context::TileInfoPanel& tile) {
  Widget* t = tile.tileinfo =
      Picture(ui, nullptr, "tileinfo", kTileInfoParkedX, kTileInfoParkedY, 141, 157, "tileinfo");
  // The tile information comes after the side panel, so it lies over the tool labels it covers.
  t->background = shell::kPanelBlue;  // covers the tool labels even where its picture is see-through
  // One line every 16 pixels, 17 high, from the effect area down to the verdict.
  auto line = [&ui, t](const char* name, int y, const std::string& text) {
    return Label(ui, t, name, 16, y, 121, 17, text, kInfoPoints, Align::Left);
  };
  tile.buildsize = line("buildsize", 4, Text(TextId::effectArea));
  tile.poplbl = line("poplbl", 20, Text(TextId::maxHousing));
  tile.mailbl = line("mailbl", 36, Text(TextId::maintenance));
  tile.marlbl = line("marlbl", 52, Text(TextId::marketAccessLine));
  tile.chulbl = line("chulbl", 68, Text(TextId::churchAccessLine));
  tile.schlbl = line("schlbl", 84, Text(TextId::schoolAccessLine));
  tile.doclbl = line("doclbl", 100, Text(TextId::doctorAccessLine));
  tile.tavlbl = line("tavlbl", 116, Text(TextId::tavernAccessLine));
  tile.totlbl = line("totlbl", 132, Text(TextId::total));
  // What a home lacks for its next level, beside the verdict over the map's edge: the panel has no room
  // below its lines.
  Widget* growth = tile.growthlbl = Label(ui, nullptr, "growthlbl", kTileInfoX - kGrowthLineW, kGrowthLineY,
                                          kGrowthLineW, kGrowthLineH, "", kInfoPoints, Align::Left);
  growth->background = shell::kPanelBlue;
  growth->border = true;
  growth->visible = false;
  growth->shownWith = t;
}

void LayOutDialogs(context::Game& game) {
  shell::Ui& ui = game.ui;
  context::Controls& c = game.controls;
  // OPTIONS goes below the three entries of old, which keep their places.
  Widget* g = c.menu.gamemenu = Dialog(ui, "gamemenu", Text(TextId::gameMenu), 250, 210, 217, 229);
  c.menu.gmSave = Button(ui, g, "gmsave", 30, 40, 157, 33, Text(TextId::saveGame));
  c.menu.gmLoad = Button(ui, g, "gmload", 30, 84, 157, 33, Text(TextId::loadGame));
  c.menu.gmQuit = Button(ui, g, "gmquit", 30, 128, 157, 33, Text(TextId::quitGame));
  game.optionsPanel.gameMenuEntry =
      Button(ui, g, "gmoptions", 30, 172, 157, 33, Text(TextId::optionsPanelTitle));
  // The close button spans x 190 to 213 of the menu's 217.
  c.menu.gmClose = Button(ui, g, "gmclose", 190, 2, 23, 21, Text(TextId::close));
  // SHOW SOLUTION goes below OPTIONS; the menu grows for it where it shows (render::FitGameMenu).
  c.menu.gmSolution = Button(ui, g, "gmsolution", 30, 216, 157, 33, Text(TextId::showSolution));
  // At y 216 it would end at 249, below the menu's 229, so it starts hidden until the menu is
  // grown for it.
  c.menu.gmSolution->visible = false;

  c.prefs.showpref = Dialog(ui, "showpref", Text(TextId::preferences), 200, 200, 265, 241);
  LayOutPreferences(ui, c.prefs);
  c.status.statusframe = Dialog(ui, "statusframe", Text(TextId::statusReport), 75, 85, 489, 473);
  LayOutStatusReport(ui, c.status);

  Widget* b = c.info.bilgi = Dialog(ui, "bilgi", Text(TextId::gameMenu), 200, 200, 297, kInformationBoxH);
  c.info.bilgilabel =
      Label(ui, b, "bilgilabel", 16, 28, 265, kInformationTextH, "", kSmallPoints, Align::Left);
  // OK spans x 108 to 189 and the hint button 193 to 289, inside the 297-wide box; the hint starts
  // hidden.
  c.info.bilgiOk = Button(ui, b, "bilgiok", 108, kInformationButtonsTop, 81, 27, Text(TextId::ok));
  c.info.bilgiHint = Button(ui, b, "bilgihint", 193, kInformationButtonsTop, 96, 27, Text(TextId::hint));
  c.info.bilgiHint->visible = false;

  Widget* m = c.result.mscompfrm = Dialog(ui, "mscompfrm", "", 200, 200, 257, 121);
  c.result.mscompCaption =
      Label(ui, m, "mscomplbl", 8, 44, 241, 33, Text(TextId::missionCompleted), kDialogTitlePoints);
  c.result.mscompSolution = Button(ui, m, "mscompsolution", 48, 80, 161, 28, Text(TextId::showSolution));
  // Hidden at first, like the game menu's solution entry.
  c.result.mscompSolution->visible = false;

  c.save.framesave =
      Dialog(ui, "framesave", Text(TextId::saveGame), (700 - 241) / 2, (700 - 369) / 2, 241, 369);
  c.load.frameload =
      Dialog(ui, "frameload", Text(TextId::loadGame), (700 - 241) / 2, (700 - 345) / 2, 241, 345);
  // Comes after both frames are stored in c, which it receives whole.
  LayOutSaveLoadDialogs(ui, c);
  // Centred in 800 x 600: (800 - 249) / 2 = 275 and (600 - 73) / 2 = 263.
  Widget* l = c.load.Frametoload = Dialog(ui, "Frametoload", "", (800 - 249) / 2, (600 - 73) / 2, 249, 73);
  Label(ui, l, "loadinglbl", 8, 26, 233, 33, Text(TextId::loadingGame), kDialogTitlePoints);

  // The legend bar runs from window y 520 to 585 and so covers the goal bar at 560 to 585, which
  // is why ChooseViewMode shows only one of them at a time.
  Widget* legend = c.bars.Frame13 = Bar(ui, "Frame13", 100, 520, 433, 65);
  // One line each, in the colour it explains, small enough that the longest fits the bar's width.
  struct LegendLine {
    const char* name;
    int y;
    TextId caption;
    Colour colour;
  };
  // Lines start 15 pixels apart and are 16 high, so the last, at 46, ends at 62 within the bar's
  // 65.
  constexpr LegendLine kLegend[] = {
      {"legendtitle", 1, TextId::legend, shell::kBlack},
      {"legendblue", 16, TextId::blueResidencesWhichHaveAccess, Colour{0, 0, 200}},
      {"legendred", 31, TextId::redResidencesWhichDoNot, Colour{200, 0, 0}},
      {"legendgrey", 46, TextId::greyNonResidentialBuildings, Colour{96, 96, 96}},
  };
  for (const LegendLine& line : kLegend) {
    // The colour is set through the pointer Label returns, after the label is added.
    Label(ui, legend, line.name, 6, line.y, 421, 16, Text(line.caption), kSmallPoints, Align::Left)
        ->textColour = line.colour;
  }
  // A single centred line spanning the bar's full 409-pixel width, captioned empty until a goal is
  // shown.
  Widget* goal = c.bars.Frame21 = Bar(ui, "Frame21", 100, 560, 409, 25);
  c.bars.goalCaption = Label(ui, goal, "goallbl", 0, 2, 409, 21, "");
  // At (623, 0), 37 high like the top bar, it lies over the side panel's top corner and reaches x
  // 801.
  Widget* banner = c.bars.Frame20 = Bar(ui, "Frame20", 623, 0, 178, 37);
  c.bars.bannerEnd = Label(ui, banner, "demoend", 0, 1, 178, 17, Text(TextId::clickHereToEnd), kSmallPoints);
  c.bars.bannerTitle =
      Label(ui, banner, "demotitle", 0, 18, 178, 18, Text(TextId::theDemonstration), kSmallPoints);
  // Over the map, clear of the side panel.
  LayOutOptionsPanel(ui, game.optionsPanel, (624 - kOptionsPanelW) / 2, 37 + (563 - kOptionsPanelH) / 2);
  LayOutKeyHelp(ui, c.keys, game.session.options.keys);
}

}  // namespace

// The order of these calls sets what lies above what: each group is added over those before it, so
// the tool tip covers the map panels and every dialog and bar covers the tip.
void LayOutGameWindow(context::Game& game) {
  shell::Ui& ui = game.ui;
  context::Controls& c = game.controls;
  LayOutTopBar(ui, c.top);
  LayOutMessageBar(ui, c.message);
  // The side panel is laid out before the tile information, which must lie over its tool labels.
  LayOutSidePanel(ui, c.side, c.build);
  LayOutTileInfo(ui, c.tile);
  // Over the map and the tile information, under every dialog and panel that may open over it.
  LayOutToolTip(ui, c.build);
  // Last, so every dialog, bar, the options panel and the key help lie over everything added
  // before.
  LayOutDialogs(game);
}

}  // namespace render
