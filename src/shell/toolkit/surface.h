#pragma once
// A 32-bit pixel buffer (0x00RRGGBB). The map surface and every picture are surfaces; the drawing rules
// are bitwise operations on these values. The surface remembers which area changed since the backend
// last uploaded it, so presenting a frame only sends what was painted.
#include <cstdint>
#include <vector>

namespace shell {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  Rect changed;               // area painted since the last upload
  std::uint64_t version = 0;  // grows with every change

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A surface of the given size filled with one colour.
Surface MakeSurface(int width, int height, std::uint32_t colour = 0);
// Records that a rectangle (already clipped or not) was painted.
void MarkChanged(Surface& surface, Rect area);
// Returns the changed area and forgets it.
Rect TakeChanged(Surface& surface);
// Fills the whole surface with one colour.
void Clear(Surface& surface, std::uint32_t colour = 0);

}  // namespace shell
