/*
 * Converts between Canvas pixels and PNG files through SDL and SDL_image. Write fills a 32-bit
 * surface row by row and saves it; the two public writers differ only in the alpha given to empty
 * pixels. ReadPng loads a file, converts it to ARGB8888 and keeps the low 24 bits of each pixel as
 * its colour.
 */
#include "png_output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace forge {

namespace {

void Write(const Canvas& c, const std::string& path, bool transparentEmpty) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) throw std::runtime_error(std::string("surface: ") + SDL_GetError());
  for (int y = 0; y < c.height; ++y) {
    // Rows are addressed through pitch, because a surface row may be padded past width * 4 bytes.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < c.width; ++x) {
      Colour p = c.At(x, y);
      const bool empty = p == kEmpty;
      if (empty) p = 0;
      // SDL_MapRGBA packs the channels in the surface's own order. An empty pixel becomes black,
      // and it gets alpha 0 only in transparent mode.
      row[x] = SDL_MapRGBA(s->format, Red(p), Green(p), Blue(p), empty && transparentEmpty ? 0 : 255);
    }
  }
  int rc = IMG_SavePNG(s, path.c_str());
  // The surface is freed before the result is checked, so a failed save does not leave it
  // allocated.
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace

void WritePng(const Canvas& c, const std::string& path) {
  Write(c, path, false);
}

void WriteTransparentPng(const Canvas& c, const std::string& path) {
  Write(c, path, true);
}

Canvas ReadPng(const std::string& path, bool transparentAsEmpty) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
  // In ARGB8888 the alpha is the top byte. For example, 0x80FF0000 reads as kEmpty when
  // transparentAsEmpty is set and as 0xFF0000 otherwise.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) throw std::runtime_error(std::string("convert: ") + SDL_GetError());
  Canvas c = MakeCanvas(s->w, s->h, 0);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      c.At(x, y) = transparentAsEmpty && (row[x] >> 24) != 0xFFu ? kEmpty : row[x] & 0xFFFFFFu;
  }
  SDL_FreeSurface(s);
  return c;
}

}  // namespace forge
