/*
 * Hands out a numbered picture, decoding a slot left out at start-up on its first request.
 */
#include "shell/toolkit/pictures.h"

#include <cstddef>

namespace shell {

const Surface& PictureOf(Pictures& pictures, Sheet sheet, int n) {
  const auto i = static_cast<std::size_t>(n);
  const bool mask = sheet == Sheet::kMask;
  Surface& slot = mask ? pictures.mask[i] : pictures.tile[i];
  bool& late = mask ? pictures.maskLate[i] : pictures.tileLate[i];
  // The flag is cleared before decoding, so an unreadable file leaves an empty slot that is never
  // tried again.
  if (late) {
    late = false;
    if (pictures.decodeLate) pictures.decodeLate(sheet, n, slot);
  }
  return slot;
}

}  // namespace shell
