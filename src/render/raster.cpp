#include "render/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace render {

namespace {

// The rectangle that lies in the copy area, on the destination and on the source picture, in destination
// pixels (right and bottom exclusive). Sums are taken wide so that absurd sizes cannot overflow.
struct Span {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Span Clip(const shell::Surface& dst, int left, int top, int width, int height, const shell::Surface& src) {
  const long long l = left, t = top;
  long long x0 = std::max(l, 0LL), y0 = std::max(t, 0LL);
  long long x1 = std::min({l + std::max(width, 0), static_cast<long long>(dst.width), l + src.width});
  long long y1 = std::min({t + std::max(height, 0), static_cast<long long>(dst.height), t + src.height});
  if (x1 <= x0 || y1 <= y0) return {};
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

// Row kernels. The fixed eight-pixel inner block lets the compiler use vector instructions at the
// ordinary optimisation level; the tail takes what is left of the row.
constexpr int kBlock = 8;

inline void MaskRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict t,
                    const std::uint32_t* __restrict m, int n) {
  int i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (int k = 0; k < kBlock; ++k) d[i + k] = (d[i + k] & t[i + k]) | m[i + k];
  for (; i < n; ++i) d[i] = (d[i] & t[i]) | m[i];
}

inline void AndRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict t, int n) {
  int i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (int k = 0; k < kBlock; ++k) d[i + k] &= t[i + k];
  for (; i < n; ++i) d[i] &= t[i];
}

inline void OrRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  int i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (int k = 0; k < kBlock; ++k) d[i + k] |= s[i + k];
  for (; i < n; ++i) d[i] |= s[i];
}

// Pointer to the destination pixel (x, y) and the source pixel that lands there.
inline std::uint32_t* DstAt(shell::Surface& dst, int x, int y) {
  return dst.pixels.data() + static_cast<std::size_t>(y) * dst.width + x;
}
inline const std::uint32_t* SrcAt(const shell::Surface& src, int x, int y) {
  return src.pixels.data() + static_cast<std::size_t>(y) * src.width + x;
}

template <typename RowOp>
void ForRows(shell::Surface& dst, int left, int top, const Span& s, const shell::Surface& src, RowOp op) {
  const int n = s.x1 - s.x0;
  for (int y = s.y0; y < s.y1; ++y) op(DstAt(dst, s.x0, y), SrcAt(src, s.x0 - left, y - top), n);
}

void MarkSpan(shell::Surface& dst, const Span& s) {
  shell::MarkChanged(dst, {s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0});
}

}  // namespace

void MaskedCopy(shell::Surface& dst, int left, int top, int width, int height, const shell::Surface& tile,
                const shell::Surface& mask) {
  const Span st = Clip(dst, left, top, width, height, tile);
  const Span sm = Clip(dst, left, top, width, height, mask);
  if (tile.width == mask.width && tile.height == mask.height) {
    // The usual case: both halves cover the same pixels, so one sweep does both.
    if (st.Empty()) return;
    const int n = st.x1 - st.x0;
    for (int y = st.y0; y < st.y1; ++y) {
      const int sx = st.x0 - left, sy = y - top;
      MaskRow(DstAt(dst, st.x0, y), SrcAt(tile, sx, sy), SrcAt(mask, sx, sy), n);
    }
    MarkSpan(dst, st);
    return;
  }
  // Pixels are independent, so all ANDs followed by all ORs equal the per-pixel AND-then-OR.
  if (!st.Empty()) {
    ForRows(dst, left, top, st, tile, AndRow);
    MarkSpan(dst, st);
  }
  if (!sm.Empty()) {
    ForRows(dst, left, top, sm, mask, OrRow);
    MarkSpan(dst, sm);
  }
}

void OrCopy(shell::Surface& dst, int left, int top, int width, int height, const shell::Surface& image) {
  const Span s = Clip(dst, left, top, width, height, image);
  if (s.Empty()) return;
  ForRows(dst, left, top, s, image, OrRow);
  MarkSpan(dst, s);
}

}  // namespace render
