#pragma once
// Timer5, every 30 ms: the pointer's place decides which menu entry is highlighted, which mission shows
// its details and what the description box says.
#include "frontend/front_end.h"

namespace frontend {

void HoverTick(FrontEnd& frontEnd);

}  // namespace frontend
