#pragma once
// Shared helpers for the asset tests: where the committed assets are and how to read them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "canvas.h"
#include "forge.h"
#include "png_output.h"

namespace forge_test {

inline std::filesystem::path Assets() {
  return std::filesystem::path(FORGE_REPO_ROOT) / "assets";
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline std::filesystem::path TilePath(int n) {
  return Assets() / "pictures/tile" / forge::PictureFile(n);
}
inline std::filesystem::path MaskPath(int n) {
  return Assets() / "pictures/mask" / forge::PictureFile(n);
}
inline forge::Canvas Tile(int n) {
  return forge::ReadPng(TilePath(n).string());
}
inline forge::Canvas Mask(int n) {
  return forge::ReadPng(MaskPath(n).string());
}

// Picture numbers of the map's tile pairs (white/black rule), flat and tall.
inline const std::vector<int> kFlatPairs = {0,  1,  2,  4,  5,  6,  7,  11, 13, 15, 16, 17, 19, 20, 28,
                                            29, 30, 33, 34, 35, 37, 47, 49, 50, 51, 52, 54, 55, 58};
inline const std::vector<int> kTallPairs = {3, 8, 9, 10, 12, 14, 18, 25, 26, 31, 32, 44, 45, 46, 59, 60, 61};
inline const std::vector<int> kWalkerFrames = {22, 23, 24, 36, 38, 39, 40, 41, 42, 43};

}  // namespace forge_test
