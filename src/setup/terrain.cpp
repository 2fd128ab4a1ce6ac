/*
 * Lays the landscape pictures for tiles 0..30. LayGround fills each tile with olive or green grass
 * from a random draw, then DeepenDenseGreen turns crowded green tiles dark and ThinDarkGrass
 * spreads green around each dark one. PaintFrame then overwrites the border bands and the outside,
 * and missions 9 and 10 get the wall on top. The one-argument readmap draws the pattern from the
 * game's random source. The seeded overload draws it from a local source while still taking the
 * game's draw for each tile, so the game's source advances by the same 961 draws either way.
 */
#include "setup/terrain.h"

#include "core/int_math.h"
#include "core/random.h"

namespace setup {

namespace {

// Callers pass only 1..29, so x±1 and y±1 stay within 0..30.
int GreenNeighbours(const PictureGrid& p, int x, int y) {
  int count = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx != 0 || dy != 0) && p(x + dx, y + dy) == kGreenGrass) ++count;
  return count;
}

}  // namespace

// "> 5" means six or more; a tile turned dark earlier in the scan no longer counts as green for
// the tiles after it.
void DeepenDenseGreen(PictureGrid& pictures) {
  for (int y = 1; y <= 29; ++y)
    for (int x = 1; x <= 29; ++x)
      if (pictures(x, y) == kGreenGrass && GreenNeighbours(pictures, x, y) > 5) pictures(x, y) = kDarkGrass;
}

// A dark tile turned green by an earlier neighbour is skipped: with dark tiles at (5,5) and (6,5),
// the first turns the second green.
void ThinDarkGrass(PictureGrid& pictures) {
  for (int y = 1; y <= 29; ++y)
    for (int x = 1; x <= 29; ++x) {
      if (pictures(x, y) != kDarkGrass) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx != 0 || dy != 0) pictures(x + dx, y + dy) = kGreenGrass;
    }
}

void PaintFrame(PictureGrid& pictures, int mapSize) {
  // A real margin: an odd side would put the edges between tiles, and then no band matches.
  const double m = (30 - mapSize) / 2.0;
  const double mEnd = m + mapSize;
  // Later assignments win, so outside beats the dark edge, and the dark edge beats the green band
  // where they meet.
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) {
      std::int16_t& p = pictures(x, y);
      if (x == mEnd - 1) p = kGreenGrass;
      if (y == mEnd - 1) p = kGreenGrass;
      if (x == m + 1) p = kGreenGrass;
      if (y == m + 1) p = kGreenGrass;
      if (x == mEnd) p = kDarkGrass;
      if (y == mEnd) p = kDarkGrass;
      if (x == m) p = kDarkGrass;
      if (y == m) p = kDarkGrass;
      if (x > mEnd) p = kOutside;
      if (y > mEnd) p = kOutside;
      if (x < m) p = kOutside;
      if (y < m) p = kOutside;
    }
}

void BuildCastleWall(core::GameState& state) {
  auto place = [&state](int x, int y, int picture) {
    state.tilePicture(x, y) = static_cast<std::int16_t>(picture);
    state.drawOnTop(x, y) = 1;
  };
  // The loop runs x or y from 9 to 21; the corner (22,22) lies outside it and gets only its tower.
  for (int i = 9; i <= 21; ++i) {
    place(i, 22, kWallAlongX);
    place(22, i, kWallAlongY);
  }
  place(15, 22, kWallTower);
  place(22, 22, kWallTower);
  place(22, 15, kWallTower);
}

namespace {

// readmap, with the patchwork drawn from `pattern` when there is one. The game's random source gives its
// draw for each tile either way.
void LayGround(context::Game& game, core::Random* pattern) {
  core::GameState& s = game.state;
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 30; ++x) {
      // The game's draw is taken for every tile even when the pattern source decides the picture.
      const double draw = core::Draw(game.random);
      // A value of exactly 1 gives olive grass; any other value gives green.
      const double v = core::Int(2 * (pattern != nullptr ? core::Draw(*pattern) : draw) + 1);
      s.tilePicture(x, y) = v == 1 ? kOliveGrass : kGreenGrass;
    }
  DeepenDenseGreen(s.tilePicture);
  ThinDarkGrass(s.tilePicture);
  s.tmpCount = 0;
  PaintFrame(s.tilePicture, game.session.mapSize);
  // Only game modes 9 and 10 get the wall.
  if (game.session.gameMode == 9 || game.session.gameMode == 10) BuildCastleWall(s);
}

}  // namespace

void readmap(context::Game& game) {
  LayGround(game, nullptr);
}

void readmap(context::Game& game, std::uint64_t patternSeed) {
  // The pattern source lives only for this call, so each call with the same seed lays the same
  // patchwork.
  core::Random pattern;
  core::Seed(pattern, patternSeed);
  LayGround(game, &pattern);
}

}  // namespace setup
