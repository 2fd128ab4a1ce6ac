// Drawing a window: black background, the visible part of the map surface, the cursor outline, the
// widgets in order, an open drop-down list over them, then the message box on top.
#include <algorithm>

#include "shell/sdl/impl.h"
#include "shell/toolkit/drop_down.h"
#include "shell/toolkit/text_layout.h"

namespace shell::sdl {

namespace {

constexpr Colour kFace{212, 208, 200};  // buttons and the message box
constexpr Colour kShadow{128, 128, 128};
constexpr Colour kDarkShadow{64, 64, 64};
constexpr Colour kDisabledText{128, 128, 128};
constexpr Colour kScrollTrack{220, 220, 220};
constexpr Colour kSelection{0, 0, 128};
constexpr int kTitleBarH = 22;

SDL_Color Sdl(Colour c) {
  return {c.r, c.g, c.b, 255};
}

struct Painter {
  Backend::Impl& impl;
  SDL_Renderer* r;
  // What is being drawn, for the text audit: a widget's name (a drop-down's for its open list) or
  // "message box"; and whether the
  // text is the player's own (a saved game's name, a name typed).
  const char* what = "";
  bool playersWords = false;

  void Colour(shell::Colour c) { SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255); }
  void Fill(SDL_Rect rect, shell::Colour c) {
    Colour(c);
    SDL_RenderFillRect(r, &rect);
  }
  void Frame(SDL_Rect rect, shell::Colour c) {
    Colour(c);
    SDL_RenderDrawRect(r, &rect);
  }
  // A raised (buttons) or sunken (text boxes, lists) edge of two lines.
  void Edge(SDL_Rect b, bool raised) {
    shell::Colour light = raised ? kWhite : kShadow;
    shell::Colour dark = raised ? kDarkShadow : kWhite;
    int x1 = b.x + b.w - 1, y1 = b.y + b.h - 1;
    Colour(light);
    SDL_RenderDrawLine(r, b.x, b.y, x1, b.y);
    SDL_RenderDrawLine(r, b.x, b.y, b.x, y1);
    Colour(dark);
    SDL_RenderDrawLine(r, b.x, y1, x1, y1);
    SDL_RenderDrawLine(r, x1, b.y, x1, y1);
    if (!raised) {
      Colour(kDarkShadow);
      SDL_RenderDrawLine(r, b.x + 1, b.y + 1, x1 - 1, b.y + 1);
      SDL_RenderDrawLine(r, b.x + 1, b.y + 1, b.x + 1, y1 - 1);
    } else {
      Colour(kShadow);
      SDL_RenderDrawLine(r, b.x + 1, y1 - 1, x1 - 1, y1 - 1);
      SDL_RenderDrawLine(r, x1 - 1, b.y + 1, x1 - 1, y1 - 1);
    }
  }

  void Picture(const std::string& name, SDL_Rect at) {
    if (name.empty() || impl.pictures == nullptr) return;
    auto found = impl.pictureTextures.find(name);
    if (found == impl.pictureTextures.end()) {
      // Read on first use straight into a texture: the window holds only the pictures it shows, once.
      SDL_Texture* tex = nullptr;
      auto pic = impl.pictures->panels.find(name);
      if (pic != impl.pictures->panels.end() && pic->second.width > 0) {
        const shell::Surface& s = pic->second;
        tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, s.width, s.height);
        if (tex != nullptr) SDL_UpdateTexture(tex, nullptr, s.pixels.data(), s.width * 4);
      } else if (name.find_first_of("/\\") == std::string::npos && name != "..") {
        std::string path = impl.options.assetsDir + "/pictures/panel/" + name + ".png";
        if (SDL_Surface* surface = LoadPngSurface(path)) {
          tex = SDL_CreateTextureFromSurface(r, surface);
          SDL_FreeSurface(surface);
        }
      }
      if (tex == nullptr) ReportOnce("panel-picture:" + name, "no panel picture " + name + ".png");
      found = impl.pictureTextures.emplace(name, tex).first;
    }
    if (found->second == nullptr) return;
    int w = 0, h = 0;
    SDL_QueryTexture(found->second, nullptr, nullptr, &w, &h);
    // Drawn at its own size from the widget's corner; the widget's clip cuts what lies outside.
    SDL_Rect dst{at.x, at.y, w, h};
    SDL_RenderCopy(r, found->second, nullptr, &dst);
  }

  TTF_Font* Font(const Widget& w) { return GetFont(impl.text, w.fontFace, w.fontPoints, w.bold); }

