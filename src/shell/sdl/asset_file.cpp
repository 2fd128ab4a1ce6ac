// The assets and fonts reach SDL's decoders through one opener that refuses anything but a regular file.
#include "shell/regular_file.h"
#include "shell/sdl/impl.h"

namespace shell::sdl {

SDL_RWops* OpenAssetFile(const std::string& path) {
  std::string why;
  std::FILE* stream = OpenRegularFileStream(path, why);
  if (stream == nullptr) {
    SDL_SetError("%s", why.c_str());
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFP(stream, SDL_TRUE);
  if (file == nullptr) std::fclose(stream);
  return file;
}

}  // namespace shell::sdl
