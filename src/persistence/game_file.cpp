/*
 * Turns a GameState plus the Session values the header carries into the saved-game text and back.
 * The eleven header lines are a table of HeaderField entries, each a pointer to a member of either
 * record with an optional range; WriteHeader and ReadHeader walk the same table, so both keep the
 * same order. The body is written and read by nested loops in WriteBody and ReadTiles/ReadBody,
 * which must match each other by hand. Reading goes through a Cursor that splits lines and keeps
 * the first error, over copies that are committed only once the whole text has been read.
 */
#include "persistence/game_file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "core/catalogue.h"
#include "persistence/file_io.h"
#include "persistence/number_text.h"

namespace persistence {

namespace {

using core::Byte;
using core::GameState;
using core::Number;
using core::Session;
using G = GameState;
using S = Session;

// Written after every line; TakeLine also accepts a bare LF.
constexpr std::string_view lineEnd = "\r\n";
// Far beyond any saved game; keeps a wrongly chosen file from being read into memory.
constexpr std::size_t maxFileBytes = 16u << 20;

// ---- The header ------------------------------------------------------------------------------------------

using Slot = std::variant<Number G::*, Byte G::*, std::int16_t G::*, Number S::*, std::int16_t S::*,
                          std::int32_t S::*>;

// Values the game uses to index its tables get the range the game itself keeps them in, so that a damaged
// file cannot send a later lookup outside a table.
struct Range {
  // Inclusive bounds, checked by Whole together with the whole-number rule.
  double lo, hi;
};

// Without a range, an integer member accepts its type's full range, and a Number accepts any
// number, fractions included.
struct HeaderField {
  Slot slot;
  std::optional<Range> range = std::nullopt;
};

constexpr Range modeRange{1, 29};     // campaign 1..10 (11 once won), open play, demonstration, puzzles
constexpr Range mapSizeRange{0, 30};  // the playable square must fit the 31 x 31 map
constexpr Range columnRange{1, 43};   // the month end wraps the history column at 43
constexpr Range monthRange{1, 12};
constexpr Range monthLengthRange{1, 34};  // ticks of a month: 30 at first, then 16, 25 or 34 by the speed
constexpr Range walkerSlotRange{0, 10};   // the walker tables hold ten slots
constexpr Range panelHoverRange{0, 21};   // the side-panel entries that light up
constexpr Range viewModeRange{0, 5};      // the normal view and the five access views

// Each array is one line, and its size is the exact field count TakeLine demands. A member may
// appear on several lines or twice on one line: the writer writes the same value at each place,
// and the reader keeps the last one read.
const HeaderField line1[] = {{&S::gameMode, modeRange}, {&G::currentTool}, {&G::reserved11},  {&G::gold},
                             {&G::housingCapacity},     {&G::population},  {&G::messageTicks}};
const HeaderField line2[] = {{&S::mapSize, mapSizeRange},
                             {&S::landFertility},
                             {&S::currentYear},
                             {&G::currentMonth, monthRange},
                             {&S::soundEffectsOn},
                             {&G::farmAnimationOn},
                             {&G::panelHover, panelHoverRange},
                             {&G::walkerSlot, walkerSlotRange}};
const HeaderField line3[] = {{&G::housingSum},     {&G::historyColumn, columnRange},
                             {&G::famineState},    {&G::roadNeighbours},
                             {&G::reserved1},      {&G::reserved2},
                             {&G::churchUnlocked}, {&G::schoolUnlocked},
                             {&G::doctorUnlocked}, {&G::tavernUnlocked}};
const HeaderField line4[] = {
    {&G::tickTaxes}, {&G::tickMaintenance}, {&G::gameSpeed, monthLengthRange}, {&G::roadDemolished}};
const HeaderField line5[] = {{&G::spritesOn}, {&G::reserved3},  {&G::roadDemolished},
                             {&G::reserved4}, {&G::tmpCount},   {&G::spritesOn},
                             {&G::reserved5}, {&G::hoverCellX}, {&G::hoverCellY}};
const HeaderField line6[] = {{&G::ratingCovered},           {&G::ratingUncovered}, {&G::ratingService},
                             {&G::viewMode, viewModeRange}, {&G::farmCount},       {&G::foodStored},
                             {&G::nextBuildingId},          {&G::reserved6},       {&G::reserved7}};
const HeaderField line7[] = {{&G::reserved8},       {&G::monthlyConstruction}, {&G::nextBuildingId},
                             {&G::reserved4},       {&G::reserved5},           {&G::reserved6},
                             {&G::reserved7},       {&G::marketRating},        {&G::religionRating},
                             {&G::educationRating}, {&G::healthRating},        {&G::recreationRating}};
const HeaderField line8[] = {
    {&G::reserved12},      {&G::taxesThisMonth}, {&G::reserved13}, {&G::maintenanceThisMonth},
    {&G::maintenanceBill}, {&G::reserved14},     {&G::reserved15}, {&G::reserved12},
    {&G::taxesThisMonth},  {&G::reserved13}};
const HeaderField line9[] = {{&G::reserved9},       {&G::reserved10},   {&G::cursorTileX},
                             {&G::cursorTileY},     {&G::iterX},        {&G::iterY},
                             {&G::currentTool},     {&G::gold},         {&G::population},
                             {&G::housingCapacity}, {&G::reserved11},   {&G::currentMonth, monthRange},
                             {&G::iterK},           {&G::messageTicks}, {&G::iterL},
                             {&G::farmCount},       {&G::foodStored},   {&G::scratchValue}};
const HeaderField line10[] = {{&G::marketRating}, {&G::religionRating},  {&G::recreationRating},
                              {&G::healthRating}, {&G::educationRating}, {&G::famineState}};
const HeaderField line11[] = {
    {&G::taxRate}, {&G::historyColumn, columnRange}, {&G::monthTick}, {&G::ticksPerMonth, monthLengthRange}};

// The order here is the order in the file. With no version in the file, adding, removing or moving
// a field changes how every existing file is read.
const std::array<std::span<const HeaderField>, 11> header{line1, line2, line3, line4,  line5, line6,
                                                          line7, line8, line9, line10, line11};
// Capacity of Cursor::fields. It must be at least the longest line: line9 has 18 fields, and the
// tile lines have 11.
constexpr std::size_t maxFields = 18;

// The four overloads pick the record by the class the member pointer belongs to, so one std::visit
// serves both records: the const pair for writing, the others for reading.
template <typename T>
T& Ref(G& s, S&, T G::*m) {
  return s.*m;
}
template <typename T>
T& Ref(G&, S& p, T S::*m) {
  return p.*m;
}
template <typename T>
const T& Ref(const G& s, const S&, T G::*m) {
  return s.*m;
}
template <typename T>
const T& Ref(const G&, const S& p, T S::*m) {
  return p.*m;
}

// ---- Writing ---------------------------------------------------------------------------------------------

void Append(std::string& out, const Number& n) {
  // An unset Number writes nothing, which leaves an empty field. Reading an empty field gives
  // Number{} back.
  AppendNumber(out, n);
}
template <typename T>
void Append(std::string& out, T whole) {
  // Integer members of every width are widened to int64 so that one formatter serves them all.
  AppendWhole(out, static_cast<std::int64_t>(whole));
}

// Commas go only between fields, so a line of n fields has n - 1 commas and no trailing one.
void WriteHeader(std::string& out, const G& s, const S& p) {
  for (std::span<const HeaderField> line : header) {
    bool first = true;
    for (const HeaderField& field : line) {
      if (!first) out.push_back(',');
      first = false;
      std::visit([&](auto member) { Append(out, Ref(s, p, member)); }, field.slot);
    }
    out.append(lineEnd);
  }
}

// The body order is: 36 x 36 tile lines with x outer and y inner, 11 fields each; 55 history
// columns of 18 one-field lines; unlock flags 1..10; then for k = 1..5, with y outer and x inner,
// alternating roadReach and serviceAccess lines. That adds up to gameFileLines.
void WriteBody(std::string& out, const G& s) {
  for (int x = 0; x <= 35; ++x) {
    for (int y = 0; y <= 35; ++y) {
      Append(out, s.tileCode(x, y));
      out.push_back(',');
      Append(out, s.tileHousing(x, y));
      // The order market, school, tavern, church, doctor is fields 2 to 6 in ReadTiles.
      for (const auto* area : {&s.marketArea, &s.schoolArea, &s.tavernArea, &s.churchArea, &s.doctorArea}) {
        out.push_back(',');
        Append(out, (*area)(x, y));
      }
      out.push_back(',');
      Append(out, s.tileServiceCount(x, y));
      out.push_back(',');
      Append(out, s.drawOnTop(x, y));
      out.push_back(',');
      Append(out, s.redrawFlag(x, y));
      out.push_back(',');
      Append(out, s.buildingId(x, y));
      out.append(lineEnd);
    }
  }
  // Columns -4..50 make the 55 history columns counted in gameFileLines.
  for (int column = -4; column <= 50; ++column) {
    for (int row = 1; row <= 18; ++row) {
      Append(out, s.history(column, row));
      out.append(lineEnd);
    }
  }
  for (int i = 1; i <= 10; ++i) {
    Append(out, s.buildingUnlocked[i]);
    out.append(lineEnd);
  }
  for (int k = 1; k <= 5; ++k) {
    for (int y = 0; y <= 30; ++y) {
      for (int x = 0; x <= 30; ++x) {
        Append(out, s.roadReach[k](x, y));
        out.append(lineEnd);
        Append(out, s.serviceAccess[k](x, y));
        out.append(lineEnd);
      }
    }
  }
}

// ---- Reading ---------------------------------------------------------------------------------------------

// Where the reader stands in the file, the fields of the current line, and the first error met.
struct Cursor {
  // The unread text; each TakeLine removes one line from its front.
  std::string_view rest;
  int line = 0;  // number of the last line taken
  // Views into the text being read. Only the first `count` entries belong to the current line, and
  // they are valid only while that text lives.
  std::array<std::string_view, maxFields> fields{};
  // Reading stops at the first false, so this holds the first error met.
  std::string error;
};

// A field as the error text shows it: quoted, shortened, without control characters.
std::string Quoted(std::string_view text) {
  // Example: a 50-character field shows its first 40 characters followed by "...", and a tab
  // inside it becomes '?'.
  std::string q = "'";
  for (char c : text.substr(0, 40)) q.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
  if (text.size() > 40) q += "...";
  return q + "'";
}

// Always returns false, so callers can write `return Fail(...)`. The field index is zero-based
// here and printed one-based.
bool Fail(Cursor& c, std::size_t field, const std::string& what) {
  c.error = "line " + std::to_string(c.line) + ", field " + std::to_string(field + 1) + ": " +
            Quoted(c.fields[field]) + " " + what;
  return false;
}

// Takes the next line (CR LF or LF) and splits it into exactly `count` fields.
bool TakeLine(Cursor& c, std::size_t count) {
  if (c.rest.empty()) {
    c.error = "file ends at line " + std::to_string(c.line) + "; a saved game has " +
              std::to_string(gameFileLines) + " lines";
    return false;
  }
  const std::size_t end = c.rest.find('\n');
  std::string_view line = c.rest.substr(0, end);
  // A last line with no newline is still taken, and the next call then finds rest empty.
  c.rest = end == std::string_view::npos ? std::string_view{} : c.rest.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ++c.line;

  // Every field is counted, but only the first `count` are stored, so an over-long line is
  // reported without writing past the array. Example: "1,2,3" with count 2 gives "expected 2
  // fields, found 3". An empty line counts as one empty field.
  std::size_t found = 0;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    if (found < count)
      c.fields[found] = line.substr(start, comma == std::string_view::npos ? comma : comma - start);
    ++found;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (found != count) {
    c.error = "line " + std::to_string(c.line) + ": expected " + std::to_string(count) + " fields, found " +
              std::to_string(found);
    return false;
  }
  return true;
}

// A whole number within `range`, as values that count or index things must be.
bool Whole(Cursor& c, std::size_t field, double v, Range range) {
  // Example: "2.5" fails here, while "2" and "2.0" both pass.
  if (v != std::trunc(v)) return Fail(c, field, "is not a whole number");
  if (v < range.lo || v > range.hi) {
    return Fail(c, field,
                "is out of range " + std::to_string(static_cast<long long>(range.lo)) + ".." +
                    std::to_string(static_cast<long long>(range.hi)));
  }
  return true;
}

// An empty field clears the Number to unset. A range is applied only when the table gives one;
// otherwise any number, fraction or not, is stored.
bool Read(Cursor& c, std::size_t field, Number& target, std::optional<Range> range = std::nullopt) {
  double v = 0;
  switch (ParseReal(c.fields[field], v)) {
    case ParseResult::empty:
      target = Number{};
      return true;
    case ParseResult::notNumber:
      return Fail(c, field, "is not a number");
    case ParseResult::ok:
      break;
  }
  if (range && !Whole(c, field, v, *range)) return false;
  target = v;
  return true;
}

// For integer members, an empty field reads as 0, and any value must be whole and within the given
// range or the type's limits. Example: "40000" for an int16_t member fails as out of range
// -32768..32767.
template <typename T>
bool Read(Cursor& c, std::size_t field, T& target, std::optional<Range> range = std::nullopt) {
  double v = 0;
  switch (ParseReal(c.fields[field], v)) {
    case ParseResult::empty:
      target = 0;
      return true;
    case ParseResult::notNumber:
      return Fail(c, field, "is not a number");
    case ParseResult::ok:
      break;
  }
  constexpr Range full{static_cast<double>(std::numeric_limits<T>::min()),
                       static_cast<double>(std::numeric_limits<T>::max())};
  if (!Whole(c, field, v, range.value_or(full))) return false;
  target = static_cast<T>(v);
  return true;
}

bool ReadHeader(Cursor& c, G& s, S& p) {
  for (std::span<const HeaderField> line : header) {
    if (!TakeLine(c, line.size())) return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const HeaderField& field = line[i];
      // Read's overload follows the member's type through Ref: Number members take the Number
      // overload, and integer members take the template.
      const bool ok =
          std::visit([&](auto member) { return Read(c, i, Ref(s, p, member), field.range); }, field.slot);
      if (!ok) return false;
    }
  }
  return true;
}

// Tile lines are taken in WriteBody's order, x outer and y inner, with exactly 11 fields each.
bool ReadTiles(Cursor& c, G& s) {
  for (int x = 0; x <= 35; ++x) {
    for (int y = 0; y <= 35; ++y) {
      if (!TakeLine(c, 11)) return false;
      Number code;
      // The code is read without a range, and only catalogue membership limits it.
      if (!Read(c, 0, code)) return false;
      // Only the catalogue's codes may reach the map: every rule that looks at a tile relies on it.
      if (!core::IsBuildingCode(code)) return Fail(c, 0, "is not a building code");
      s.tileCode(x, y) = code;
      // || stops at the first failing field, so the error names that field and later fields on the
      // line are not read.
      if (!Read(c, 1, s.tileHousing(x, y)) || !Read(c, 2, s.marketArea(x, y)) ||
          !Read(c, 3, s.schoolArea(x, y)) || !Read(c, 4, s.tavernArea(x, y)) ||
          !Read(c, 5, s.churchArea(x, y)) || !Read(c, 6, s.doctorArea(x, y)) ||
          !Read(c, 7, s.tileServiceCount(x, y)) || !Read(c, 8, s.drawOnTop(x, y)) ||
          !Read(c, 9, s.redrawFlag(x, y)) || !Read(c, 10, s.buildingId(x, y))) {
        return false;
      }
    }
  }
  return true;
}

// After the last expected line, any further text is not looked at.
bool ReadBody(Cursor& c, G& s) {
  if (!ReadTiles(c, s)) return false;
  for (int column = -4; column <= 50; ++column) {
    for (int row = 1; row <= 18; ++row) {
      if (!TakeLine(c, 1) || !Read(c, 0, s.history(column, row))) return false;
    }
  }
  for (int i = 1; i <= 10; ++i) {
    if (!TakeLine(c, 1) || !Read(c, 0, s.buildingUnlocked[i])) return false;
  }
  for (int k = 1; k <= 5; ++k) {
    for (int y = 0; y <= 30; ++y) {
      for (int x = 0; x <= 30; ++x) {
        if (!TakeLine(c, 1) || !Read(c, 0, s.roadReach[k](x, y))) return false;
        if (!TakeLine(c, 1) || !Read(c, 0, s.serviceAccess[k](x, y))) return false;
      }
    }
  }
  return true;
}

}  // namespace