  // Draws text in a box: wrapped to its width, aligned, vertically centred when it fits (from the top
  // when it does not).
  void TextIn(TTF_Font* font, const std::string& caption, SDL_Rect box, shell::Colour colour, Align align,
              bool wrap = true) {
    if (font == nullptr || caption.empty()) return;
    DrawLines({font, Lines(font, caption, box.w, wrap)}, caption, box, colour, align);
  }

  // A text's font and its lines as they will be drawn.
  struct Fitted {
    TTF_Font* font = nullptr;
    std::vector<std::string> lines;
  };

  void DrawLines(const Fitted& text, const std::string& caption, SDL_Rect box, shell::Colour colour,
                 Align align) {
    if (text.font == nullptr || caption.empty()) return;
    int lineH = TTF_FontLineSkip(text.font);
    int total = lineH * static_cast<int>(text.lines.size());
    if (impl.textAudit != nullptr) Audit(text.font, caption, text.lines, box);
    int y = total <= box.h ? box.y + (box.h - total) / 2 : box.y;
    for (const std::string& line : text.lines) {
      const TextTexture* t = GetTextTexture(impl.text, text.font, line, Sdl(colour));
      if (t != nullptr) {
        int x = align == Align::Left    ? box.x
                : align == Align::Right ? box.x + box.w - t->w
                                        : box.x + (box.w - t->w) / 2;
        SDL_Rect dst{x, y, t->w, t->h};
        SDL_RenderCopy(r, t->texture, nullptr, &dst);
      }
      y += lineH;
    }
  }

  std::vector<std::string> Lines(TTF_Font* font, const std::string& caption, int width, bool wrap) {
    return wrap ? WrapText(caption, width, [font](const std::string& s) { return MeasureText(font, s); })
                : std::vector<std::string>{caption};
  }

  // Whether text drawn in `font` shows whole in `box`: no line wider than the box or than what the widget
  // may paint, and wrapped lines not running below it.
  bool Fits(TTF_Font* font, const std::vector<std::string>& lines, SDL_Rect box) {
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(r, &clip);
    const int room = SDL_RectEmpty(&clip) ? box.w : std::min(box.w, clip.w);
    if (lines.size() > 1 && TTF_FontLineSkip(font) * static_cast<int>(lines.size()) > box.h) return false;
    for (const std::string& line : lines)
      if (MeasureText(font, line) > room) return false;
    return true;
  }

  // The widget's font and the lines of `caption` in it, or, for a text that would not show whole in it (a
  // translation longer than the English it stands for), the largest smaller size down to half in which it
  // does.
  Fitted Fit(const Widget& w, const std::string& caption, SDL_Rect box, bool wrap) {
    Fitted text{Font(w), {}};
    if (text.font == nullptr || caption.empty()) return text;
    text.lines = Lines(text.font, caption, box.w, wrap);
    if (Fits(text.font, text.lines, box)) return text;
    for (float points = w.fontPoints - 0.75f; points >= w.fontPoints * 0.5f; points -= 0.75f) {
      TTF_Font* smaller = GetFont(impl.text, w.fontFace, points, w.bold);
      if (smaller == nullptr) continue;
      std::vector<std::string> lines = Lines(smaller, caption, box.w, wrap);
      if (Fits(smaller, lines, box)) return {smaller, std::move(lines)};
    }
    return text;
  }

  // Whether the font draws every character of `text` (SDL_ttf has no fallback font).
  static bool HasEveryGlyph(TTF_Font* font, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
      const auto c = static_cast<unsigned char>(text[i]);
      const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      Uint32 code = length == 1 ? c : c & (0x3F >> (length - 1));
      for (int k = 1; k < length && i + k < text.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      if (code > ' ' && !TTF_GlyphIsProvided32(font, code)) return false;
      i += static_cast<std::size_t>(length);
    }
    return true;
  }

  // Writes a drawn text to the audit, with whether it shows whole: "fits", "cut", or "glyph" for a
  // character the font does not have.
  void Audit(TTF_Font* font, const std::string& caption, const std::vector<std::string>& lines,
             SDL_Rect box) {
    const char* verdict = !HasEveryGlyph(font, caption) ? "glyph" : !Fits(font, lines, box) ? "cut" : "fits";
    std::string flat = caption;
    for (char& c : flat)
      if (c == '\n' || c == '\t') c = ' ';
    std::fprintf(impl.textAudit, "%s\t%s\t%s\n", verdict, playersWords ? "player" : what, flat.c_str());
  }

  void Clip(const SDL_Rect& rect) { SDL_RenderSetClipRect(r, &rect); }
  void NoClip() { SDL_RenderSetClipRect(r, nullptr); }
};

