// Fonts found through fontconfig and rendered with SDL_ttf; each line of text becomes a texture once and
// is drawn from the cache afterwards, so an unchanged window costs nothing to redraw.
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cmath>
#include <vector>

#include "shell/sdl/impl.h"

namespace shell::sdl {

namespace {

// The file of the best match for a fontconfig pattern, if its family is the one asked for (an empty
// family accepts whatever fontconfig offers).
std::string MatchFont(const char* pattern, const char* family) {
  std::string file;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (pat == nullptr) return file;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  if (match != nullptr) {
    FcChar8* fam = nullptr;
    FcChar8* path = nullptr;
    bool familyOk = family[0] == '\0' || (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
                                          strcasecmp(reinterpret_cast<const char*>(fam), family) == 0);
    if (familyOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return file;
}

std::string FirstFont(std::initializer_list<std::pair<const char*, const char*>> choices) {
  for (auto [pattern, family] : choices) {
    std::string file = MatchFont(pattern, family);
    if (!file.empty()) return file;
  }
  return {};
}

// Drop cached texts unused for this many presented frames once the cache grows past its soft limit.
constexpr std::size_t kCacheSoftLimit = 400;
constexpr std::uint64_t kUnusedFrames = 120;

// Light text (the yellow hover highlight) sits on pale button pictures; a thin dark rim keeps it legible.
bool NeedsRim(SDL_Color c) {
  return 299 * c.r + 587 * c.g + 114 * c.b > 160 * 1000;
}

SDL_Surface* RenderLine(TTF_Font* font, const std::string& line, SDL_Color colour) {
  SDL_Surface* fill = TTF_RenderUTF8_Blended(font, line.c_str(), colour);
  if (fill == nullptr || !NeedsRim(colour)) return fill;
  TTF_SetFontOutline(font, 1);
  SDL_Surface* rim = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{70, 60, 20, 255});
  TTF_SetFontOutline(font, 0);
  if (rim == nullptr) return fill;
  SDL_Rect at{1, 1, fill->w, fill->h};
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(fill, nullptr, rim, &at);
  SDL_FreeSurface(fill);
  return rim;
}

}  // namespace

void FindFonts(Text& text) {
  if (!FcInit()) {
    ReportOnce("fontconfig", "fontconfig cannot be started; texts are not drawn");
    return;
  }
  text.panelBold =
      FirstFont({{"Comic Neue:bold", "Comic Neue"}, {"DejaVu Sans:bold", "DejaVu Sans"}, {"sans:bold", ""}});
  text.panelRegular = FirstFont({{"Comic Neue", "Comic Neue"}, {"DejaVu Sans", "DejaVu Sans"}, {"sans", ""}});
  text.serifBold = FirstFont({{"DejaVu Serif:bold", "DejaVu Serif"}, {"serif:bold", ""}});
  text.serifRegular = FirstFont({{"DejaVu Serif", "DejaVu Serif"}, {"serif", ""}});
  if (text.panelBold.empty())
    ReportOnce("font", "no font found (install fonts-comic-neue or fonts-dejavu-core)");
  // Only the file names are needed from here on; fontconfig's configuration and mapped caches are not.
  FcFini();
}

TTF_Font* GetFont(Text& text, const std::string& face, float points, bool bold) {
  // Point sizes are those of a 96 dpi screen.
  int px = std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
  std::string key = face + '/' + std::to_string(px) + (bold ? "b" : "r");
  auto it = text.fonts.find(key);
  if (it != text.fonts.end()) return it->second;
  const std::string& file = face == "serif" ? (bold ? text.serifBold : text.serifRegular)
                                            : (bold ? text.panelBold : text.panelRegular);
  TTF_Font* font = nullptr;
  if (!file.empty()) {
    SDL_RWops* opened = OpenAssetFile(file);
    font = opened == nullptr ? nullptr : TTF_OpenFontRW(opened, 1, px);
    if (font == nullptr) ReportOnce("font:" + file, "cannot open font " + file + ": " + TTF_GetError());
  }
  text.fonts[key] = font;
  return font;
}

int MeasureText(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (font == nullptr || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

const TextTexture* GetTextTexture(Text& text, TTF_Font* font, const std::string& line, SDL_Color colour) {
  if (font == nullptr || line.empty()) return nullptr;
  std::string key;
  key.reserve(line.size() + 32);
  key += std::to_string(reinterpret_cast<std::uintptr_t>(font));
  key += '/';
  key += std::to_string(colour.r << 16 | colour.g << 8 | colour.b);
  key += '/';
  key += line;
  auto it = text.cache.find(key);
  if (it == text.cache.end()) {
    TextTexture entry;
    SDL_Surface* surface = RenderLine(font, line, colour);
    if (surface != nullptr) {
      entry.texture = SDL_CreateTextureFromSurface(text.renderer, surface);
      entry.w = surface->w;
      entry.h = surface->h;
      SDL_FreeSurface(surface);
    }
    it = text.cache.emplace(std::move(key), entry).first;
  }
  it->second.lastUse = text.frame;
  return it->second.texture != nullptr ? &it->second : nullptr;
}

void TrimTextCache(Text& text) {
  if (text.cache.size() < kCacheSoftLimit) return;
  for (auto it = text.cache.begin(); it != text.cache.end();) {
    if (text.frame - it->second.lastUse > kUnusedFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = text.cache.erase(it);
    } else {
      ++it;
    }
  }
}

void FreeText(Text& text) {
  for (auto& [key, entry] : text.cache)
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  text.cache.clear();
  for (auto& [key, font] : text.fonts)
    if (font != nullptr) TTF_CloseFont(font);
  text.fonts.clear();
}

}  // namespace shell::sdl
