#include "pictures.h"

#include "buildings.h"
#include "ground.h"
#include "overlays.h"
#include "walkers.h"

namespace forge {

Canvas TileImage(const Canvas& drawing) {
  Canvas c = drawing;
  for (Colour& p : c.pixels) p = p == kEmpty ? 0xFFFFFFu : 0u;
  return c;
}

Canvas MaskImage(const Canvas& drawing) {
  Canvas c = drawing;
  for (Colour& p : c.pixels) p = p == kEmpty ? 0u : p;
  return c;
}

static Canvas OnBlack(const Canvas& drawing) {
  return MaskImage(drawing);
}

PictureSet BuildPictures() {
  PictureSet set;
  std::map<int, Canvas>& d = set.drawings;
  d[0] = Grass(GrassShade::Olive);
  d[28] = Grass(GrassShade::Green);
  d[29] = Grass(GrassShade::Deep);
  for (int n : {1, 2, 37, 49, 50, 51, 52}) d[n] = Road(n);
  d[13] = Field(1);
  d[54] = Field(2);
  d[55] = Field(3);
  d[16] = PlainDiamond(Rgb(70, 110, 220), true);
  d[17] = PlainDiamond(Rgb(214, 60, 50), true);
  d[58] = PlainDiamond(Rgb(128, 128, 128), true);
  d[20] = PlainDiamond(0, false);
  DrawBuildings(d);
  for (auto& [n, drawing] : d) {
    set.tile[n] = TileImage(drawing);
    set.mask[n] = MaskImage(drawing);
  }

  // Walker frames and road patches are opaque; only their tile slot is used, except the working
  // picture 21 and the patches, whose two slots are the same image.
  std::map<int, Canvas> frames = WalkerFrames();
  for (auto& [n, frame] : frames) set.tile[n] = frame;
  set.tile[21] = frames[22];
  set.mask[21] = frames[22];
  set.tile[56] = set.mask[56] = RoadPatch();
  set.tile[57] = set.mask[57] = RoadPatch();

  // Landscape overlays on black, in the slots the pictures table gives them.
  set.mask[48] = OnBlack(Hills());
  set.tile[48] = OnBlack(RiverHills());
  set.tile[53] = OnBlack(SeaCorner());
  set.mask[53] = OnBlack(SeaStrip());
  set.mask[22] = OnBlack(SeaPier());
  set.tile[62] = OnBlack(CastleOverlay());
  return set;
}

}  // namespace forge
