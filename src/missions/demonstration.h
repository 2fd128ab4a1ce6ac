#pragma once
// The demonstration's script: a small town built by itself, one action a second, then the way back to
// the front end.
#include <optional>

namespace missions {

// One build action: a tool code and the reference tile of its footprint.
struct DemonstrationAction {
  int tool = 0;
  int x = 0, y = 0;
};

// The step at which "End of demonstration" is shown, and the last step, which ends the game.
inline constexpr int kDemonstrationNoticeStep = 115;
inline constexpr int kDemonstrationLastStep = 135;

// The action of step `step` (1..135), or nothing for the steps that only wait.
std::optional<DemonstrationAction> DemonstrationActionAt(int step);

}  // namespace missions
