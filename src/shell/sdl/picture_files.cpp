// The pictures of the assets folder, decoded once with SDL_image into 0x00RRGGBB pixel buffers.
#include <SDL_image.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <thread>

#include "shell/sdl/impl.h"

namespace shell::sdl {

namespace {

// Decodes one PNG into 0x00RRGGBB pixels; false when the file is missing or unreadable.
bool LoadPng(const std::string& path, render::Surface& out) {
  SDL_Surface* rgb = LoadPngSurface(path);
  if (rgb == nullptr) return false;
  out = render::MakeSurface(rgb->w, rgb->h);
  out.changed = {};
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

}  // namespace

SDL_Surface* LoadPngSurface(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  return rgb;
}

void LoadPictures(const std::string& assetsDir, render::Pictures& pictures) {
  const std::string base = assetsDir + "/pictures/";
  // Once, before two threads decode: SDL_image starts its PNG reader on first use.
  IMG_Init(IMG_INIT_PNG);
  // Not every number has a picture; a slot whose file is absent stays empty.
  auto loadSet = [&base](const char* folder, std::array<render::Surface, render::kPictureCount>& set) {
    int missing = 0;
    for (int n = 0; n < render::kPictureCount; ++n) {
      char name[8];
      std::snprintf(name, sizeof name, "%02d.png", n);
      if (!LoadPng(base + folder + name, set[static_cast<std::size_t>(n)])) ++missing;
    }
    return missing;
  };
  // Decoding is most of the start-up; tiles and masks are decoded side by side.
  int missingMasks = 0;
  std::thread masks([&] { missingMasks = loadSet("mask/", pictures.mask); });
  int missing = loadSet("tile/", pictures.tile);
  masks.join();
  missing += missingMasks;
  // Some numbers have no picture by design, so only an empty folder is worth a word.
  if (missing == 2 * render::kPictureCount)
    ReportOnce("pictures", "no map pictures in " + base + " (the map is drawn black)");
  // Decoding leaves the heap full of freed buffers; give them back.
  malloc_trim(0);
}

}  // namespace shell::sdl