SDL_Rect Intersect(SDL_Rect a, SDL_Rect b) {
  SDL_Rect out{0, 0, 0, 0};
  SDL_IntersectRect(&a, &b, &out);
  return out;
}

// What a widget may paint: its own rectangle inside every panel it sits on.
SDL_Rect ClipOf(const Widget& w) {
  SDL_Rect clip{WindowX(w), WindowY(w), w.w, w.h};
  for (const Widget* p = w.parent; p != nullptr; p = p->parent)
    clip = Intersect(clip, {WindowX(*p), WindowY(*p), p->w, p->h});
  return Intersect(clip, {0, 0, kWindowW, kWindowH});
}

void DrawPanel(Painter& p, const Widget& w, SDL_Rect b) {
  if (w.background) p.Fill(b, *w.background);
  p.Picture(w.picture, b);
  TTF_Font* font = p.Font(w);
  int titleH = (!w.caption.empty() && font != nullptr) ? TTF_FontHeight(font) : 0;
  const Painter::Fitted fitted =
      titleH > 0 ? p.Fit(w, w.caption, {b.x + 8, b.y, b.w - 16, titleH}, false) : Painter::Fitted{};
  if (w.border) {
    // An etched frame; with a title its top line runs through the middle of the title.
    SDL_Rect frame{b.x + 1, b.y + titleH / 2 + 1, b.w - 2, b.h - titleH / 2 - 2};
    p.Frame(frame, kShadow);
    p.Frame({frame.x + 1, frame.y + 1, frame.w, frame.h}, kWhite);
  }
  if (titleH > 0) {
    int textW = MeasureText(fitted.font, w.caption);
    SDL_Rect title{b.x + 8, b.y, textW + 4, titleH};
    if (w.background) p.Fill(title, *w.background);
    p.DrawLines(fitted, w.caption, title, w.enabled ? w.textColour : kDisabledText, Align::Centre);
  }
}

void DrawLabel(Painter& p, const Widget& w, SDL_Rect b) {
  if (w.background) p.Fill(b, *w.background);
  p.Picture(w.picture, b);
  if (w.border) p.Frame(b, kBlack);
  SDL_Rect inner{b.x + 1, b.y + 1, b.w - 2, b.h - 2};
  p.DrawLines(p.Fit(w, w.caption, inner, true), w.caption, inner, w.enabled ? w.textColour : kDisabledText,
              w.align);
}

void DrawButton(Painter& p, const Widget& w, SDL_Rect b) {
  p.Fill(b, w.background.value_or(kFace));
  p.Picture(w.picture, b);
  p.Edge(b, true);
  if (w.border) p.Frame(b, kBlack);
  SDL_Rect inner{b.x + 3, b.y + 2, b.w - 6, b.h - 4};
  p.DrawLines(p.Fit(w, w.caption, inner, true), w.caption, inner, w.enabled ? w.textColour : kDisabledText,
              Align::Centre);
}

void DrawFileList(Painter& p, const Widget& w, SDL_Rect b) {
  p.Fill(b, w.background.value_or(kWhite));
  TTF_Font* font = p.Font(w);
  int rows = VisibleRows(w);
  for (int i = 0; i < rows; ++i) {
    int index = w.firstVisible + i;
    if (index < 0 || index >= static_cast<int>(w.items.size())) break;
    SDL_Rect row{b.x + 2, b.y + 2 + i * kListRowHeight, b.w - 4, kListRowHeight};
    bool selected = index == w.selected;
    if (selected) p.Fill(row, kSelection);
    SDL_Rect text{row.x + 2, row.y, row.w - 4, row.h};
    p.TextIn(font, w.items[static_cast<std::size_t>(index)], text, selected ? kWhite : w.textColour,
             Align::Left, false);
  }
  // More entries than rows: a thin bar on the right shows which part of the list is in view (the wheel
  // scrolls it).
  const int count = static_cast<int>(w.items.size());
  if (rows > 0 && count > rows) {
    const int track = b.h - 4;
    const int thumb = std::max(8, track * rows / count);
    const int top = (track - thumb) * w.firstVisible / std::max(1, count - rows);
    p.Fill(SDL_Rect{b.x + b.w - 6, b.y + 2, 4, track}, kScrollTrack);
    p.Fill(SDL_Rect{b.x + b.w - 6, b.y + 2 + top, 4, thumb}, kSelection);
  }
  p.Edge(b, false);
}

