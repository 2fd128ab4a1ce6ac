/*
 * Builds every widget of the front end once and keeps the ones other code reaches in Controls.
 * LayOutFrontEnd calls one builder per page in a fixed order. Each page is a hidden panel centred
 * on the window. Its labels, boxes, pictures and buttons are added with the panel as parent, at
 * positions relative to it. For example, the main menu's first entry sits 40 and 96 pixels inside
 * a panel centred at (283, 123), so on screen it starts at (323, 219), which is where the hover
 * zones expect it.
 */
#include "frontend/layout.h"

#include <string>
#include <utility>

#include "missions/puzzles.h"
#include "render/campaign_texts.h"
#include "render/layout_widgets.h"
#include "render/options_layout.h"
#include "render/texts.h"

namespace frontend {

using render::Text;
using render::TextId;

namespace {

using render::kDialogTitlePoints;
using render::kInfoPoints;
using render::kSmallPoints;
using render::Label;
using render::Make;
using shell::Align;
using shell::Widget;
using shell::WidgetKind;

// Entry and button sizes shared by every panel: entries are 155 x 33 and start 40 pixels in from
// the panel's left edge.
constexpr int kEntryW = 155, kEntryH = 33, kEntryLeft = 40;
constexpr int kButtonW = 145, kButtonH = 33;

// Builds a numbered widget name, e.g. Indexed("cmlock", 3) gives "cmlock(3)".
std::string Indexed(const char* name, int i) {
  return std::string(name).append("(").append(std::to_string(i)).append(")");
}

// A panel of the given size, hidden, centred on the window.
Widget* Panel(shell::Ui& ui, std::string name, int w, int h) {
  // The widget is moved into the Ui. The returned pointer is what Centre and the callers work on.
  Widget panel = Make(WidgetKind::Panel, std::move(name), 0, 0, w, h);
  panel.background = shell::kPanelBlue;
  panel.border = true;
  panel.visible = false;
  Widget* p = &ui.Add(std::move(panel));
  Centre(*p);
  return p;
}

// A menu entry: a transparent label, centred, on the entry picture.
Widget* Entry(shell::Ui& ui, Widget* panel, std::string name, int top, std::string caption) {
  Widget* w = Label(ui, panel, std::move(name), kEntryLeft, top, kEntryW, kEntryH, std::move(caption));
  w->picture = "entry";
  return w;
}

Widget* PanelButton(shell::Ui& ui, Widget* panel, std::string name, int x, int y, std::string caption) {
  Widget* b = render::Button(ui, panel, std::move(name), x, y, kButtonW, kButtonH, std::move(caption));
  b->background = kButtonFace;
  return b;
}

Widget* PanelTitle(shell::Ui& ui, Widget* panel, std::string name, int y, std::string caption) {
  // A title spans the panel's full width at x 0 and is 26 pixels high, so its centred caption sits
  // over the panel's middle.
  return Label(ui, panel, std::move(name), 0, y, panel->w, 26, std::move(caption), kDialogTitlePoints);
}

// A bordered box inside a panel, on the panel's colour.
Widget* Box(shell::Ui& ui, Widget* panel, std::string name, int x, int y, int w, int h) {
  Widget box = Make(WidgetKind::Panel, std::move(name), x, y, w, h);
  box.background = shell::kPanelBlue;
  box.border = true;
  return &ui.Add(std::move(box), panel);
}

void LayOutBackground(shell::Ui& ui, Controls& c) {
  // Covers the whole window, under everything added after it.
  Widget background = Make(WidgetKind::Picture, "frontback", 0, 0, kWindowWidth, kWindowHeight);
  background.picture = "frontend";
  background.enabled = false;  // clicks on the background do nothing
  c.background = &ui.Add(std::move(background));
  // The serif face we ship runs wider than the one the title was sized for: 60 points fill the title's
  // 553 pixels as 72 would there.
  c.title = Label(ui, nullptr, "vtitle", 120, 24, 553, 105, Text(TextId::gameTitle), 60.0f);
  c.title->fontFace = "serif";
  c.title->textColour = kTitleColour;
}

void LayOutMainMenu(shell::Ui& ui, Controls& c) {
  // Six entries, 40 pixels apart from y 96. mainEntry is filled from index 1, because the hover
  // code numbers entries from 1 and treats 0 as "none"; slot 0 is left unset here.
  Widget* m = c.main = Panel(ui, "main", 233, 353);
  PanelTitle(ui, m, "maintitle", 32, Text(TextId::mainMenuTitle));
  c.mainEntry[1] = Entry(ui, m, "mainnew", 96, Text(TextId::newGame));
  c.mainEntry[2] = Entry(ui, m, "mainload", 136, Text(TextId::loadGame));
  c.mainEntry[3] = Entry(ui, m, "mainhelp", 176, Text(TextId::demoGame));
  c.mainEntry[4] = Entry(ui, m, "mainoptions", 216, Text(TextId::optionsPanelTitle));
  c.mainEntry[5] = Entry(ui, m, "maincredits", 256, Text(TextId::credits));
  c.mainEntry[6] = Entry(ui, m, "mainquit", 296, Text(TextId::exitGame));
}

void LayOutNewGameMenu(shell::Ui& ui, Controls& c) {
  Widget* s = c.startnew = Panel(ui, "startnew", 233, 337);
  // The slots do not follow screen order: campaign 1, puzzle 4, open play 2, back 3, from top to
  // bottom. kStartZones lists its zones in that same order, and Description and GoBack pick
  // entries by these indices.
  c.startEntry[1] = Entry(ui, s, "stcampaign", 32, Text(TextId::campaign));
  c.startEntry[4] = Entry(ui, s, "stpuzzle", 72, Text(TextId::puzzlePlay));
  c.startEntry[2] = Entry(ui, s, "stopen", 112, Text(TextId::openPlay));
  c.startEntry[3] = Entry(ui, s, "stback", 272, Text(TextId::backToMain));
  // The description box, between the open-play entry (ending at 145) and the back entry (at 272).
  // Hovering a start entry replaces its caption.
  c.Label4 = Label(ui, s, "Label4", 48, 160, 137, 97, "", kInfoPoints);
  c.Label4->border = true;
}

void LayOutCampaignList(shell::Ui& ui, Controls& c) {
  Widget* p = c.campaignList = Panel(ui, "campaignlist", 481, 361);
  PanelTitle(ui, p, "campaigntitle", 8, Text(TextId::campaignMissions));
  Widget* list = c.missionListBox = Box(ui, p, "missionlist", 16, 40, 257, 273);
  // Ten mission rows, 26 pixels apart. The arrays are indexed from 0 while the widget names count
  // from 1: row 0 is "cmission(1)".
  for (int i = 0; i < 10; ++i) {
    // A padlock at the end of a mission's row while it is not open yet; under its label, which takes the
    // clicks over it.
    Widget lock = Make(WidgetKind::Picture, Indexed("cmlock", i + 1), 232, 8 + 26 * i, 16, 16);
    // The lock sits 4 pixels below its row's top, at x 232 to 248, inside the label's 4 to 253
    // span.
    lock.picture = "lock";
    lock.visible = false;
    c.missionLock[static_cast<std::size_t>(i)] = &ui.Add(std::move(lock), list);
    c.missionLabel[static_cast<std::size_t>(i)] =
        Label(ui, list, Indexed("cmission", i + 1), 4, 4 + 26 * i, 249, 24,
              render::Translated(render::kCampaignTexts[static_cast<std::size_t>(i)].listLabel),
              render::kEntryPoints, Align::Left);
  }
  // Right of the mission list, which ends at x 273.
  Widget* details = c.detailsBox = Box(ui, p, "missiondetails", 288, 40, 177, 137);
  Label(ui, details, "detailstitle", 8, 4, 161, 22, Text(TextId::missionDetails), render::kBoxTitlePoints,
        Align::Left);
  // Detail row k sits at y 30 + 24k: the four rows below start at 30, 54, 78 and 102, all inside
  // the 137-pixel box.
  auto line = [&ui, details](const char* name, int k, const std::string& caption) {
    return Label(ui, details, name, 8, 30 + 24 * k, 161, 22, caption, kSmallPoints, Align::Left);
  };
  c.detailDifficulty = line("lbldifficulty", 0, Text(TextId::detailDifficulty));
  c.detailMapSize = line("lblmapsize", 1, Text(TextId::detailMapSize));
  c.detailFertility = line("lblfertility", 2, Text(TextId::detailFertility));
  c.detailStatus = line("lblstatus", 3, Text(TextId::detailStatus));
  c.campaignCancel = PanelButton(ui, p, "cmcancel", 304, 313, Text(TextId::cancel));
}

void LayOutBriefing(shell::Ui& ui, Controls& c) {
  Widget* p = c.briefing = Panel(ui, "briefing", 521, 433);
  // Title, story and goal start empty. ShowBriefing fills them for the chosen mission.
  c.briefingTitle = PanelTitle(ui, p, "brieftitle", 8, "");
  c.briefingStory = Label(ui, p, "briefstory", 24, 44, 473, 233, "", kSmallPoints, Align::Left);
  Widget* goals = Box(ui, p, "briefgoals", 24, 288, 473, 81);
  Label(ui, goals, "briefgoalstitle", 8, 4, 457, 20, Text(TextId::goals), render::kBoxTitlePoints,
        Align::Left);
  c.briefingGoal = Label(ui, goals, "briefgoal", 8, 26, 457, 50, "", kSmallPoints, Align::Left);
  c.briefingCancel = PanelButton(ui, p, "briefcancel", 96, 385, Text(TextId::cancel));
  c.briefingPlay = PanelButton(ui, p, "briefplay", 280, 385, Text(TextId::play));
  c.briefingSolution = PanelButton(ui, p, "briefsolution", 368, 6, Text(TextId::showSolution));
}

void LayOutPuzzleList(shell::Ui& ui, Controls& c) {
  Widget* p = c.puzzleList = Panel(ui, "puzzlelist", 433, 433);
  PanelTitle(ui, p, "puzzletitle", 8, Text(TextId::puzzlePlayMissions));
  Label(ui, p, "puznote1", 16, 36, 401, 22, Text(TextId::theMissionsAreRankedAccording), kInfoPoints);
  // Ten puzzle rows from y 64. Each dot is drawn 4 pixels lower than its label, centring the
  // 16-pixel dot on the 24-pixel row, at x 124 to 140 just left of the label at 148.
  for (int i = 0; i < 10; ++i) {
    const auto n = static_cast<std::size_t>(i);
    Widget mark = Make(WidgetKind::Picture, Indexed("pmark", i + 1), 124, 68 + 26 * i, 16, 16);
    mark.picture = "dot";
    c.puzzleMark[n] = &ui.Add(std::move(mark), p);
    c.puzzleLabel[n] = Label(ui, p, Indexed("pmission", i + 1), 148, 64 + 26 * i, 161, 24,
                             std::string(render::PuzzleListLabel(i + 1)), render::kEntryPoints, Align::Left);
  }
  // The goal of the puzzle under the pointer, beside the list, framed once there is one.
  c.puzzleGoal = Label(ui, p, "puzzlegoal", 316, 64, 105, 120, "", kInfoPoints);
  Label(ui, p, "puznote2", 16, 330, 401, 40, Text(TextId::itIsStronglyRecommendedThat), kInfoPoints);
  c.puzzleCancel = PanelButton(ui, p, "pzcancel", 144, 382, Text(TextId::cancel));
}

void LayOutOpenPlay(shell::Ui& ui, Controls& c) {
  Widget* p = c.openPlay = Panel(ui, "openplay", 433, 361);
  PanelTitle(ui, p, "openplaytitle", 8, Text(TextId::openPlay));
  struct Group {
    const char* name;
    TextId title;
    std::array<TextId, kOptionsPerGroup> captions;
  };
  // The order of kGroups decides which row of optionBox and optionText each group fills, and
  // OptionClicked indexes its own option table by that same row.
  constexpr std::array<Group, kOptionGroups> kGroups{{
      {"size", TextId::mapSizeChoice, {TextId::small, TextId::medium, TextId::large}},
      {"fertility", TextId::fertility, {TextId::good, TextId::normal, TextId::bad}},
      {"money", TextId::money, {TextId::low, TextId::normal, TextId::high}},
  }};
  for (int g = 0; g < kOptionGroups; ++g) {
    const Group& group = kGroups[static_cast<std::size_t>(g)];
    // Boxes at x 16, 152 and 288, each 129 wide, so the last ends at 417, 16 pixels inside the
    // 433-wide panel.
    Widget* box = Box(ui, p, std::string("opt").append(group.name), 16 + 136 * g, 44, 129, 137);
    Label(ui, box, std::string("opt").append(group.name).append("title"), 0, 4, 129, 22, Text(group.title),
          render::kBoxTitlePoints);
    for (int i = 0; i < kOptionsPerGroup; ++i) {
      const auto gi = static_cast<std::size_t>(g), ii = static_cast<std::size_t>(i);
      // A tick box is an empty white 17 x 17 label. ShowMarks writes "X" into it when its option
      // is chosen. These names count from 0, e.g. "chksize(0)".
      Widget* tick = Label(ui, box, Indexed(std::string("chk").append(group.name).c_str(), i), 12,
                           36 + 32 * i, 17, 17, "", kSmallPoints);
      tick->background = shell::kWhite;
      tick->border = true;
      c.optionBox[gi][ii] = tick;
      c.optionText[gi][ii] =
          Label(ui, box, Indexed(std::string("chk").append(group.name).append("text").c_str(), i), 36,
                34 + 32 * i, 85, 21, Text(group.captions[ii]), render::kEntryPoints, Align::Left);
    }
  }
  // Starts with the full caption. ResetOpenPlayOptions and OptionClicked overwrite it with the
  // figure.
  c.difficultyLabel = Label(ui, p, "lbloveralldifficulty", 16, 200, 401, 28,
                            Text(TextId::overallDifficultyFull), render::kBoxTitlePoints);
  c.openPlayPlay = PanelButton(ui, p, "opplay", 56, 300, Text(TextId::playSpaced));
  c.openPlayCancel = PanelButton(ui, p, "opcancel", 232, 300, Text(TextId::cancelSpaced));
}

void LayOutCredits(shell::Ui& ui, Controls& c) {
  Widget* p = c.Frame10 = Panel(ui, "Frame10", 393, 369);
  PanelTitle(ui, p, "creditstitle", 16, Text(TextId::varnholtCredits));
  const std::string kLines[] = {
      Text(TextId::gameName),
      Text(TextId::aCityBuilderForThe),
      "",
      Text(TextId::designCodePicturesAndMusic),
      Text(TextId::theVarnholtTeam),
      "",
      Text(TextId::contactAndHomepage),
      Text(TextId::theVarnholtProjectPages),
  };
  int y = 60;
  int k = 0;
  for (const std::string& line : kLines) {
    Label(ui, p, Indexed("creditsline", k++), 16, y, 361, 26, line);
    y += 28;
  }
  c.creditsOk = PanelButton(ui, p, "creditsok", 124, 313, Text(TextId::okButton));
}

void LayOutNotices(shell::Ui& ui, Controls& c) {
  // The loading notice has no parent and is centred on the window itself. StartHandOver shows it
  // while a hand-over timer runs.
  c.lblloading = Label(ui, nullptr, "lblloading", 0, 0, 281, 73, Text(TextId::pleaseWaitWhileLoading),
                       kDialogTitlePoints);
  c.lblloading->background = shell::kPanelBlue;
  c.lblloading->border = true;
  c.lblloading->visible = false;
  Centre(*c.lblloading);
  // Over the campaign list, which stays open beneath it.
  c.command7 =
      render::Button(ui, nullptr, "command7", 0, 0, 321, 49, Text(TextId::completeThePreviousMissionsFirst));
  c.command7->background = kButtonFace;
  c.command7->visible = false;
  Centre(*c.command7);
}

// Along the foot of the window, below every page: the pages reach down to y 516.
void LayOutMissionSummary(shell::Ui& ui, Controls& c) {
  // The bar spans x 8 to 792 and y 522 to 592, inside the 800 x 600 window.
  Widget bar = Make(WidgetKind::Panel, "summary", 8, 522, 784, 70);
  bar.background = shell::kPanelBlue;
  bar.border = true;
  bar.visible = false;
  Widget* p = c.summary = &ui.Add(std::move(bar));
  c.summaryTitle = Label(ui, p, "summarytitle", 12, 4, 470, 22, "", render::kBoxTitlePoints, Align::Left);
  c.summaryFigures = Label(ui, p, "summaryfigures", 12, 26, 470, 40, "", kSmallPoints, Align::Left);
  // Three 92-wide buttons at x 490, 588 and 686, so the last ends at 778, inside the bar's 784.
  // Their 33-pixel height from y 18 fits the bar's 70.
  constexpr int kW = 92, kTop = 18, kLeft = 490, kStep = 98;
  // CONTINUE, shown after a win only, first.
  c.summaryContinue =
      render::Button(ui, p, "summarycontinue", kLeft, kTop, kW, kButtonH, Text(TextId::continueButton));
  c.summaryRetry =
      render::Button(ui, p, "summaryretry", kLeft + kStep, kTop, kW, kButtonH, Text(TextId::retry));
  c.summaryMainMenu = render::Button(ui, p, "summarymainmenu", kLeft + 2 * kStep, kTop, kW, kButtonH,
                                     Text(TextId::mainMenuButton));
  for (Widget* b : {c.summaryRetry, c.summaryContinue, c.summaryMainMenu}) b->background = kButtonFace;

  // Same width and bottom edge (592) as the bar, but a window-level widget rather than the bar's
  // child. It is shown when the bar is not.
  c.quitNote = Label(ui, nullptr, "quitnote", 8, 548, 784, 44, "", render::kEntryPoints);
  c.quitNote->background = shell::kPanelBlue;
  c.quitNote->border = true;
  c.quitNote->visible = false;
}

}  // namespace

void Centre(shell::Widget& panel) {
  // Integer division drops the odd pixel. A 337-high panel gets y (600 - 337) / 2 = 131, leaving
  // 132 below it.
  panel.x = (kWindowWidth - panel.w) / 2;
  panel.y = (kWindowHeight - panel.h) / 2;
}

void LayOutFrontEnd(FrontEnd& frontEnd) {
  // Widgets are added in the order of these calls, so the notices and the summary bar come after
  // every page.
  shell::Ui& ui = frontEnd.ui;
  Controls& c = frontEnd.controls;
  ui.title = Text(TextId::gameName);
  ui.okCaption = Text(TextId::ok);
  LayOutBackground(ui, c);
  LayOutMainMenu(ui, c);
  LayOutNewGameMenu(ui, c);
  LayOutCampaignList(ui, c);
  LayOutBriefing(ui, c);
  LayOutPuzzleList(ui, c);
  LayOutOpenPlay(ui, c);
  LayOutCredits(ui, c);
  // The options panel is built by its own module, so it is centred here with the same formula as
  // Centre, applied to its fixed size.
  render::LayOutOptionsPanel(ui, frontEnd.optionsPanel, (kWindowWidth - render::kOptionsPanelW) / 2,
                             (kWindowHeight - render::kOptionsPanelH) / 2);
  LayOutNotices(ui, c);
  LayOutMissionSummary(ui, c);
}

}  // namespace frontend
