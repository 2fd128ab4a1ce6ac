/*
 * Checks the preferences panel through the window's own input dispatch: its layout, opening from
 * the side panel's Command5 at (200, 200) with a click sound when effects are on, closing with
 * "X", and the captions written from the settings on opening. Further tests step the game speed
 * among 16, 25 and 34, and toggle sound effects, farm animation and sprites, checking each
 * setting, its caption, and what it changes on the map and timers. ClickOn presses the middle of a
 * widget, so every click goes through hit testing just as the player's would, and WithPanelOpen
 * opens the panel this way before each toggle test.
 */
#include "render/preferences_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/passes.h"
#include "render/walker_removal.h"
#include "support/game_window_fixture.h"

namespace {

using test_support::GameWindow;

// A caption no setting shows, put in before opening so that each caption must be written.
const std::string kUnwritten = "(unwritten)";

// Clicks the middle of a widget through the window's input dispatch, as the player would.
void ClickOn(GameWindow& w, const shell::Widget& target) {
  // The middle is taken in window coordinates from WindowX and WindowY, not from the widget's own
  // x and y.
  shell::MouseDown(w.ui, shell::WindowX(target) + target.w / 2, shell::WindowY(target) + target.h / 2);
}

// A window whose game runs with the new game's settings, the panel opened from the side panel.
std::unique_ptr<GameWindow> WithPanelOpen(double speed = 25) {
  // Turns sprites and farm animation on so the toggle tests start from "On"; the default speed 25
  // is the one shown as "Normal".
  auto w = test_support::MakeGameWindow();
  w->game.state.gameSpeed = speed;
  w->game.state.spritesOn = 1;
  w->game.state.farmAnimationOn = 1;
  ClickOn(*w, *w->game.controls.side.Command5);
  return w;
}

// ---------------------------------------------------------------------------------------------------
// The panel

TEST(PreferencesPanel, RowsAndControlsSitOnTheInnerArea) {
  // Only builds the window and reads the controls; the panel is never opened here.
  auto w = test_support::MakeGameWindow();
  const context::Controls& c = w->game.controls;
  // The inner area starts at (24, 48) of the panel, which is at (200, 200).
  constexpr int left = 200 + 24, top = 200 + 48;
  // Every row label has this background; rows start 32 pixels apart and are 25 high.
  const shell::Colour rowColour{172, 170, 253};
  struct Row {
    const char* label;
    int top;
  };
  const Row rows[] = {{" Music", 8},
                      {" Sound effects", 40},
                      {" Game speed", 72},
                      {" Farm animation", 104},
                      {" Sprites", 136}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const shell::Widget* label = nullptr;
    // Finds each label by its exact caption, leading space included; the last match wins.
    for (const shell::Widget& wd : w->ui.widgets)
      if (wd.caption == row.label) label = &wd;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(shell::WindowY(*label), top + row.top);
    EXPECT_EQ(label->h, 25);
    EXPECT_EQ(label->background, rowColour);
    // 104 is the offset of the leftmost control, gamespeedminus, so each label must end before it.
    EXPECT_LT(shell::WindowX(*label) + label->w, left + 104);  // left of every control
  }
  struct Control {
    const shell::Widget* widget;
    int x, y;
  };
  // Offsets are from the inner area; on the speed row "<", the value and ">" sit at 104, 128 and
  // 192.
  for (const Control& k : {Control{c.prefs.Combo1, 112, 8}, Control{c.prefs.scrollspeedminus, 136, 40},
                           Control{c.prefs.gamespeedminus, 104, 72}, Control{c.prefs.gamespeed, 128, 72},
                           Control{c.prefs.gamespeedplus, 192, 72}, Control{c.prefs.zoomminus, 136, 104},
                           Control{c.prefs.spriteonoff, 136, 136}}) {
    SCOPED_TRACE(k.widget->name);
    EXPECT_EQ(shell::WindowX(*k.widget), left + k.x);
    EXPECT_EQ(shell::WindowY(*k.widget), top + k.y);
    EXPECT_FALSE(shell::IsShown(*k.widget));  // the panel is hidden until opened
  }
  EXPECT_EQ(c.prefs.Combo1->w, 97);
  EXPECT_EQ(c.prefs.gamespeed->w, 65);
  EXPECT_EQ(c.prefs.gamespeed->align, shell::Align::Centre);
  EXPECT_EQ(c.prefs.gamespeedminus->caption, "<");
  EXPECT_EQ(c.prefs.gamespeedplus->caption, ">");
  EXPECT_EQ(c.prefs.Combo1->items, (std::vector<std::string>{"Auto play", "Off", "Track 1", "Track 2",
                                                             "Track 3", "Track 4", "Track 5"}));
  // "X" in the panel's top-right corner.
  EXPECT_EQ(c.prefs.Command7->caption, "X");
  EXPECT_EQ(c.prefs.Command7->w, 20);
  EXPECT_EQ(c.prefs.Command7->h, 21);
  // The "X" must end within 6 pixels of the panel's right edge and start in its top 4 rows.
  EXPECT_GE(c.prefs.Command7->x + c.prefs.Command7->w, c.prefs.showpref->w - 6);
  EXPECT_LE(c.prefs.Command7->y, 4);
}

// The panel is moved to (10, 20) first, so opening must put it back at (200, 200) itself.
TEST(PreferencesPanel, OpensAt200200WithTheClickSoundAndClosesSilently) {
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  c.prefs.showpref->x = 10;
  c.prefs.showpref->y = 20;
  ClickOn(*w, *c.side.Command5);
  EXPECT_TRUE(c.prefs.showpref->visible);
  EXPECT_EQ(c.prefs.showpref->x, 200);
  EXPECT_EQ(c.prefs.showpref->y, 200);
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
  ClickOn(*w, *c.prefs.Command7);
  EXPECT_FALSE(c.prefs.showpref->visible);
  // Closing adds no sound: the list still holds only the opening click.
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
}

// The opening click sound follows soundEffectsOn, which lives in the session rather than the game
// state.
TEST(PreferencesPanel, OpeningWithSoundEffectsOffIsSilent) {
  auto w = test_support::MakeGameWindow();
  w->session.soundEffectsOn = 0;
  ClickOn(*w, *w->game.controls.side.Command5);
  EXPECT_TRUE(w->game.controls.prefs.showpref->visible);
  EXPECT_TRUE(w->platform.effects.empty());
}

// soundEffectsOn drives the scrollspeedminus caption, farmAnimationOn the zoomminus caption and
// spritesOn the spriteonoff caption.
TEST(PreferencesPanel, OpeningShowsTheCaptionOfEverySetting) {
  struct Case {
    double value;
    const char* caption;
  };
  for (const Case& k : {Case{0, "Off"}, Case{1, "On"}}) {
    SCOPED_TRACE(k.caption);
    auto w = test_support::MakeGameWindow();
    context::Controls& c = w->game.controls;
    // Start from the opposite captions, so each must be written.
    for (shell::Widget* b : {c.prefs.scrollspeedminus, c.prefs.zoomminus, c.prefs.spriteonoff})
      b->caption = kUnwritten;
    w->session.soundEffectsOn = k.value;
    w->game.state.farmAnimationOn = k.value;
    w->game.state.spritesOn = k.value;
    render::OpenPreferences(w->game);
    EXPECT_EQ(c.prefs.scrollspeedminus->caption, k.caption);
    EXPECT_EQ(c.prefs.zoomminus->caption, k.caption);
    EXPECT_EQ(c.prefs.spriteonoff->caption, k.caption);
  }
  // The three switches are read independently.
  auto w = test_support::MakeGameWindow();
  context::Controls& c = w->game.controls;
  w->session.soundEffectsOn = 0;
  w->game.state.farmAnimationOn = 1;
  w->game.state.spritesOn = 0;
  render::OpenPreferences(w->game);
  EXPECT_EQ(c.prefs.scrollspeedminus->caption, "Off");
  EXPECT_EQ(c.prefs.zoomminus->caption, "On");
  EXPECT_EQ(c.prefs.spriteonoff->caption, "Off");
}

// 16, 25 and 34 show Fast, Normal and Slow; any other speed, including 30, 20 and an unset Number,
// is set to 25 and shown as Normal.
TEST(PreferencesPanel, OpeningShowsTheGameSpeedAndFixesAnyOtherToNormal) {
  struct Case {
    core::Number speed;
    double after;
    const char* caption;
  };
  const Case cases[] = {{16, 16, "Fast"},   {25, 25, "Normal"}, {34, 34, "Slow"},
                        {30, 25, "Normal"}, {{}, 25, "Normal"}, {20, 25, "Normal"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.speed.value);
    auto w = test_support::MakeGameWindow();
    w->game.controls.prefs.gamespeed->caption = kUnwritten;
    w->game.state.gameSpeed = k.speed;
    render::OpenPreferences(w->game);
    EXPECT_EQ(w->game.state.gameSpeed, k.after);
    EXPECT_EQ(w->game.controls.prefs.gamespeed->caption, k.caption);
  }
}

// ---------------------------------------------------------------------------------------------------
// Game speed

TEST(PreferencesGameSpeed, EachButtonStepsTowardsItsEndAndStopsThere) {
  // slower presses "<", which raises the value towards 34; ">" lowers it towards 16. Each end
  // holds when pressed again.
  struct Case {
    double start;
    bool slower;  // "<" or ">"
    std::vector<double> speeds;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {16, true, {25, 34, 34}, {"Normal", "Slow", "Slow"}},
      {34, false, {25, 16, 16}, {"Normal", "Fast", "Fast"}},
      {25, true, {34, 34}, {"Slow", "Slow"}},
      {25, false, {16, 16}, {"Fast", "Fast"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.start << (k.slower ? " <" : " >"));
    auto w = WithPanelOpen(k.start);
    const context::Controls& c = w->game.controls;
    for (std::size_t i = 0; i < k.speeds.size(); ++i) {
      ClickOn(*w, k.slower ? *c.prefs.gamespeedminus : *c.prefs.gamespeedplus);
      EXPECT_EQ(w->game.state.gameSpeed, k.speeds[i]);
      EXPECT_EQ(c.prefs.gamespeed->caption, k.captions[i]);
    }
  }
}

// A new game's first month is 30 ticks long; the panel never shows that.
TEST(PreferencesGameSpeed, TheFirstMonthsLengthNeverShows) {
  // Opening turns speed 30 into 25, and ">" then gives 16, while ticksPerMonth stays 30
  // throughout.
  auto w = test_support::MakeGameWindow();
  w->game.state.gameSpeed = 30;
  w->game.state.ticksPerMonth = 30;
  ClickOn(*w, *w->game.controls.side.Command5);
  EXPECT_EQ(w->game.controls.prefs.gamespeed->caption, "Normal");
  EXPECT_EQ(w->game.state.ticksPerMonth, 30);  // the running month keeps its length
  ClickOn(*w, *w->game.controls.prefs.gamespeedplus);
  EXPECT_EQ(w->game.state.gameSpeed, 16);
  EXPECT_EQ(w->game.state.ticksPerMonth, 30);
}

// ---------------------------------------------------------------------------------------------------
// Sound effects

TEST(PreferencesSoundEffects, TheButtonSilencesAndRestoresTheWindowsEffects) {
  // The opening click is cleared so only sounds made after the toggle are counted.
  auto w = WithPanelOpen();
  const context::Controls& c = w->game.controls;
  w->platform.effects.clear();
  ClickOn(*w, *c.prefs.scrollspeedminus);
  EXPECT_EQ(w->session.soundEffectsOn, 0);
  EXPECT_EQ(c.prefs.scrollspeedminus->caption, "Off");
  // The status report's entry clicks only while effects are on.
  ClickOn(*w, *c.side.Statusreport);
  EXPECT_TRUE(w->platform.effects.empty());
  // The status report opened by Statusreport is closed before the switch is pressed again.
  ClickOn(*w, *c.status.statusclose);
  ClickOn(*w, *c.prefs.scrollspeedminus);
  EXPECT_EQ(w->session.soundEffectsOn, 1);
  EXPECT_EQ(c.prefs.scrollspeedminus->caption, "On");
  ClickOn(*w, *c.side.Statusreport);
  EXPECT_EQ(w->platform.effects, std::vector<std::string>{"sound1.wav"});
}

// ---------------------------------------------------------------------------------------------------
// Farm animation

constexpr std::uint32_t kBareField = 0x00A000, kGrowing = 0x0000C0, kRipe = 0xC0C000;

// Tile (x, y)'s flat picture, as the flat pass paints it: the middle of its diamond.
std::uint32_t FlatPixel(GameWindow& w, int x, int y) {
  // Uses the flat-pass geometry (64 x 32 tiles, offset 8, 31-tile board) and reads the pixel at
  // the middle of the diamond.
  const int left = render::TileLeft(64, 31, x, y), top = render::FlatTileTop(32, 8, x, y);
  return w.game.picScroll.At(left + 32, top + 16);
}

// Pictures 54 and 55 are the fields the switch rewrites to 13; (31, 2) lies beyond the board's
// last index 30, and picture 7 is not a field.
std::unique_ptr<GameWindow> WithFields() {
  auto w = WithPanelOpen();
  testing_support::SetSolidPicture(w->pictures, 13, 64, 32, kBareField);
  testing_support::SetSolidPicture(w->pictures, 54, 64, 32, kGrowing);
  testing_support::SetSolidPicture(w->pictures, 55, 64, 32, kRipe);
  core::GameState& s = w->game.state;
  s.tilePicture(4, 5) = 54;
  s.tilePicture(5, 5) = 55;
  s.tilePicture(30, 30) = 54;
  s.tilePicture(31, 2) = 54;  // beyond the board
  s.tilePicture(6, 5) = 7;    // not a field
  return w;
}

// Switching off rewrites every field on the board to 13 and repaints it at once; the board tiles
// and every flag from 0 to 31 on both axes end up cleared.
TEST(PreferencesFarmAnimation, SwitchingOffShowsEveryFieldBareAtOnce) {
  auto w = WithFields();
  core::GameState& s = w->game.state;
  ClickOn(*w, *w->game.controls.prefs.zoomminus);
  EXPECT_EQ(s.farmAnimationOn, 0);
  EXPECT_EQ(w->game.controls.prefs.zoomminus->caption, "Off");
  EXPECT_EQ(s.tilePicture(4, 5), 13);
  EXPECT_EQ(s.tilePicture(5, 5), 13);
  EXPECT_EQ(s.tilePicture(30, 30), 13);
  EXPECT_EQ(s.tilePicture(31, 2), 54);
  EXPECT_EQ(s.tilePicture(6, 5), 7);
  EXPECT_EQ(FlatPixel(*w, 4, 5), kBareField);
  EXPECT_EQ(FlatPixel(*w, 5, 5), kBareField);
  EXPECT_EQ(FlatPixel(*w, 30, 30), kBareField);
  for (int x = 0; x <= 31; ++x)
    for (int y = 0; y <= 31; ++y) ASSERT_EQ(s.redrawFlag(x, y), 0) << x << "," << y;
}

// The pixels are copied before switching on, so any repaint would show as a difference.
TEST(PreferencesFarmAnimation, SwitchingOnChangesNothingOnTheMap) {
  auto w = WithFields();
  ClickOn(*w, *w->game.controls.prefs.zoomminus);
  // A field painted as growing while the animation is off stays so until the next crop stage.
  w->game.state.tilePicture(8, 8) = 54;
  const std::vector<std::uint32_t> before = w->game.picScroll.pixels;
  ClickOn(*w, *w->game.controls.prefs.zoomminus);
  EXPECT_EQ(w->game.state.farmAnimationOn, 1);
  EXPECT_EQ(w->game.controls.prefs.zoomminus->caption, "On");
  EXPECT_EQ(w->game.state.tilePicture(8, 8), 54);
  EXPECT_TRUE(w->game.picScroll.pixels == before);
}

// ---------------------------------------------------------------------------------------------------
// Sprites

TEST(PreferencesSprites, SwitchingOffStopsTheWalkersAndLeavesPlainRoadWhereOneStood) {
  // The road pictures are the 12 x 17 size of the walker block painted below, so a repaint of road
  // fills exactly the walker's area.
  constexpr std::uint32_t kRoad = 0x808080, kWalker = 0xFF00FF;
  auto w = WithPanelOpen();
  testing_support::SetSolidPicture(w->pictures, 56, 12, 17, kRoad);
  testing_support::SetSolidPicture(w->pictures, 57, 12, 17, kRoad);
  context::Controls& c = w->game.controls;
  c.Timer6->SetEnabled(true);
  c.Timer7->SetEnabled(true);
  core::GameState& s = w->game.state;
  // A walker in slot 3 on the road from (10, 12) along y, drawn on the map.
  s.walkerActive[3] = 1;
  s.walkerStartX[3] = 10;
  s.walkerStartY[3] = 12;
  s.walkerDirection[3] = 1;
  s.walkerOffsetX[3] = -4;
  s.walkerOffsetY[3] = 2;
  s.walkerFrame[3] = 2;
  // Gives the top-left map pixel of slot 3's sprite; the test paints a walker-coloured block there
  // by hand.
  const render::SpritePosition at = render::WalkerSpritePosition(s, 3);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 12; ++x) w->game.picScroll.At(at.left + x, at.top + y) = kWalker;

  // Switching off disables Timer6 and Timer7, paints road over the walker's block and zeroes
  // active, start x and direction for slots 1 to 10.
  ClickOn(*w, *c.prefs.spriteonoff);
  EXPECT_EQ(s.spritesOn, 0);
  EXPECT_EQ(c.prefs.spriteonoff->caption, "Off");
  EXPECT_FALSE(c.Timer6->Enabled());
  EXPECT_FALSE(c.Timer7->Enabled());
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(w->game.picScroll.At(at.left + x, at.top + y), kRoad);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(s.walkerActive[i], 0);
    EXPECT_EQ(s.walkerStartX[i], 0);
    EXPECT_EQ(s.walkerDirection[i], 0);
  }
}

// Turning sprites off and on again; the second click must re-enable both timers.
TEST(PreferencesSprites, SwitchingOnStartsTheMoverAndTheSpawner) {
  auto w = WithPanelOpen();
  context::Controls& c = w->game.controls;
  ClickOn(*w, *c.prefs.spriteonoff);
  ASSERT_FALSE(c.Timer6->Enabled());
  ClickOn(*w, *c.prefs.spriteonoff);
  EXPECT_EQ(w->game.state.spritesOn, 1);
  EXPECT_EQ(c.prefs.spriteonoff->caption, "On");
  EXPECT_TRUE(c.Timer6->Enabled());
  EXPECT_TRUE(c.Timer7->Enabled());
}

}  // namespace
