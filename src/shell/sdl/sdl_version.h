#pragma once
#include <string>

namespace shell::sdl {

// "SDL 2.26.5" for the version line of --version.
std::string LinkedSdlVersion();

}  // namespace shell::sdl
