// Timers on the shared clock: one-shot delays, time order, intervals started inside handlers, and stalls.
#include "shell/toolkit/timers.h"

#include <gtest/gtest.h>

#include "shell/script.h"

namespace shell {
namespace {

using Log = std::vector<std::pair<std::string, std::int64_t>>;

TEST(Timers, OneShotDelayFiresOnce) {
  TimerSet set;
  Log log;
  Timer& delay = set.Add("Timer8", TimeKind::interface, 7500, nullptr, true);
  delay.handler = [&] {
    log.emplace_back("Timer8", set.now);
    delay.SetEnabled(false);
  };
  AdvanceTo(set, 30000);
  EXPECT_EQ(log, (Log{{"Timer8", 7500}}));
  EXPECT_EQ(set.now, 30000);
}

TEST(Timers, TwoTimersRunInTimeOrderOnTheVirtualClock) {
  TimerSet set;
  Log log;
  set.Add(
      "Timer4", TimeKind::interface, 250, [&] { log.emplace_back("Timer4", set.now); }, true);
  set.Add(
      "Timer2", TimeKind::interface, 1000, [&] { log.emplace_back("Timer2", set.now); }, true);
  AdvanceTo(set, 2000);
  // At a shared due time the timer created first runs first.
  Log expected{{"Timer4", 250},  {"Timer4", 500},  {"Timer4", 750},  {"Timer4", 1000}, {"Timer2", 1000},
               {"Timer4", 1250}, {"Timer4", 1500}, {"Timer4", 1750}, {"Timer4", 2000}, {"Timer2", 2000}};
  EXPECT_EQ(log, expected);
}

TEST(Timers, TimerEnabledInsideAHandlerStartsItsIntervalThen) {
  TimerSet set;
  Log log;
  Timer& first = set.Add("Timer1", TimeKind::interface, 200, nullptr, true);
  Timer& later = set.Add("Timer8", TimeKind::interface, 300, [&] { log.emplace_back("Timer8", set.now); });
  first.handler = [&] {
    log.emplace_back("Timer1", set.now);
    later.SetEnabled(true);  // running already from the second tick on: no restart
  };
  AdvanceTo(set, 1000);
  Log expected{{"Timer1", 200}, {"Timer1", 400}, {"Timer8", 500}, {"Timer1", 600},
               {"Timer1", 800}, {"Timer8", 800}, {"Timer1", 1000}};
  EXPECT_EQ(log, expected);
}

TEST(Timers, DisabledInsideAnotherHandlerDoesNotRunAtTheSameTime) {
  TimerSet set;
  Log log;
  Timer& a = set.Add("a", TimeKind::interface, 100, nullptr, true);
  Timer& b = set.Add(
      "b", TimeKind::interface, 100, [&] { log.emplace_back("b", set.now); }, true);
  a.handler = [&] {
    log.emplace_back("a", set.now);
    b.SetEnabled(false);
  };
  AdvanceTo(set, 100);
  EXPECT_EQ(log, (Log{{"a", 100}}));
}

TEST(Timers, AfterAStallATimerOwingSeveralTicksRunsOnceAndKeepsItsRhythm) {
  TimerSet set;
  Log log;
  set.Add(
      "Timer5", TimeKind::interface, 25, [&] { log.emplace_back("Timer5", set.now); }, true);
  set.Add(
      "Timer2", TimeKind::interface, 1000, [&] { log.emplace_back("Timer2", set.now); }, true);
  set.now = 1010;  // the clock jumped: Timer5 owes 40 ticks, Timer2 one
  SkipMissedTicks(set, set.now);
  AdvanceTo(set, 1030);
  // The overdue ticks run once, at the time the loop woke up; Timer5 then ticks on its old rhythm.
  Log expected{{"Timer5", 1010}, {"Timer2", 1010}, {"Timer5", 1025}};
  EXPECT_EQ(log, expected);
}

TEST(Timers, AdvanceClockStopsWhenTheWindowAsksToClose) {
  Ui ui;
  TimerSet set;
  int ticks = 0;
  set.Add(
      "Timer2", TimeKind::interface, 1000,
      [&] {
        if (++ticks == 2) ui.closeRequested = true;
      },
      true);
  AdvanceClock(ui, set, 10000);
  EXPECT_EQ(ticks, 2);
}

// The real-time loop sleeps past a timer that waits for input, until input arrives; the virtual clock
// runs it as always.
TEST(Timers, ATimerWaitingForInputWakesNobodyButStillRunsWhenDue) {
  TimerSet set;
  int pointer = 0, tick = 0;
  Timer& t5 = set.Add(
      "Timer5", TimeKind::interface, 25, [&] { ++pointer; }, true);
  set.Add(
      "Timer1", TimeKind::interface, 200, [&] { ++tick; }, true);
  EXPECT_EQ(NextWakeTime(set), 25);
  t5.waitsForInput = true;
  EXPECT_EQ(NextDueTime(set), 25);
  EXPECT_EQ(NextWakeTime(set), 200) << "the loop sleeps until Timer1";
  AdvanceTo(set, 200);
  EXPECT_EQ(pointer, 8) << "a virtual clock keeps every tick";
  InputArrived(set);
  EXPECT_FALSE(t5.waitsForInput);
  EXPECT_EQ(NextWakeTime(set), 225);
  t5.SetEnabled(false);
  set.timers.back().waitsForInput = true;
  EXPECT_EQ(NextWakeTime(set), -1) << "nothing left that wakes the loop";
}

// A held timer ticks no more, but whoever starts or stops it meanwhile decides what it does once released.
TEST(HeldTimers, ReleasedTheyGoOnWithWhatWasLeftOrWhatWasDecidedMeanwhile) {
  enum class Meanwhile { nothing, stopped, stoppedAndStarted, startedFromStopped, newInterval };
  struct Case {
    const char* name;
    bool enabledAtHold;
    Meanwhile meanwhile;
    Log expected;  // ticks up to 2700; held from 250 to 2000
  };
  // Due at 400 when held at 250: 150 ms of the interval are left.
  const Case cases[] = {
      {"the rest of its interval",
       true,
       Meanwhile::nothing,
       {{"t", 200}, {"t", 2150}, {"t", 2350}, {"t", 2550}}},
      {"stopped while held", true, Meanwhile::stopped, {{"t", 200}}},
      {"stopped and started again",
       true,
       Meanwhile::stoppedAndStarted,
       {{"t", 200}, {"t", 2200}, {"t", 2400}, {"t", 2600}}},
      {"started while held", false, Meanwhile::startedFromStopped, {{"t", 2200}, {"t", 2400}, {"t", 2600}}},
      {"a new interval takes effect after the rest",
       true,
       Meanwhile::newInterval,
       {{"t", 200}, {"t", 2150}, {"t", 2650}}},
  };
  for (const Case& c : cases) {
    TimerSet set;
    Log log;
    Timer& t = set.Add(
        "t", TimeKind::interface, 200, [&] { log.emplace_back("t", set.now); }, c.enabledAtHold);
    AdvanceTo(set, 250);
    t.SetHeld(true);
    EXPECT_EQ(NextDueTime(set), -1) << c.name;
    AdvanceTo(set, 1000);
    switch (c.meanwhile) {
      case Meanwhile::nothing:
        break;
      case Meanwhile::stopped:
        t.SetEnabled(false);
        break;
      case Meanwhile::stoppedAndStarted:
        t.SetEnabled(false);
        t.SetEnabled(true);
        break;
      case Meanwhile::startedFromStopped:
        t.SetEnabled(true);
        break;
      case Meanwhile::newInterval:
        t.SetInterval(500);
        break;
    }
    EXPECT_FALSE(t.Running()) << c.name;
    AdvanceTo(set, 2000);
    t.SetHeld(false);
    AdvanceTo(set, 2700);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST(HeldTimers, HoldingTwiceOrReleasingARunningTimerChangesNothing) {
  TimerSet set;
  Log log;
  Timer& t = set.Add(
      "t", TimeKind::interface, 100, [&] { log.emplace_back("t", set.now); }, true);
  t.SetHeld(false);
  AdvanceTo(set, 130);
  t.SetHeld(true);
  AdvanceTo(set, 500);
  t.SetHeld(true);  // the rest of the interval is still the one left at 130
  AdvanceTo(set, 900);
  t.SetHeld(false);
  AdvanceTo(set, 1000);
  EXPECT_EQ(log, (Log{{"t", 100}, {"t", 970}}));
}

// --- Game time and interface time ---------------------------------------------------------------------

// Holding the game's time stops exactly the timers marked game-time, those added while it is held
// included, and releasing it lets each go on with what was left of its interval.
TEST(GameTime, HoldingItStopsTheGameTimeTimersByTheirMarkAlone) {
  TimerSet set;
  Log log;
  auto logged = [&](const char* name) { return [&log, &set, name] { log.emplace_back(name, set.now); }; };
  set.Add("month", TimeKind::game, 1000, logged("month"), true);
  set.Add("pointer", TimeKind::interface, 400, logged("pointer"), true);
  AdvanceTo(set, 1500);
  HoldGameTime(set, true);
  Timer& late = set.Add("late", TimeKind::game, 100, logged("late"), true);
  Timer& hover = set.Add("hover", TimeKind::interface, 700, logged("hover"), true);
  EXPECT_TRUE(late.Held());
  EXPECT_FALSE(hover.Held());
  AdvanceTo(set, 2500);
  HoldGameTime(set, false);
  AdvanceTo(set, 2700);
  // Held at 1500 with 500 ms of the month left; "late" waits a whole interval from the release.
  const Log expected{{"pointer", 400},  {"pointer", 800},  {"month", 1000}, {"pointer", 1200},
                     {"pointer", 1600}, {"pointer", 2000}, {"hover", 2200}, {"pointer", 2400},
                     {"late", 2600},    {"late", 2700}};
  EXPECT_EQ(log, expected);
}

TEST(GameTime, ATimerKeepsTheKindItWasCreatedWith) {
  TimerSet set;
  EXPECT_EQ(set.Add("a", TimeKind::game, 10, nullptr).Kind(), TimeKind::game);
  EXPECT_EQ(set.Add("b", TimeKind::interface, 10, nullptr).Kind(), TimeKind::interface);
  HoldGameTime(set, true);
  HoldGameTime(set, true);
  EXPECT_TRUE(set.Find("a")->Held());
  HoldGameTime(set, false);
  EXPECT_FALSE(set.Find("a")->Held());
  EXPECT_FALSE(set.Find("b")->Held());
}

}  // namespace
}  // namespace shell