void DrawTextBox(Painter& p, const Widget& w, SDL_Rect b, bool focused) {
  p.Fill(b, w.background.value_or(kWhite));
  TTF_Font* font = p.Font(w);
  SDL_Rect inner{b.x + 4, b.y + 2, b.w - 8, b.h - 4};
  int textW = MeasureText(font, w.caption);
  // A text longer than the box shows its end, where the caret is.
  int shift = std::max(0, textW + 2 - inner.w);
  SDL_Rect box{inner.x - shift, inner.y, textW + 1, inner.h};
  p.TextIn(font, w.caption, box, w.enabled ? w.textColour : kDisabledText, Align::Left, false);
  if (focused && font != nullptr) {
    int h = TTF_FontHeight(font);
    int x = inner.x - shift + textW + 1;
    int y = inner.y + (inner.h - h) / 2;
    p.Colour(w.textColour);
    SDL_RenderDrawLine(p.r, x, y, x, y + h - 1);
  }
  p.Edge(b, false);
}

void DrawDropDown(Painter& p, const Widget& w, SDL_Rect b) {
  p.Fill(b, w.background.value_or(kWhite));
  constexpr int kArrowW = 17;
  SDL_Rect inner{b.x + 4, b.y + 2, b.w - 8 - kArrowW, b.h - 4};
  std::string shown = w.selected >= 0 ? SelectedItem(w) : w.caption;
  p.DrawLines(p.Fit(w, shown, inner, false), shown, inner, w.enabled ? w.textColour : kDisabledText,
              Align::Left);
  SDL_Rect button{b.x + b.w - kArrowW - 2, b.y + 2, kArrowW, b.h - 4};
  p.Fill(button, kFace);
  p.Edge(button, true);
  // The arrow: a small downward triangle of shrinking lines.
  p.Colour(w.enabled ? kBlack : kDisabledText);
  int cx = button.x + button.w / 2, cy = button.y + button.h / 2 - 2;
  for (int i = 0; i < 4; ++i) SDL_RenderDrawLine(p.r, cx - 3 + i, cy + i, cx + 3 - i, cy + i);
  p.Edge(b, false);
}

// The list an open drop-down shows over everything else: the file list's rows in the drop-down's face,
// the highlighted entry in the selection colour, in a dark frame that sets it off from what lies under.
void DrawOpenList(Painter& p, const Widget& w, int highlighted) {
  const shell::Rect area = DropDownListArea(w);
  SDL_Rect b{area.x, area.y, area.w, area.h};
  p.Clip({0, 0, kWindowW, kWindowH});
  p.Fill(b, w.background.value_or(kWhite));
  TTF_Font* font = p.Font(w);
  for (int i = 0; i < static_cast<int>(w.items.size()); ++i) {
    const shell::Rect r = DropDownRow(w, i);
    SDL_Rect row{r.x, r.y, r.w, r.h};
    const bool lit = i == highlighted;
    if (lit) p.Fill(row, kSelection);
    // A long entry is cut at the row's end rather than running over the frame.
    SDL_Rect text{row.x + 2, row.y, row.w - 4, row.h};
    const SDL_Rect clip = Intersect(text, {0, 0, kWindowW, kWindowH});
    if (clip.w <= 0 || clip.h <= 0) continue;
    p.Clip(clip);
    p.TextIn(font, w.items[static_cast<std::size_t>(i)], text, lit ? kWhite : w.textColour, Align::Left,
             false);
    p.Clip({0, 0, kWindowW, kWindowH});
  }
  p.Frame(b, kDarkShadow);
}

void DrawMessageBox(Painter& p, const MessageBox& box, const std::string& okCaption) {
  SDL_Rect b{kMessageBoxLeft, kMessageBoxTop, kMessageBoxW, kMessageBoxH};
  p.Fill(b, kFace);
  p.Edge(b, true);
  SDL_Rect bar{b.x + 3, b.y + 3, b.w - 6, kTitleBarH - 4};
  p.Fill(bar, kSelection);
  TTF_Font* titleFont = GetFont(p.impl.text, "", 11.25f, true);
  TTF_Font* textFont = GetFont(p.impl.text, "", 11.25f, false);
  p.Clip(bar);
  p.TextIn(titleFont, box.title, {bar.x + 4, bar.y, bar.w - 8, bar.h}, kWhite, Align::Left, false);
  SDL_Rect text{b.x + 14, b.y + kTitleBarH + 6, b.w - 28, kMessageOkTop - 8 - (b.y + kTitleBarH + 6)};
  p.Clip(text);
  p.TextIn(textFont, box.text, text, kBlack, Align::Left);
  p.NoClip();
  SDL_Rect ok{kMessageOkLeft, kMessageOkTop, kMessageOkW, kMessageOkH};
  p.Fill(ok, kFace);
  p.Edge(ok, true);
  p.Frame(ok, kBlack);
  p.TextIn(titleFont, okCaption, ok, kBlack, Align::Centre, false);
}

