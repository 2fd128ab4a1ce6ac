#include "core/catalogue.h"

namespace core {

std::int16_t RoadPicture(bool left, bool right, bool up, bool down) {
  const int count = int{left} + int{right} + int{up} + int{down};
  if (count >= 3) return 37;
  if (left && up) return 49;
  if (right && up) return 50;
  if (left && down) return 51;
  if (right && down) return 52;
  if (left || right) return 2;
  return 1;
}

}  // namespace core