std::string GameFileText(const GameState& state, const Session& session) {
  std::string out;
  // Only a capacity hint; the text grows past it if needed.
  out.reserve(96 * 1024);
  WriteHeader(out, state, session);
  WriteBody(out, state);
  return out;
}

FileResult ReadGameText(std::string_view text, GameState& state, Session& session) {
  // Read over copies so that a damaged file leaves the running game exactly as it was.
  auto fresh = std::make_unique<GameState>(state);
  Session freshSession = session;
  Cursor cursor;
  cursor.rest = text;
  // Any failure returns before the commit below, leaving `state` and `session` as they were.
  if (!ReadHeader(cursor, *fresh, freshSession) || !ReadBody(cursor, *fresh)) return {cursor.error};
  state = *fresh;
  session = freshSession;
  return {};
}

FileResult WriteGameFile(const GameState& state, const Session& session, const std::filesystem::path& path) {
  // An empty text from ReplaceFile becomes an ok FileResult.
  return {ReplaceFile(path, GameFileText(state, session))};
}

FileResult ReadGameFile(GameState& state, Session& session, const std::filesystem::path& path) {
  std::string text;
  // The byte cap is applied before any parsing, so an oversized file is never read into memory.
  if (std::string error = ReadWholeFile(path, text, maxFileBytes); !error.empty()) return {error};
  return ReadGameText(text, state, session);
}

// Example: "a.SAV" and "b.sav" pass, but ".sav" is too short. OR-ing with 0x20 lowers only the
// ASCII upper-case letters, so exactly the spellings of ".sav" in any case match.
bool HasSaveEnding(std::string_view name) {
  if (name.size() <= 4) return false;
  const std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] | 0x20) == 's' && (end[2] | 0x20) == 'a' && (end[3] | 0x20) == 'v';
}

}  // namespace persistence
