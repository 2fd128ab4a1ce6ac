/*
 * Reports the version of the SDL library actually loaded at run time, as "SDL major.minor.patch".
 */
#include "shell/sdl/sdl_version.h"

#include <SDL.h>

namespace shell::sdl {

std::string LinkedSdlVersion() {
  SDL_version v;
  SDL_GetVersion(&v);
  return "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace shell::sdl
