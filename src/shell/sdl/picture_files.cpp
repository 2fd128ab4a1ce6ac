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
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  return rgb;
}

void LoadPictures(const std::string& assetsDir, shell::Pictures& pictures) {
  IMG_Init(IMG_INIT_PNG);
  // Not every number has a picture; a slot whose file is absent stays empty.
  int missing = 0, tried = 0;
  for (shell::Sheet sheet : {shell::Sheet::kTile, shell::Sheet::kMask}) {
    auto& set = sheet == shell::Sheet::kTile ? pictures.tile : pictures.mask;
    const auto& late = sheet == shell::Sheet::kTile ? pictures.tileLate : pictures.maskLate;
    for (int n = 0; n < shell::kPictureCount; ++n) {
      const auto i = static_cast<std::size_t>(n);
      if (late[i]) continue;
      ++tried;
      if (!LoadPng(PicturePath(assetsDir, sheet, n), set[i])) ++missing;
    }
  }
  // Some numbers have no picture by design, so only an empty folder is worth a word.
  if (tried > 0 && missing == tried)
    ReportOnce("pictures", "no map pictures in " + assetsDir + "/pictures/ (the map is drawn black)");
  // Decoding leaves the heap full of freed buffers; give them back.
  malloc_trim(0);
  // The pictures are loaded on a thread of the program's own, not one SDL started, so SDL never frees
  // what it keeps for this thread (the error text a missing picture set) unless told to.
  SDL_TLSCleanup();
}

void DecodePicture(const std::string& assetsDir, shell::Sheet sheet, int n, shell::Surface& into) {
  const std::string path = PicturePath(assetsDir, sheet, n);
  if (!LoadPng(path, into)) {
    into = shell::Surface{};
    ReportOnce("picture:" + path, "no picture " + path);
  }
  // The decoder's buffers are as large as the picture; do not keep them.
  malloc_trim(0);
}

}  // namespace shell::sdl
