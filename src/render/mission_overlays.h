#pragma once
// The large landscape pictures of some campaign missions (hills, a river, the sea, a castle wall), ORed
// onto the black band around the map. Painted once when the game window opens and again before every
// tall pass, from the one table below.
#include <span>

#include "context/game.h"
#include "shell/toolkit/pictures.h"

namespace render {

struct MissionOverlay {
  int firstMode, lastMode;  // the game modes that show it
  shell::Sheet sheet;
  int picture;                   // picture number within the sheet
  int left, top, width, height;  // copy area on the map surface
};

// Every overlay, in painting order.
std::span<const MissionOverlay> MissionOverlays();

// ORs the overlays of the current game mode onto the map surface; other modes get nothing.
void PaintMissionOverlays(context::Game& game);

}  // namespace render
