// The pictures of the assets folder, decoded once with SDL_image into 0x00RRGGBB pixel buffers.
#include <SDL_image.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "shell/sdl/impl.h"

namespace shell::sdl {

namespace {

// Decodes one PNG into 0x00RRGGBB pixels; false when the file is missing or unreadable.
bool LoadPng(const std::string& path, shell::Surface& out) {
  SDL_Surface* rgb = LoadPngSurface(path);
  if (rgb == nullptr) return false;
  out = shell::Surface{};
  out.width = rgb->w;
  out.height = rgb->h;
  out.pixels.resize(static_cast<std::size_t>(rgb->w) * static_cast<std::size_t>(rgb->h));
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    std::uint32_t* dst = &out.pixels[static_cast<std::size_t>(y) * rgb->w];
    for (int x = 0; x < rgb->w; ++x) dst[x] = row[x] & 0x00FFFFFFu;
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return true;
}

std::string PicturePath(const std::string& assetsDir, shell::Sheet sheet, int n) {
  char name[16];
  std::snprintf(name, sizeof name, "%s/%02d.png", sheet == shell::Sheet::kTile ? "tile" : "mask", n);
  return assetsDir + "/pictures/" + name;
}

}  // namespace

SDL_Surface* LoadPngSurface(const std::string& path) {
  SDL_RWops* file = OpenAssetFile(path);
  if (file == nullptr) return nullptr;
  SDL_Surface* loaded = IMG_Load_RW(file, 1);
  if (loaded == nullptr) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  return rgb;
}

void DecodePicture(const std::string& assetsDir, shell::Sheet sheet, int n, shell::Surface& into) {
  const std::string path = PicturePath(assetsDir, sheet, n);
  if (!LoadPng(path, into)) {
    into = shell::Surface{};
    // Some numbers have no picture by design; a missing one that is asked for is drawn as nothing.
    ReportOnce("pictures", "no picture " + path + " (what cannot be read is drawn as nothing)");
  }
  // A landscape overlay leaves decoder buffers as large as itself behind; give them back. The small
  // tiles are not worth the call.
  constexpr std::size_t kLargePicture = 256 * 1024;
  if (into.pixels.size() > kLargePicture) malloc_trim(0);
}

}  // namespace shell::sdl
