// The demonstration's script: which step builds what, and where.
#include "missions/demonstration.h"

#include <gtest/gtest.h>

namespace {

// --- The script ----------------------------------------------------------------------------------------

TEST(DemonstrationScript, StepsAndTheirActions) {
  // A step of the script, whether it acts, and the tool and tile it is expected to use.
  struct Case {
    int step;
    bool acts;
    int tool, x, y;
  };
  // Steps 0 and 136 fall outside the script, and steps such as 73, 75 and 99 are gaps with no
  // action.
  for (Case c :
       {Case{1, true, 8, 18, 10}, {10, true, 8, 18, 19},  {11, true, 1, 19, 11}, {14, true, 1, 19, 17},
        {15, true, 8, 19, 10},    {24, true, 8, 23, 19},  {32, true, 8, 23, 18}, {38, true, 9, 17, 1},
        {40, true, 2, 16, 13},    {59, true, 8, 10, 19},  {64, true, 8, 10, 10}, {73, false, 0, 0, 0},
        {74, true, 5, 16, 15},    {75, false, 0, 0, 0},   {80, true, 3, 16, 11}, {82, true, 9, 17, 4},
        {91, true, 1, 20, 20},    {92, true, 1, 12, 8},   {97, true, 6, 24, 13}, {99, false, 0, 0, 0},
        {100, true, 6, 9, 15},    {103, true, 3, 16, 17}, {105, true, 9, 20, 4}, {106, false, 0, 0, 0},
        {115, false, 0, 0, 0},    {135, false, 0, 0, 0},  {0, false, 0, 0, 0},   {136, false, 0, 0, 0}}) {
    const auto action = missions::DemonstrationActionAt(c.step);
    ASSERT_EQ(action.has_value(), c.acts) << "step " << c.step;
    if (!c.acts) continue;
    EXPECT_EQ(action->tool, c.tool) << "step " << c.step;
    EXPECT_EQ(action->x, c.x) << "step " << c.step;
    EXPECT_EQ(action->y, c.y) << "step " << c.step;
  }
}

TEST(DemonstrationScript, EveryBuildActionComesBeforeTheNotice) {
  int actions = 0, last = 0;
  // Walks every step from 1 to the last one, counting the steps that act and remembering the last
  // of them.
  for (int step = 1; step <= missions::kDemonstrationLastStep; ++step)
    if (missions::DemonstrationActionAt(step)) {
      ++actions;
      last = step;
    }
  // The breakdown adds up to 98 actions; with 105 as the last step that acts, every later step up
  // to the notice acts on nothing.
  EXPECT_EQ(actions,
            60 + 26 + 6 + 1 + 1 + 2 + 2);  // roads, residences, farms, market, church, schools, doctors
  EXPECT_EQ(last, 105);
}

}  // namespace
