#pragma once
// The named controls and timers of the game window, a record per panel. The widgets and timers themselves
// live in the window's Ui and TimerSet (whose storage never moves), so handlers reach them through these
// pointers without looking names up on every tick; a panel's procedures need only its own record.
#include <array>

#include "shell/toolkit/timers.h"
#include "shell/toolkit/widget.h"

namespace context {

// The bar along the top: population, gold, food and date.
struct TopBar {
  shell::Widget* topbar = nullptr;
  shell::Widget* pop1 = nullptr;
  shell::Widget* para1 = nullptr;
  shell::Widget* FoodS = nullptr;
  shell::Widget* tarih = nullptr;
};

// The message bar under it.
struct MessageBar {
  shell::Widget* haber = nullptr;
};

// The side panel: the view letters with their caption, STATUS, the preferences, the game menu and GOALS.
struct SidePanel {
  shell::Widget* sidePanel = nullptr;
  shell::Widget* sideFrame = nullptr;
  shell::Widget* logo = nullptr;
  shell::Widget* viewModeBox = nullptr;
  shell::Widget* viewModeTitle = nullptr;
  shell::Widget* currentview = nullptr;
  std::array<shell::Widget*, 6> seer{};
  shell::Widget* Statusreport = nullptr;
  shell::Widget* Command5 = nullptr;
  shell::Widget* gmmenu = nullptr;
  shell::Widget* Label3 = nullptr;
};

// The BUILD MODE box: build and info mode, the tool in hand with its price, and the tool labels.
struct BuildBox {
  shell::Widget* Frame1 = nullptr;
  shell::Widget* inform = nullptr;
  shell::Widget* building = nullptr;
  shell::Widget* Label4 = nullptr;
  shell::Widget* buildcurrent = nullptr;
  shell::Widget* namlbl = nullptr;
  shell::Widget* buildprice = nullptr;
  std::array<shell::Widget*, 9> command1{};  // label i chooses tool i + 1
  // The tip beside the tool label the pointer rests on: its box and its lines, hidden until it shows.
  shell::Widget* tooltip = nullptr;
  std::array<shell::Widget*, 7> tooltipLine{};
};

// The tile information panel.
struct TileInfoPanel {
  shell::Widget* tileinfo = nullptr;
  shell::Widget* buildsize = nullptr;
  shell::Widget* poplbl = nullptr;
  shell::Widget* mailbl = nullptr;
  shell::Widget* marlbl = nullptr;
  shell::Widget* chulbl = nullptr;
  shell::Widget* schlbl = nullptr;
  shell::Widget* doclbl = nullptr;
  shell::Widget* tavlbl = nullptr;
  shell::Widget* totlbl = nullptr;
  // What a home lacks for its next level: a line over the map beside the last lines, for the panel has
  // no room below them; shown with the panel.
  shell::Widget* growthlbl = nullptr;
};

// The dialogs and panels over the map, hidden until opened.

struct GameMenu {
  shell::Widget* gamemenu = nullptr;
  shell::Widget* gmSave = nullptr;
  shell::Widget* gmLoad = nullptr;
  shell::Widget* gmQuit = nullptr;
  shell::Widget* gmClose = nullptr;
  shell::Widget* gmSolution = nullptr;  // SHOW SOLUTION, in a campaign mission or a puzzle
};

struct InformationBox {
  shell::Widget* bilgi = nullptr;
  shell::Widget* bilgilabel = nullptr;
  shell::Widget* bilgiOk = nullptr;
  shell::Widget* bilgiHint = nullptr;  // HINT, beside OK while the box shows a mission's goals
};

// The preferences: the music list, the sound-effects switch, the game speed with its two buttons, the
// farm-animation and sprites switches, and the close button.
struct PreferencesPanel {
  shell::Widget* showpref = nullptr;
  shell::Widget* Combo1 = nullptr;
  shell::Widget* scrollspeedminus = nullptr;
  shell::Widget* gamespeedminus = nullptr;
  shell::Widget* gamespeed = nullptr;
  shell::Widget* gamespeedplus = nullptr;
  shell::Widget* zoomminus = nullptr;
  shell::Widget* spriteonoff = nullptr;
  shell::Widget* Command7 = nullptr;
};

// The status report: month labels mon1lbl .. mon4lbl, value labels stlbl1(i) .. stlbl4(i) for rows
// i = 0..13, the tax rate with its two buttons, and the close button.
struct StatusReportPanel {
  shell::Widget* statusframe = nullptr;
  std::array<shell::Widget*, 4> monlbl{};
  std::array<std::array<shell::Widget*, 14>, 4> stlbl{};
  shell::Widget* showtaxrate = nullptr;
  shell::Widget* taxrateminus = nullptr;
  shell::Widget* taxrateplus = nullptr;
  shell::Widget* statusclose = nullptr;
};

// The mission's result.
struct ResultPanel {
  shell::Widget* mscompfrm = nullptr;
  shell::Widget* mscompCaption = nullptr;
  shell::Widget* mscompSolution = nullptr;  // SHOW SOLUTION, after a failed mission or puzzle
};

struct SaveDialog {
  shell::Widget* framesave = nullptr;
  shell::Widget* savename = nullptr;   // the name box, followed by ".SAV"
  shell::Widget* savelist = nullptr;   // the "*.sav" files of the data folder
  shell::Widget* saveempty = nullptr;  // over the list while it is empty
  shell::Widget* savebutton = nullptr;
  shell::Widget* savecancel = nullptr;
};

// The load dialog, and the "Loading game.." notice shown while a chosen game is loaded.
struct LoadDialog {
  shell::Widget* frameload = nullptr;
  shell::Widget* loadlist = nullptr;
  shell::Widget* loadempty = nullptr;  // over the list while it is empty
  shell::Widget* loadbutton = nullptr;
  shell::Widget* loadcancel = nullptr;
  shell::Widget* Frametoload = nullptr;
};

// The bars along the bottom of the map: the legend of the access views, the puzzle goal bar and the
// demonstration's banner.
struct BottomBars {
  shell::Widget* Frame13 = nullptr;
  shell::Widget* Frame21 = nullptr;
  shell::Widget* goalCaption = nullptr;
  shell::Widget* Frame20 = nullptr;
  shell::Widget* bannerEnd = nullptr;    // "CLICK HERE TO END"
  shell::Widget* bannerTitle = nullptr;  // "THE DEMONSTRATION"
};

// The list of keys F1 shows, over every other panel.
struct KeyHelp {
  shell::Widget* keyhelp = nullptr;
  shell::Widget* keyhelpClose = nullptr;
};

struct Controls {
  TopBar top;
  MessageBar message;
  SidePanel side;
  BuildBox build;
  TileInfoPanel tile;
  GameMenu menu;
  InformationBox info;
  PreferencesPanel prefs;
  StatusReportPanel status;
  ResultPanel result;
  SaveDialog save;
  LoadDialog load;
  BottomBars bars;
  KeyHelp keys;

