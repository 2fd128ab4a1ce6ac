#pragma once
#include "context/game.h"

namespace simulation {

void FillStatusColumns(context::Game& game);

}  // namespace simulation
