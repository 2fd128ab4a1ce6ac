#include "persistence/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace persistence {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The accepted spelling, checked before conversion so that the converter's own extras (hexadecimal,
// "inf", "nan") never get through.
bool WellFormed(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

void AppendWhole(std::string& out, std::int64_t v) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out.append(buf, end);
}

void AppendReal(std::string& out, double v) {
  if (!std::isfinite(v)) return;
  if (v == std::trunc(v)) {
    // Whole values stay exact whatever their size.
    if (std::fabs(v) < 9e18) return AppendWhole(out, static_cast<std::int64_t>(v));
    char buf[320];
    const int n = std::snprintf(buf, sizeof buf, "%.0f", v);
    out.append(buf, static_cast<std::size_t>(n));
    return;
  }
  // Round to 15 significant digits, then spell the digits out without an exponent.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr;
  std::string_view sci(buf, static_cast<std::size_t>(end - buf));  // [-]d.dddddddddddddde(+|-)xx
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const std::size_t e = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
  char digits[16];
  int count = 0;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits[count++] = c;
  }
  while (count > 1 && digits[count - 1] == '0') --count;

  if (negative) out.push_back('-');
  const int intDigits = exponent + 1;  // digits before the decimal point
  if (intDigits <= 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-intDigits), '0');
    out.append(digits, static_cast<std::size_t>(count));
  } else if (intDigits >= count) {  // the rounding made it whole
    out.append(digits, static_cast<std::size_t>(count));
    out.append(static_cast<std::size_t>(intDigits - count), '0');
  } else {
    out.append(digits, static_cast<std::size_t>(intDigits));
    out.push_back('.');
    out.append(digits + intDigits, static_cast<std::size_t>(count - intDigits));
  }
}

void AppendNumber(std::string& out, const core::Number& n) {
  if (n.isSet) AppendReal(out, n.value);
}

ParseResult ParseReal(std::string_view text, double& value) {
  const std::string_view s = Trim(text);
  if (s.empty()) return ParseResult::empty;

  // Most fields are small whole numbers: read them directly.
  {
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (s.size() - i >= 1 && s.size() - i <= 15) {
      std::int64_t whole = 0;
      std::size_t j = i;
      while (j < s.size() && IsDigit(s[j])) whole = whole * 10 + (s[j++] - '0');
      if (j == s.size()) {
        value = static_cast<double>(i == 1 ? -whole : whole);
        return ParseResult::ok;
      }
    }
  }

  if (!WellFormed(s)) return ParseResult::notNumber;
  const std::string_view body = s[0] == '+' ? s.substr(1) : s;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold in full: take the nearest value the converter of the C library gives.
    // Too large: not a number any game value can hold.
    const std::string copy(body);
    v = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(v) || std::fabs(v) >= 1) return ParseResult::notNumber;
  } else if (ec != std::errc() || ptr != body.data() + body.size()) {
    return ParseResult::notNumber;
  }
  value = v;
  return ParseResult::ok;
}

}  // namespace persistence
