#pragma once
// How numbers are spelled in the game's text files: plain decimal with "." as the separator, whole values
// without a decimal point, fractions with up to 15 significant digits, an unset number as nothing at all.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number.h"

namespace persistence {

// Appends a number; an unset one (and a value that is not finite, which no rule produces) adds nothing,
// so it is read back as unset rather than as text no reader accepts.
void AppendNumber(std::string& out, const core::Number& n);
void AppendReal(std::string& out, double v);
void AppendWhole(std::string& out, std::int64_t v);

enum class ParseResult { ok, empty, notNumber };

// Reads a field: an optional sign, digits with an optional "." (".8", "0.8", "-.5", "2."), an optional
// exponent ("1e3"). Spaces around the field are ignored. Anything else, "inf" and "nan" included, is not
// a number.
ParseResult ParseReal(std::string_view text, double& value);

}  // namespace persistence
