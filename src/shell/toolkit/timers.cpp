/*
 * Keeps simulated time for named timers: each holds an absolute due time against the set's clock,
 * and game-time timers pause by storing what was left. RunNextDue fires the earliest timer or
 * playback step up to a limit, moving the clock to its due time. AdvanceTo drains all of them, and
 * SkipMissedTicks jumps over a backlog.
 */
#include "shell/toolkit/timers.h"

#include <utility>

namespace shell {

Timer::Timer(TimerSet& owner, std::string name, TimeKind kind, int intervalMs, std::function<void()> h)
    : handler(std::move(h)), owner_(&owner), name_(std::move(name)), kind_(kind), interval_(intervalMs) {}

void Timer::SetEnabled(bool on) {
  if (on && !enabled_) {
    if (held_) {
      // Enabled while held, the full interval counts from release.
      leftWhenHeld_ = interval_;
    } else {
      due_ = owner_->now + interval_;
    }
  }
  enabled_ = on;
}

void Timer::SetHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  if (!enabled_) return;
  if (held) {
    // A timer due at 1500 and held at 1200 stores 300, or zero if overdue; released at 2000 it
    // falls due at 2300.
    leftWhenHeld_ = due_ > owner_->now ? due_ - owner_->now : 0;
  } else {
    due_ = owner_->now + leftWhenHeld_;
  }
}

Timer& TimerSet::Add(std::string name, TimeKind kind, int intervalMs, std::function<void()> handler,
                     bool enabled) {
  Timer& t = timers.emplace_back(*this, std::move(name), kind, intervalMs, std::move(handler));
  // The set's current hold is applied before enabling, so a game timer added while held starts
  // paused.
  if (kind == TimeKind::game) t.SetHeld(gameTimeHeld);
  t.SetEnabled(enabled);
  return t;
}

Timer* TimerSet::Find(const std::string& name) {
  for (Timer& t : timers)
    if (t.Name() == name) return &t;
  return nullptr;
}

void HoldGameTime(TimerSet& set, bool held) {
  set.gameTimeHeld = held;
  for (Timer& t : set.timers)
    if (t.Kind() == TimeKind::game) t.SetHeld(held);
}

namespace {

std::int64_t EarliestDue(const TimerSet& set, bool leaveOutWaitingForInput) {
  // A due time of -1 means none, so best stays negative until a running timer is found.
  std::int64_t best = set.playback.due;
  for (const Timer& t : set.timers)
    if (t.Running() && !(leaveOutWaitingForInput && t.waitsForInput) && (best < 0 || t.Due() < best))
      best = t.Due();
  return best;
}

}  // namespace

std::int64_t NextDueTime(const TimerSet& set) {
  return EarliestDue(set, false);
}

std::int64_t NextWakeTime(const TimerSet& set) {
  return EarliestDue(set, true);
}

void InputArrived(TimerSet& set) {
  for (Timer& t : set.timers) t.waitsForInput = false;
}

bool RunNextDue(TimerSet& set, std::int64_t until) {
  Timer* next = nullptr;
  for (Timer& t : set.timers)
    if (t.Running() && t.due_ <= until && (next == nullptr || t.due_ < next->due_)) next = &t;
  PlaybackStep& step = set.playback;
  // On a tie the timer runs first; the step needs a strictly earlier time.
  if (step.due >= 0 && step.due <= until && (next == nullptr || step.due < next->due_)) {
    if (step.due > set.now) set.now = step.due;
    // The step says when the next one falls due; a copy runs, as running it may set a new one.
    step.due = -1;
    const std::function<void()> run = step.run;
    if (run) run();
    return true;
  }
  if (next == nullptr) return false;
  if (next->due_ > set.now) set.now = next->due_;
  // A zero interval would never let time move on; treat it as the shortest tick.
  next->due_ += next->interval_ > 0 ? next->interval_ : 1;
  if (next->handler) next->handler();
  return true;
}

void AdvanceTo(TimerSet& set, std::int64_t until) {
  while (RunNextDue(set, until)) {
  }
  // Even with nothing due, the clock reaches the limit.
  if (until > set.now) set.now = until;
}

void SkipMissedTicks(TimerSet& set, std::int64_t until) {
  for (Timer& t : set.timers) {
    std::int64_t step = t.interval_ > 0 ? t.interval_ : 1;
    if (!t.Running() || t.due_ + step > until) continue;
    // This moves to the last tick at or before until: due 100, step 30, until 200 gives 190, so
    // one tick fires instead of four.
    t.due_ += (until - t.due_) / step * step;
  }
}

}  // namespace shell