// Sends the map surface's visible part to its texture: everything after a move or a reset, otherwise
// only what was painted since the last upload.
void UploadMap(Backend::Impl& impl, shell::Surface& s, int left, int top) {
  SDL_Rect visible = Intersect({left, top, s.width, s.height}, {0, 0, kWindowW, kWindowH});
  shell::Rect changed = shell::TakeChanged(s);
  SDL_Rect area{0, 0, 0, 0};
  if (impl.mapStale || impl.uploadedSurface != &s || impl.uploadedLeft != left || impl.uploadedTop != top) {
    area = visible;
    impl.uploadedSurface = &s;
    impl.uploadedLeft = left;
    impl.uploadedTop = top;
    impl.mapStale = false;
  } else if (!changed.Empty()) {
    area = Intersect({changed.x + left, changed.y + top, changed.w, changed.h}, visible);
  }
  if (area.w <= 0 || area.h <= 0) return;
  const std::uint32_t* first =
      &s.pixels[static_cast<std::size_t>(area.y - top) * static_cast<std::size_t>(s.width) + (area.x - left)];
  SDL_UpdateTexture(impl.mapTexture, &area, first, s.width * 4);
}

}  // namespace

void Backend::Impl::DrawFrame() {
  Painter p{*this, renderer};
  ++text.frame;
  p.NoClip();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (ui == nullptr) return;

  if (ui->map.surface != nullptr && mapTexture != nullptr) {
    shell::Surface& s = *ui->map.surface;
    UploadMap(*this, s, ui->map.left, ui->map.top);
    SDL_Rect visible = Intersect({ui->map.left, ui->map.top, s.width, s.height}, {0, 0, kWindowW, kWindowH});
    if (visible.w > 0 && visible.h > 0) SDL_RenderCopy(renderer, mapTexture, &visible, &visible);
    p.Clip({0, 0, kWindowW, kWindowH});
    for (const OutlineLine& l : ui->outline) {
      if (!l.visible) continue;
      p.Colour(l.colour);
      int x1 = l.x1 + ui->map.left, y1 = l.y1 + ui->map.top, x2 = l.x2 + ui->map.left,
          y2 = l.y2 + ui->map.top;
      // Two pixels wide: a second line beside the first, across its main direction.
      bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
      SDL_RenderDrawLine(renderer, x1, y1, x2, y2);
      SDL_RenderDrawLine(renderer, x1 + (flat ? 0 : 1), y1 + (flat ? 1 : 0), x2 + (flat ? 0 : 1),
                         y2 + (flat ? 1 : 0));
    }
  }

  for (const Widget& w : ui->widgets) {
    if (!IsShown(w)) continue;
    SDL_Rect clip = ClipOf(w);
    if (clip.w <= 0 || clip.h <= 0) continue;
    p.what = w.name.c_str();
    p.playersWords = w.kind == WidgetKind::FileList || w.kind == WidgetKind::TextBox;
    p.Clip(clip);
    SDL_Rect b{WindowX(w), WindowY(w), w.w, w.h};
    switch (w.kind) {
      case WidgetKind::Panel:
        DrawPanel(p, w, b);
        break;
      case WidgetKind::Label:
        DrawLabel(p, w, b);
        break;
      case WidgetKind::Button:
        DrawButton(p, w, b);
        break;
      case WidgetKind::Picture:
        if (w.background) p.Fill(b, *w.background);
        p.Picture(w.picture, b);
        if (w.border) p.Frame(b, kBlack);
        break;
      case WidgetKind::FileList:
        DrawFileList(p, w, b);
        break;
      case WidgetKind::TextBox:
        DrawTextBox(p, w, b, ui->focus == &w);
        break;
      case WidgetKind::DropDown:
        DrawDropDown(p, w, b);
        break;
    }
  }
  p.playersWords = false;
  if (const Widget* open = OpenDropDown(*ui)) {
    p.what = open->name.c_str();
    DrawOpenList(p, *open, HighlightedEntry(*ui));
  }
  p.NoClip();
  p.what = "message box";
  if (ui->messageBox.visible) DrawMessageBox(p, ui->messageBox, ui->okCaption);
  TrimTextCache(text);
}

}  // namespace shell::sdl