  // Timers.
  shell::Timer* Timer1 = nullptr;            // top bar, 200 ms
  shell::Timer* Timer2 = nullptr;            // simulation tick, 1000 ms
  shell::Timer* Timer4 = nullptr;            // message bar, 250 ms
  shell::Timer* Timer5 = nullptr;            // pointer, scrolling, hover and outline, 25 ms
  shell::Timer* Timer6 = nullptr;            // walker movement, 150 ms
  shell::Timer* Timer7 = nullptr;            // walker spawning, 3000 ms
  shell::Timer* Timer8 = nullptr;            // removal of buildings cut off from the roads, 7500 ms one-shot
  shell::Timer* Timer12 = nullptr;           // earthquake shaking, 30 ms
  shell::Timer* Timer100 = nullptr;          // music schedule, 1000 ms
  shell::Timer* demoTimer = nullptr;         // demonstration script, 1000 ms
  shell::Timer* puzzleGoalTimer = nullptr;   // puzzle goal check, 1000 ms
  shell::Timer* delayedLoadTimer = nullptr;  // load of a chosen saved game, 500 ms one-shot
  shell::Timer* missionReturnTimer = nullptr;  // back to the front end after a result, 1000 ms one-shot
  shell::Timer* cancelledLoadReturnTimer =
      nullptr;  // back after a load cancelled at opening, 500 ms one-shot
  // The pointer's rest on a tool label before its tip shows, 500 ms one-shot.
  shell::Timer* toolTipTimer = nullptr;
};

}  // namespace context
