#pragma once
// Timers with an interval, an enabled flag and a handler. A one-shot delay is a timer whose handler
// disables it. All timers of a window share one clock reading, `now`, which the event loop advances:
// from the real clock in play, from a virtual clock in headless runs.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace shell {

struct TimerSet;

// Whose time a timer keeps, said where it is created. Game-time timers move the game on (the month
// tick, the walkers, a demolished road's deadline, the earthquake, the goal checks, the demonstration's
// script): the pause holds them. Interface-time timers serve the player (the pointer and hover, the top
// bar, the message bar, the music, a chosen load, the hand-overs and returns between windows) and run
// through a pause.
enum class TimeKind { game, interface };

class Timer {
 public:
  Timer(TimerSet& owner, std::string name, TimeKind kind, int intervalMs, std::function<void()> handler);

  // Enabling a stopped timer starts a new interval; enabling a running one changes nothing.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  // Holding a timer stops its ticks without touching its enabled flag, so whoever starts or stops it
  // meanwhile decides only what it does once released. Released, an enabled timer goes on with what was
  // left of its interval when it was held; one started while held waits a whole interval from the release.
  void SetHeld(bool held);
  bool Held() const { return held_; }
  // Whether it ticks: enabled and not held.
  bool Running() const { return enabled_ && !held_; }
  // A new interval takes effect from the next start or tick.
  void SetInterval(int ms) { interval_ = ms; }
  int Interval() const { return interval_; }
  std::int64_t Due() const { return due_; }
  const std::string& Name() const { return name_; }
  TimeKind Kind() const { return kind_; }

  std::function<void()> handler;
  // Set by a handler whose next tick would change nothing unless the player does something (a pointer
  // tick with the pointer at rest): the real-time loop then sleeps past its ticks, runs it whenever
  // anything else wakes the loop, and forgets the flag at the next input event. Virtual-clock runs ignore
  // it, so headless runs and tests tick exactly as before.
  bool waitsForInput = false;

 private:
  friend bool RunNextDue(TimerSet&, std::int64_t);
  friend void SkipMissedTicks(TimerSet&, std::int64_t);
  TimerSet* owner_;
  std::string name_;
  TimeKind kind_;
  int interval_;
  bool enabled_ = false;
  bool held_ = false;
  std::int64_t due_ = 0;
  std::int64_t leftWhenHeld_ = 0;  // the rest of the interval, while held
};

// Input played back into a running window (a replay): the next step falls due at `due` and runs after
// every timer tick due at the same moment, as a script's command follows the ticks its wait ran. No step
// waits while `due` is negative.
struct PlaybackStep {
  std::int64_t due = -1;
  std::function<void()> run;
};

struct TimerSet {
  std::int64_t now = 0;  // milliseconds
  std::deque<Timer> timers;
  bool gameTimeHeld = false;  // HoldGameTime: a game-time timer added meanwhile starts held
  PlaybackStep playback;

  Timer& Add(std::string name, TimeKind kind, int intervalMs, std::function<void()> handler,
             bool enabled = false);
  Timer* Find(const std::string& name);
};

// Holds (or releases) every game-time timer of the set by its mark, whoever created it and when: one
// added while the set is held starts held. Interface-time timers are left alone. See Timer::SetHeld for
// what holding keeps.
void HoldGameTime(TimerSet& set, bool held);

// The earliest due time of the running timers and the playback's step, or -1 when none runs.
std::int64_t NextDueTime(const TimerSet& set);
// The same without the timers that wait for input: when the real-time loop must wake up by itself.
std::int64_t NextWakeTime(const TimerSet& set);
// Input arrived: every timer ticks on its own schedule again.
void InputArrived(TimerSet& set);
// Runs the earliest timer due at or before `until` (ties in creation order; the playback's step after
// every tick due at its moment), setting `now` to its due time. Returns false when none is due.
bool RunNextDue(TimerSet& set, std::int64_t until);
// Runs every timer tick due up to `until` in time order, then sets `now` to `until`.
void AdvanceTo(TimerSet& set, std::int64_t until);
// After a stall of the real clock: a timer that owes more than one tick at `until` runs once (its latest
// missed tick) instead of running every missed tick in a burst, then keeps its rhythm. A timer that owes
// a single tick is left alone.
void SkipMissedTicks(TimerSet& set, std::int64_t until);

}  // namespace shell
