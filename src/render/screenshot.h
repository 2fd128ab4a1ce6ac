#pragma once
// F12: a picture of the window in the data folder's "screenshots" folder, named for the local time.
#include <ctime>
#include <string>

#include "context/game.h"

namespace render {

// "varnholt-YYYYMMDD-HHMMSS" for a local time.
std::string ScreenshotName(const std::tm& local);

// Writes the window as an 800 x 600 PNG to screenshots/NAME.png in the data folder (made when missing),
// NAME from the game's local time; a name already taken gets "-2", "-3" ... so no picture is written
// over. Says "Screenshot saved" on the message bar, or "Screenshot failed" and leaves no file behind.
// Returns the path written, or nothing when it failed.
std::string SaveScreenshot(context::Game& game);

}  // namespace render
