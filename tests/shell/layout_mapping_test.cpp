#include "shell/sdl/layout_mapping.h"

#include <gtest/gtest.h>

namespace {

using shell::sdl::LayoutFromWindow;

// The pointer's place in the 800 x 600 layout for the window sizes the game meets: its own window, a
// window of twice its size, and full screen on screens of its shape, wider and taller.
TEST(LayoutFromWindow, ScalesTheLayoutToTheWindowWithBarsWhereTheShapesDiffer) {
  struct Case {
    int windowW, windowH, px, py, x, y;
  };
  const Case cases[] = {
      // The layout's own window: pixel for pixel.
      {800, 600, 0, 0, 0, 0},
      {800, 600, 712, 225, 712, 225},
      {800, 600, 799, 599, 799, 599},
      // Twice the size.
      {1600, 1200, 1425, 451, 712, 225},
      // The same shape, 1.28 times: "PREFERENCES" in the side panel stays under the pointer.
      {1024, 768, 912, 288, 712, 225},
      {1024, 768, 1023, 767, 799, 599},
      // A wide screen: the layout 1440 pixels wide in the middle, bars of 240 at the sides.
      {1920, 1080, 240, 0, 0, 0},
      {1920, 1080, 240 + 1282, 405, 712, 225},
      {1920, 1080, 1679, 1079, 799, 599},
      {1920, 1080, 100, 500, 0, 277},     // over the left bar: the left edge
      {1920, 1080, 1800, 500, 799, 277},  // over the right bar: the right edge
      // A taller screen: the layout 960 pixels high, bars of 32 above and below.
      {1280, 1024, 0, 32, 0, 0},
      {1280, 1024, 1139, 32 + 360, 711, 225},
      {1280, 1024, 640, 10, 400, 0},      // over the top bar
      {1280, 1024, 640, 1020, 400, 599},  // over the bottom bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH << " at " << c.px << "," << c.py);
    const shell::sdl::LayoutPoint at = LayoutFromWindow(c.windowW, c.windowH, c.px, c.py);
    EXPECT_EQ(at.x, c.x);
    EXPECT_EQ(at.y, c.y);
  }
}

TEST(LayoutFromWindow, AWindowWithoutASizeLeavesThePointClampedToTheLayout) {
  const shell::sdl::LayoutPoint at = LayoutFromWindow(0, 0, 900, -5);
  EXPECT_EQ(at.x, 799);
  EXPECT_EQ(at.y, 0);
}

}  // namespace
