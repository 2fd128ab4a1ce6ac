/*
 * Checks the game window's music: how one tune is started through the platform's music commands,
 * how the music timer schedules tunes for "Auto play" and for a chosen track, and what the
 * preferences list shows when the window opens. The tests run a fixture window's clock in whole
 * seconds and read the commands its platform recorded. TunesStarted turns that record into
 * (second, tune) pairs, and Choose selects a list entry by its text. Every start counted must be
 * the three commands close, open, play.
 */
#include "window/music.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "render/preferences_panel.h"
#include "shell/music_command.h"
#include "shell/toolkit/drop_down.h"
#include "support/game_window_fixture.h"
#include "window/opening.h"

namespace {

using test_support::GameWindow;

// The folder is joined to the file name with a backslash whatever the folder looks like, so
// "/data" and tune 2 give Open "/data\theme2.Mid" type sequencer alias canyon.
std::string OpenTune(const std::string& folder, int n) {
  return std::string("Open \"")
      .append(folder)
      .append("\\theme")
      .append(std::to_string(n))
      .append(".Mid\" type sequencer alias canyon");
}

// The tunes started while the music timer runs for `seconds` more seconds: (second of the run, tune).
// Every start must be the full close, open, play sequence of one tune.
std::vector<std::pair<int, int>> TunesStarted(GameWindow& w, int seconds) {
  std::vector<std::pair<int, int>> starts;
  std::vector<std::string>& sent = w.platform.musicCommands;
  for (int second = 1; second <= seconds; ++second) {
    const std::size_t before = sent.size();
    w.Run(1000);
    // A second that sent no command started no tune.
    if (sent.size() == before) continue;
    EXPECT_EQ(sent.size(), before + 3) << "at second " << second;
    // Once a start is not exactly three commands, the indices below no longer line up, so the scan
    // stops after reporting it.
    if (sent.size() != before + 3) break;
    int tune = 0;
    // Tune stays 0 unless the open command names one of the five files, and the check below
    // reports that.
    for (int n = 1; n <= 5; ++n)
      if (sent[before + 1] == OpenTune(w.game.dataFolder, n)) tune = n;
    EXPECT_EQ(sent[before], "close canyon");
    EXPECT_NE(tune, 0) << sent[before + 1];
    EXPECT_EQ(sent[before + 2], "play canyon");
    starts.emplace_back(second, tune);
  }
  return starts;
}

void Choose(GameWindow& w, const std::string& entry) {
  shell::Widget& list = *w.game.controls.prefs.Combo1;
  // Every item equal to the entry is selected in turn, so with duplicates the last one wins; a
  // missing entry leaves the selection as it was and the assertion fails.
  for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
    if (list.items[static_cast<std::size_t>(i)] == entry) shell::SelectItem(list, i);
  ASSERT_EQ(shell::SelectedItem(list), entry);
}

// ---------------------------------------------------------------------------------------------------
// Starting a tune

// Counts the calls that let pending events run, among the music commands, to see where they fall.
struct EventsRecordingPlatform : shell::RecordingPlatform {
  // Recording the call among the music commands shows where pending events run relative to open
  // and play.
  void DoEvents() override { musicCommands.push_back("(pending events)"); }
};

TEST(StartTune, ClosesOpensTheTuneFromTheProgramFolderLetsEventsRunAndPlays) {
  testing_support::TestGame t;
  EventsRecordingPlatform platform;
  context::Game game{t.session, t.ui, t.timers, t.pictures, platform, t.random};
  game.dataFolder = "/home/player/.local/share/varnholt";
  window::StartTune(game, 4);
  EXPECT_EQ(
      platform.musicCommands,
      (std::vector<std::string>{"close canyon",
                                "Open \"/home/player/.local/share/varnholt\\theme4.Mid\" type sequencer "
                                "alias canyon",
                                "(pending events)", "play canyon"}));
}

// The sequencer plays the tune of the open command's file name, whatever folder the command names.
TEST(StartTune, TheSequencerReadsTheTunesFileName) {
  // A folder with a space and an empty folder must still give the tune's file name back from the
  // open command.
  for (const std::string folder : {"/tmp/data", "/home/a player/games", ""}) {
    for (int n = 1; n <= 5; ++n) {
      auto w = test_support::MakeGameWindow();
      w->game.dataFolder = folder;
      window::StartTune(w->game, n);
      ASSERT_EQ(w->platform.musicCommands.size(), 3u);
      const shell::MusicRequest open = shell::ReadMusicCommand(w->platform.musicCommands[1]);
      EXPECT_EQ(open.action, shell::MusicAction::Open) << folder;
      EXPECT_EQ(open.file, "theme" + std::to_string(n) + ".Mid") << folder;
      EXPECT_EQ(shell::ReadMusicCommand(w->platform.musicCommands[0]).action, shell::MusicAction::Close);
      EXPECT_EQ(shell::ReadMusicCommand(w->platform.musicCommands[2]).action, shell::MusicAction::Play);
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// The schedule

TEST(MusicSchedule, AutoPlayRunsTheFiveTunesInOrderInA658SecondCycle) {
  auto w = test_support::MakeGameWindow();
  w->game.dataFolder = "/data";
  Choose(*w, "Auto play");
  EXPECT_TRUE(w->game.controls.Timer100->Enabled());
  // The gaps of 82, 125, 163, 154 and 134 seconds add up to 658, so the second cycle begins at
  // second 1 + 658 = 659.
  const std::vector<std::pair<int, int>> expected{{1, 1},   {83, 2},  {208, 3}, {371, 4},  {525, 5},
                                                  {659, 1}, {741, 2}, {866, 3}, {1029, 4}, {1183, 5}};
  EXPECT_EQ(TunesStarted(*w, 2 * 658), expected);
}

TEST(MusicSchedule, AutoPlayStartsTheSecondTune82SecondsAfterTheFirst) {
  auto w = test_support::MakeGameWindow();
  Choose(*w, "Auto play");
  w->Run(1000);
  ASSERT_EQ(w->platform.musicCommands.size(), 3u);
  // Through second 82 nothing new is sent; the second tune comes in the next second, 82 seconds
  // after the first start.
  w->Run(81 * 1000);
  EXPECT_EQ(w->platform.musicCommands.size(), 3u);
  w->Run(1000);
  ASSERT_EQ(w->platform.musicCommands.size(), 6u);
  EXPECT_EQ(w->platform.musicCommands[4], OpenTune(w->game.dataFolder, 2));
}

TEST(MusicSchedule, AChosenTrackStartsAtTheNextTickAndAgainAfterItsPlayingTime) {
  struct Case {
    const char* entry;
    int tune, cycle;
  };
  // cycle is the number of seconds between starts of that track; Track 3, for example, starts at
  // seconds 1, 166 and 331.
  for (const Case& c : {Case{"Track 1", 1, 83}, Case{"Track 2", 2, 126}, Case{"Track 3", 3, 165},
                        Case{"Track 4", 4, 154}, Case{"Track 5", 5, 130}}) {
    SCOPED_TRACE(c.entry);
    auto w = test_support::MakeGameWindow();
    Choose(*w, c.entry);
    EXPECT_EQ(w->game.state.musicTrack, c.tune);
    const std::vector<std::pair<int, int>> expected{
        {1, c.tune}, {c.cycle + 1, c.tune}, {2 * c.cycle + 1, c.tune}};
    EXPECT_EQ(TunesStarted(*w, 2 * c.cycle + 1), expected);
  }
}

TEST(MusicSchedule, ChoosingTheShownTrackAgainRestartsItAtTheNextTick) {
  auto w = test_support::MakeGameWindow();
  Choose(*w, "Track 3");
  EXPECT_EQ(TunesStarted(*w, 50), (std::vector<std::pair<int, int>>{{1, 3}}));
  // The list's handler runs again for the entry it shows.
  window::ChooseMusic(w->game);
  EXPECT_EQ(w->game.state.musicTicks, 0);
  EXPECT_EQ(TunesStarted(*w, 166), (std::vector<std::pair<int, int>>{{1, 3}, {166, 3}}));
}

// As a player does it: the preferences' list opened and "Track 3" clicked, then the same again.
TEST(MusicSchedule, ClickingTheShownTrackInTheListAgainRestartsIt) {
  auto w = test_support::MakeGameWindow();
  render::OpenPreferences(w->game);
  const shell::Widget& list = *w->game.controls.prefs.Combo1;
  auto pick = [&w, &list](int entry) {
    shell::MouseDown(w->ui, shell::WindowX(list) + 5, shell::WindowY(list) + 5);
    const shell::Rect row = shell::DropDownRow(list, entry);
    shell::MouseDown(w->ui, row.x + 5, row.y + 5);
  };
  // Entry 4 of the list is "Track 3". The first MouseDown opens the drop-down and the second
  // clicks that row.
  pick(4);
  ASSERT_EQ(shell::SelectedItem(list), "Track 3");
  EXPECT_EQ(TunesStarted(*w, 50), (std::vector<std::pair<int, int>>{{1, 3}}));
  pick(4);
  // Fifty seconds into a 165-second cycle, a start within two seconds can only come from the
  // repeated click.
  EXPECT_EQ(TunesStarted(*w, 2), (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST(MusicSchedule, SwitchingFromOneTrackToAnotherStartsTheNewOneAtTheNextTick) {
  auto w = test_support::MakeGameWindow();
  Choose(*w, "Track 1");
  // Thirty seconds of Track 1 leave it mid-tune; the starts are not checked here.
  TunesStarted(*w, 30);
  Choose(*w, "Track 5");
  // Track 5 starts at the next tick and again 130 seconds later.
  EXPECT_EQ(TunesStarted(*w, 131), (std::vector<std::pair<int, int>>{{1, 5}, {131, 5}}));
}

TEST(MusicSchedule, OffStopsTheMusicAtOnceAndStopsTheTimer) {
  auto w = test_support::MakeGameWindow();
  Choose(*w, "Track 2");
  TunesStarted(*w, 40);
  w->platform.musicCommands.clear();
  Choose(*w, "Off");
  EXPECT_EQ(w->platform.musicCommands, std::vector<std::string>{"close canyon"});
  EXPECT_FALSE(w->game.controls.Timer100->Enabled());
  EXPECT_EQ(w->game.state.musicTicks, 0);
  EXPECT_EQ(w->game.state.musicTrack, 2);  // kept, though nothing plays
  // 700 seconds is longer than the 658-second auto-play cycle and than every track's cycle, so a
  // timer still running would have sent a command.
  w->Run(700 * 1000);
  EXPECT_EQ(w->platform.musicCommands, std::vector<std::string>{"close canyon"});
}

TEST(MusicSchedule, AutoPlayAfterOffStartsTheFirstTuneWithinASecond) {
  auto w = test_support::MakeGameWindow();
  Choose(*w, "Auto play");
  TunesStarted(*w, 100);
  Choose(*w, "Off");
  // Auto play was at tune 2 before Off, yet after the pause it starts over with tune 1 within the
  // next second.
  w->Run(5500);
  w->platform.musicCommands.clear();
  Choose(*w, "Auto play");
  EXPECT_EQ(TunesStarted(*w, 1), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST(MusicSchedule, ATrackNumberOutsideTheTunesPlaysNothing) {
  auto w = test_support::MakeGameWindow();
  w->game.controls.Timer100->SetEnabled(true);
  // The timer runs, but track 6 matches none of the five tunes, so a thousand seconds send no
  // command.
  w->game.state.musicTrack = 6;
  w->Run(1000 * 1000);
  EXPECT_TRUE(w->platform.musicCommands.empty());
}

// ---------------------------------------------------------------------------------------------------
// The game window's opening

TEST(MusicOnOpening, ANewGameSelectsAutoPlayAndTheFirstTuneFollowsWithinASecond) {
  auto t = testing_support::MakeTestGame();
  t->game.dataFolder = "/data";
  // On a new game the window replaces a leftover track number with 0, the value that goes with
  // "Auto play".
  t->game.state.musicTrack = 4;
  window::OpenGameWindow(t->game);
  const context::Controls& c = t->game.controls;
  EXPECT_EQ(shell::SelectedItem(*c.prefs.Combo1), "Auto play");
  EXPECT_EQ(t->game.state.musicTrack, 0);
  EXPECT_TRUE(c.Timer100->Enabled());
  // Opening sends nothing by itself; the first tune comes with the timer's first tick a second
  // later.
  EXPECT_TRUE(t->platform.musicCommands.empty());
  shell::AdvanceTo(t->timers, t->timers.now + 1000);
  EXPECT_EQ(t->platform.musicCommands,
            (std::vector<std::string>{"close canyon", OpenTune("/data", 1), "play canyon"}));
}

TEST(MusicOnOpening, AWindowOpenedForALoadLeavesTheListEmptyAndPlaysNothing) {
  auto t = testing_support::MakeTestGame();
  t->session.loadPending = 1;
  window::OpenGameWindow(t->game);
  const context::Controls& c = t->game.controls;
  // -1 means no entry is selected, so the timer stays off and ten seconds send nothing.
  EXPECT_EQ(c.prefs.Combo1->selected, -1);
  EXPECT_FALSE(c.Timer100->Enabled());
  shell::AdvanceTo(t->timers, t->timers.now + 10 * 1000);
  EXPECT_TRUE(t->platform.musicCommands.empty());
}

}  // namespace
