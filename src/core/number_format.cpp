#include "core/number_format.h"

#include <charconv>

namespace core {

std::string FormatNumber(double v) {
  v += 0.0;       // a negative zero reads as 0
  char buf[400];  // the widest fixed form of a double is 309 digits, a sign and a fraction
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

}  // namespace core
