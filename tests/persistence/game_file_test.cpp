/*
 * Tests the saved-game text format through WriteGameFile and ReadGameFile: a file of 11917 CR LF
 * lines, with 11 header lines of comma-separated fields followed by blocks for tiles, history,
 * unlocks and coverage. The helpers split text into lines and fields and can rewrite one field in
 * place. Each read test therefore starts from a file the writer produced and changes or damages a
 * single place. HeaderNames and headerLayout together map every header place to an accessor, so
 * tests can set, write and read back every header field, including names the layout lists more
 * than once. The refusal tests check that a failed read leaves the state and session as they were,
 * by comparing a rewrite of the record taken before and after the read.
 */
#include "persistence/game_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/file_io.h"
#include "setup/new_game.h"
#include "support/temp_files.h"

namespace persistence {
namespace {

using core::GameState;
using core::Session;
namespace fs = std::filesystem;

// ---- Fixtures
// ----------------------------------------------------------------------------------------------

using test_support::Folder;
using test_support::Slurp;
using test_support::Spit;

// Lines without their CR LF ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits only at CR LF pairs. A lone LF stays inside its line, and any text after the last CR LF
  // is dropped, so "a\r\nb" gives just {"a"}. Join(Lines(text)) == text therefore holds only when
  // the text ends with CR LF.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Puts CR LF after every line, the last one included; an empty vector gives an empty string.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Always returns at least one field: "" gives {""} and "a," gives {"a", ""}, so empty fields
  // keep their places.
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(line.substr(start, comma - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Replaces field `field` (from 1) of line `line` (from 1) of a saved-game text.
std::string WithField(const std::string& text, int line, int field, const std::string& value) {
  // Both numbers count from 1. The rebuilt text ends every line with CR LF, and any text after the
  // input's last CR LF is lost.
  std::vector<std::string> lines = Lines(text);
  std::vector<std::string> fields = Fields(lines[static_cast<std::size_t>(line - 1)]);
  fields[static_cast<std::size_t>(field - 1)] = value;
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) joined += ",";
    joined += fields[i];
  }
  lines[static_cast<std::size_t>(line - 1)] = joined;
  return Join(lines);
}

// The state a game has right after the new-game setup of open play: the setup's own clean record, and
// the values the setup never touches left unset.
void NewGameLike(GameState& s, Session& p) {
  // The session values come first. The record is reset and only then given gold and the iteration
  // values, so these values stay whatever the reset sets.
  p.gameMode = 15;
  p.currentYear = 1715;
  p.mapSize = 24;
  p.landFertility = 1;
  p.soundEffectsOn = 1;
  setup::ResetGameRecord(s);
  s.gold = 600;
  s.iterX = 36;
  s.iterY = 36;
  s.iterK = 6;
}

// A town with some of everything, fractional values and a building id past 255.
void Town(GameState& s, Session& p) {
  // Starts from NewGameLike, so every field Town does not name keeps its new-game value, unset
  // ones included.
  NewGameLike(s, p);
  p.gameMode = 23;
  p.currentYear = 1721;
  p.mapSize = 16;
  p.landFertility = 1.2;
  p.soundEffectsOn = 0;
  // Fractional and negative values check that the written text reads back to the very same double.
  s.gold = 123.456789012345;
  s.population = 211.75;
  s.foodStored = -0.5;
  s.maintenanceBill = 270;
  s.tavernUnlocked = 1;
  s.panelHover = 4;
  s.roadDemolished = 1;
  s.nextBuildingId = 301;
  s.tileCode(10, 10) = 11;
  s.tileCode(11, 10) = 12;
  s.tileHousing(10, 10) = 7.2;
  s.tileCode(20, 20) = 85;
  // 300 needs more than a byte and 70000 more than 16 bits; the refusal cases below bound this
  // field at 0..4294967295.
  s.buildingId(10, 10) = 300;
  s.buildingId(35, 35) = 70000;
  s.drawOnTop(12, 3) = 1;
  s.churchArea(4, 5) = 1;
  s.tileServiceCount(10, 10) = 3;
  // The history block's first line is history(-4, 1) and it has 990 = 55 × 18 lines, so (-4, 1)
  // and (50, 18) are its first and last cells.
  s.history(-4, 1) = 17;
  s.history(50, 18) = 0.25;
  s.history(12, 7) = -3.5;
  s.buildingUnlocked[4] = 1;
  // Corner cells of the 31 by 31 coverage grids, for the first and the last k.
  s.roadReach[1](0, 30) = 1;
  s.serviceAccess[5](30, 0) = 1;
  s.serviceAccess[3](7, 9) = 255;
}

// Holds the GameState on the heap. A default-built Records is the all-unset-or-zero record that
// the read tests load into.
struct Records {
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  Session session;
};

// Uses EXPECT_TRUE rather than ASSERT, so a failed write is reported and the caller still gets
// whatever the path then holds.
std::string Written(const GameState& s, const Session& p, const fs::path& path) {
  const FileResult result = WriteGameFile(s, p, path);
  EXPECT_TRUE(result.ok()) << result.error;
  return Slurp(path);
}

// ---- Writing
// -----------------------------------------------------------------------------------------------

TEST(WriteGameFile, NewGameGives11917CrLfLinesAndLine9StartsWithTwoEmptyFields) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  const std::string text = Written(*r.state, r.session, dir / "new.sav");

  const std::vector<std::string> lines = Lines(text);
  EXPECT_EQ(lines.size(), 11917u);
  EXPECT_EQ(Join(lines), text) << "every line, the last one too, ends with CR LF";
  // Lines splits only at CR LF, so a CR or LF left inside any line would be a stray line end.
  for (const std::string& line : lines) ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(lines[8].substr(0, 3), ",,,") << "reserved9, reserved10, cursorTileX are unset";
  // Fields 5, 6 and 8 are iterX, iterY and gold as NewGameLike set them. iterL and scratchValue,
  // the 15th and 18th fields, stay empty.
  EXPECT_EQ(lines[8], ",,,,36,36,8,600,0,0,0,1,6,0,,0,0,");
  // Index 11 is the 12th line, tile (0, 0), with its 11 fields.
  EXPECT_EQ(lines[11], "0,0,0,0,0,0,0,0,0,0,0") << "first tile";
  EXPECT_EQ(lines[5], ",,,0,0,0,1,0,0") << "the rating working values are unset";
}

TEST(WriteGameFile, BodyBlocksInTheirOrderAndNesting) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  GameState& s = *r.state;
  s.tileCode(1, 2) = 7;        // tile block: x outer, y inner
  s.history(-3, 2) = 0.5;      // history: column outer, row inner
  s.buildingUnlocked[10] = 1;  // last unlock line
  s.roadReach[2](3, 1) = 1;    // coverage: k, then y, then x; road reach first
  s.serviceAccess[2](3, 1) = 1;
  const std::vector<std::string> lines = Lines(Written(s, r.session, dir / "body.sav"));

  // Block starts as 0-based indexes: 11 header lines, 1296 tile lines (36 by 36), 990 history
  // lines and 10 unlock lines, then 9610 coverage lines, which adds up to 11917.
  const int tiles = 11, history = tiles + 1296, unlocks = history + 990, coverage = unlocks + 10;
  // tileCode(1, 2) sits at 11 + 1*36 + 2 = 49, the 50th line, as its first field.
  EXPECT_EQ(Fields(lines[static_cast<std::size_t>(tiles + 1 * 36 + 2)])[0], "7");
  // history(-3, 2) is one column past -4 and one row past 1, hence history + 18 + 1.
  EXPECT_EQ(lines[static_cast<std::size_t>(history + 1 * 18 + 1)], "0.5");
  // Unlocks 1 to 10 take one line each, so unlock 10 is the block's last line.
  EXPECT_EQ(lines[static_cast<std::size_t>(unlocks + 9)], "1");
  // Each coverage cell is two lines, road reach then service access. For k = 2, y = 1, x = 3 that
  // gives (961 + 31 + 3) * 2 = 1990 lines into the block.
  const std::size_t cell = static_cast<std::size_t>(coverage + ((2 - 1) * 31 * 31 + 1 * 31 + 3) * 2);
  EXPECT_EQ(lines[cell], "1");
  EXPECT_EQ(lines[cell + 1], "1");
  // The neighbouring lines belong to other cells and stay 0.
  EXPECT_EQ(lines[cell - 1], "0");
  EXPECT_EQ(lines[cell + 2], "0");
}

// A tile line holds code, housing, the five areas (market, school, tavern, church, doctor), the service
// count, the top-layer flag, the redraw flag and the building id, in this order, both ways.
TEST(WriteGameFile, TileLineFieldsInTheirOrder) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  GameState& s = *r.state;
  // A distinct value in every field makes any swap of two fields show up in the written line.
  s.tileCode(4, 5) = 21;
  s.tileHousing(4, 5) = 2.5;
  s.marketArea(4, 5) = 3;
  s.schoolArea(4, 5) = 4;
  s.tavernArea(4, 5) = 5;
  s.churchArea(4, 5) = 6;
  s.doctorArea(4, 5) = 7;
  s.tileServiceCount(4, 5) = 8;
  s.drawOnTop(4, 5) = 9;
  s.redrawFlag(4, 5) = 10;
  s.buildingId(4, 5) = 300;
  const std::string text = Written(s, r.session, dir / "tile.sav");
  // Tile (4, 5) is at 0-based index 11 + 4*36 + 5 = 160.
  const std::size_t line = 11 + 4 * 36 + 5;
  EXPECT_EQ(Lines(text)[line], "21,2.5,3,4,5,6,7,8,9,10,300");

  std::vector<std::string> lines = Lines(text);
  // Every value differs from the written one, so each field read back proves it came from the
  // edited line and from its own position.
  lines[line] = "31,1.5,11,12,13,14,15,16,17,18,400";
  Spit(dir / "read.sav", Join(lines));
  Records loaded;
  const FileResult result = ReadGameFile(*loaded.state, loaded.session, dir / "read.sav");
  ASSERT_TRUE(result.ok()) << result.error;
  const GameState& l = *loaded.state;
  EXPECT_EQ(l.tileCode(4, 5), 31);
  EXPECT_EQ(l.tileHousing(4, 5), 1.5);
  EXPECT_EQ(l.marketArea(4, 5), 11);
  EXPECT_EQ(l.schoolArea(4, 5), 12);
  EXPECT_EQ(l.tavernArea(4, 5), 13);
  EXPECT_EQ(l.churchArea(4, 5), 14);
  EXPECT_EQ(l.doctorArea(4, 5), 15);
  EXPECT_EQ(l.tileServiceCount(4, 5), 16);
  EXPECT_EQ(l.drawOnTop(4, 5), 17);
  EXPECT_EQ(l.redrawFlag(4, 5), 18);
  EXPECT_EQ(l.buildingId(4, 5), 400u);
}

// Every header field by name, with a way to read and set it.
struct Named {
  // get widens any field to double, set narrows a double back to the field's own type, and isSet
  // is false only for a core::Number whose flag is clear.
  std::function<double(const GameState&, const Session&)> get;
  std::function<void(GameState&, Session&, double)> set;
  std::function<bool(const GameState&, const Session&)> isSet;
};
// Stringizes the field name into the map key and builds the three accessors for a GameState
// member; SESSION does the same for a Session member.
#define STATE(f)                                                                         \
  {                                                                                      \
#f, Named {                                                                          \
      [](const GameState& s, const Session&) { return static_cast<double>(s.f); },       \
          [](GameState& s, Session&, double v) { s.f = static_cast<decltype(s.f)>(v); }, \
          [](const GameState& s, const Session&) { return IsSet(s.f); }                  \
    }                                                                                    \
  }
#define SESSION(f)                                                                       \
  {                                                                                      \
#f, Named {                                                                          \
      [](const GameState&, const Session& p) { return static_cast<double>(p.f); },       \
          [](GameState&, Session& p, double v) { p.f = static_cast<decltype(p.f)>(v); }, \
          [](const GameState&, const Session& p) { return IsSet(p.f); }                  \
    }                                                                                    \
  }
// These overloads let the macros call IsSet on any field: core::Number reports its own flag, and
// every other type counts as set.
bool IsSet(const core::Number& n) {
  return n.isSet;
}
template <typename T>
bool IsSet(T) {
  return true;
}

const std::map<std::string, Named>& HeaderNames() {
  // Built once, on the first call. Each name appears here once, even where the layout repeats it.
  static const std::map<std::string, Named> names{
      SESSION(gameMode),
      SESSION(mapSize),
      SESSION(landFertility),
      SESSION(currentYear),
      SESSION(soundEffectsOn),
      STATE(currentTool),
      STATE(reserved11),
      STATE(gold),
      STATE(housingCapacity),
      STATE(population),
      STATE(messageTicks),
      STATE(currentMonth),
      STATE(farmAnimationOn),
      STATE(panelHover),
      STATE(walkerSlot),
      STATE(housingSum),
      STATE(historyColumn),
      STATE(famineState),
      STATE(roadNeighbours),
      STATE(reserved1),
      STATE(reserved2),
      STATE(churchUnlocked),
      STATE(schoolUnlocked),
      STATE(doctorUnlocked),
      STATE(tavernUnlocked),
      STATE(tickTaxes),
      STATE(tickMaintenance),
      STATE(gameSpeed),
      STATE(roadDemolished),
      STATE(spritesOn),
      STATE(reserved3),
      STATE(reserved4),
      STATE(tmpCount),
      STATE(reserved5),
      STATE(hoverCellX),
      STATE(hoverCellY),
      STATE(ratingCovered),
      STATE(ratingUncovered),
      STATE(ratingService),
      STATE(viewMode),
      STATE(farmCount),
      STATE(foodStored),
      STATE(nextBuildingId),
      STATE(reserved6),
      STATE(reserved7),
      STATE(reserved8),
      STATE(monthlyConstruction),
      STATE(marketRating),
      STATE(religionRating),
      STATE(educationRating),
      STATE(healthRating),
      STATE(recreationRating),
      STATE(reserved12),
      STATE(taxesThisMonth),
      STATE(reserved13),
      STATE(maintenanceThisMonth),
      STATE(maintenanceBill),
      STATE(reserved14),
      STATE(reserved15),
      STATE(reserved9),
      STATE(reserved10),
      STATE(cursorTileX),
      STATE(cursorTileY),
      STATE(iterX),
      STATE(iterY),
      STATE(iterK),
      STATE(iterL),
      STATE(scratchValue),
      STATE(taxRate),
      STATE(monthTick),
      STATE(ticksPerMonth),
  };
  return names;
}

// The header as the file format lists it, line by line.
const std::vector<std::vector<std::string>> headerLayout{
    {"gameMode", "currentTool", "reserved11", "gold", "housingCapacity", "population", "messageTicks"},
    {"mapSize", "landFertility", "currentYear", "currentMonth", "soundEffectsOn", "farmAnimationOn",
     "panelHover", "walkerSlot"},
    {"housingSum", "historyColumn", "famineState", "roadNeighbours", "reserved1", "reserved2",
     "churchUnlocked", "schoolUnlocked", "doctorUnlocked", "tavernUnlocked"},
    {"tickTaxes", "tickMaintenance", "gameSpeed", "roadDemolished"},
    {"spritesOn", "reserved3", "roadDemolished", "reserved4", "tmpCount", "spritesOn", "reserved5",
     "hoverCellX", "hoverCellY"},
    {"ratingCovered", "ratingUncovered", "ratingService", "viewMode", "farmCount", "foodStored",
     "nextBuildingId", "reserved6", "reserved7"},
    {"reserved8", "monthlyConstruction", "nextBuildingId", "reserved4", "reserved5", "reserved6", "reserved7",
     "marketRating", "religionRating", "educationRating", "healthRating", "recreationRating"},
    {"reserved12", "taxesThisMonth", "reserved13", "maintenanceThisMonth", "maintenanceBill", "reserved14",
     "reserved15", "reserved12", "taxesThisMonth", "reserved13"},
    {"reserved9", "reserved10", "cursorTileX", "cursorTileY", "iterX", "iterY", "currentTool", "gold",
     "population", "housingCapacity", "reserved11", "currentMonth", "iterK", "messageTicks", "iterL",
     "farmCount", "foodStored", "scratchValue"},
    {"marketRating", "religionRating", "recreationRating", "healthRating", "educationRating", "famineState"},
    {"taxRate", "historyColumn", "monthTick", "ticksPerMonth"},
};

TEST(WriteGameFile, EveryHeaderFieldLandsInItsPlace) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  // A distinct value for every field; reserved9 and reserved10 stay unset.
  std::map<std::string, double> value;
  // Each name gets one value; a name the layout lists more than once must carry that value in
  // every one of its places.
  double next = 2;
  for (const auto& line : headerLayout) {
    for (const std::string& name : line) {
      // Skipping names that already have a value keeps the value a repeated name got at its first
      // place; reserved9 and reserved10 get none.
      if (name == "reserved9" || name == "reserved10" || value.count(name)) continue;
      value[name] = next++;
      HeaderNames().at(name).set(*r.state, r.session, value[name]);
    }
  }
  const std::vector<std::string> lines = Lines(Written(*r.state, r.session, dir / "header.sav"));

  for (std::size_t l = 0; l < headerLayout.size(); ++l) {
    std::string expected;
    for (std::size_t f = 0; f < headerLayout[l].size(); ++f) {
      const std::string& name = headerLayout[l][f];
      if (f) expected += ",";
      // All values are whole numbers, so their int spelling matches what the writer prints; a name
      // without a value leaves its field empty.
      if (value.count(name)) expected += std::to_string(static_cast<int>(value[name]));
    }
    EXPECT_EQ(lines[l], expected) << "line " << l + 1;
  }
}

TEST(WriteGameFile, WritingChangesNothingInTheState) {
  const fs::path dir = Folder();
  Records r;
  Town(*r.state, r.session);
  // NewGameLike leaves iterL unset, so setting it brings every iteration value into the comparison
  // of the two writes.
  r.state->iterL = 5;
  const std::string first = Written(*r.state, r.session, dir / "a.sav");
  // The iteration values are header fields too, and writing must not change them. The identical
  // second file shows that nothing else moved either.
  EXPECT_EQ(r.state->iterX, 36);
  EXPECT_EQ(r.state->iterK, 6);
  EXPECT_EQ(Written(*r.state, r.session, dir / "b.sav"), first);
}

TEST(WriteGameFile, FailedWriteLeavesTheOldFileAsItWas) {
  const fs::path dir = Folder();
  Records r;
  Town(*r.state, r.session);
  const fs::path target = dir / "town.sav";
  Spit(target, "old game\r\n");
  // A folder at the temporary path makes creating the temporary fail before the target is ever
  // touched.
  fs::create_directory(TemporaryPathFor(target));  // the temporary file cannot be created

  const FileResult result = WriteGameFile(*r.state, r.session, target);
  EXPECT_FALSE(result.ok());
  // The error names the temporary file, since that is where the write failed.
  EXPECT_NE(result.error.find(TemporaryPathFor(target).filename().string()), std::string::npos)
      << result.error;
  // The target keeps its old bytes, so a failed temporary never reaches the saved game.
  EXPECT_EQ(Slurp(target), "old game\r\n");
}

TEST(WriteGameFile, FolderThatDoesNotExistIsAnErrorAndCreatesNothing) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  const FileResult result = WriteGameFile(*r.state, r.session, dir / "missing" / "a.sav");
  EXPECT_FALSE(result.ok());
  // The writer creates no folders: the missing one is still absent afterwards.
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(WriteGameFile, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  Spit(dir / "a.sav", "old");
  const std::string text = Written(*r.state, r.session, dir / "a.sav");
  EXPECT_EQ(Lines(text).size(), 11917u);
  // A single entry left means the temporary file was moved onto a.sav and nothing else stayed
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

// ---- Round trip
// --------------------------------------------------------------------------------------------

TEST(RoundTrip, WriteReadWriteGivesTheSameBytes) {
  const fs::path dir = Folder();
  Records town;
  Town(*town.state, town.session);
  const std::string first = Written(*town.state, town.session, dir / "first.sav");

  Records loaded;  // a record as a fresh game window has it: everything unset or 0
  const FileResult result = ReadGameFile(*loaded.state, loaded.session, dir / "first.sav");
  ASSERT_TRUE(result.ok()) << result.error;
  // A byte-identical rewrite shows that reading keeps every field, unset ones included, exactly as
  // written.
  EXPECT_EQ(Written(*loaded.state, loaded.session, dir / "second.sav"), first);

  const GameState& s = *loaded.state;
  // These are exact comparisons of doubles: the writer must print enough digits for
  // 123.456789012345, 1.2 and 7.2 to read back unchanged.
  EXPECT_EQ(s.gold, 123.456789012345);
  EXPECT_EQ(s.foodStored, -0.5);
  EXPECT_EQ(loaded.session.landFertility, 1.2);
  EXPECT_EQ(s.buildingId(10, 10), 300u);
  EXPECT_EQ(s.buildingId(35, 35), 70000u);
  EXPECT_EQ(s.tileHousing(10, 10), 7.2);
  EXPECT_EQ(s.history(50, 18), 0.25);
  EXPECT_EQ(s.serviceAccess[3](7, 9), 255);
  EXPECT_EQ(s.roadDemolished, 1);
  // Unset fields come back unset, not as 0.
  EXPECT_FALSE(s.reserved9.isSet);
  EXPECT_FALSE(s.cursorTileX.isSet);
  EXPECT_TRUE(s.population.isSet);
}

TEST(RoundTrip, ReadingSetsTheProcessWideValuesOfTheHeader) {
  const fs::path dir = Folder();
  Records town;
  Town(*town.state, town.session);
  Written(*town.state, town.session, dir / "town.sav");

  Records loaded;
  // The file does not hold these session values, so the read must leave them as they are.
  loaded.session.campaignProgress = 7;
  loaded.session.startingMoneyLevel = 3;
  ASSERT_TRUE(ReadGameFile(*loaded.state, loaded.session, dir / "town.sav").ok());
  EXPECT_EQ(loaded.session.gameMode, 23);
  EXPECT_EQ(loaded.session.currentYear, 1721);
  EXPECT_EQ(loaded.session.mapSize, 16);
  EXPECT_EQ(loaded.session.landFertility, 1.2);
  EXPECT_EQ(loaded.session.soundEffectsOn, 0);
  EXPECT_EQ(loaded.session.campaignProgress, 7) << "not in the file";
  EXPECT_EQ(loaded.session.startingMoneyLevel, 3) << "not in the file";
}

TEST(RoundTrip, FieldsTheFileDoesNotHoldKeepTheirValues) {
  const fs::path dir = Folder();
  Records town;
  Town(*town.state, town.session);
  Written(*town.state, town.session, dir / "town.sav");

  Records r;
  // These fields are not in the file; a read changes only what the file holds, so they keep their
  // earlier values.
  r.state->tilePicture(3, 3) = 37;
  r.state->walkerActive[2] = 1;
  r.state->toolFootprint = 3;
  ASSERT_TRUE(ReadGameFile(*r.state, r.session, dir / "town.sav").ok());
  EXPECT_EQ(r.state->tilePicture(3, 3), 37);
  EXPECT_EQ(r.state->walkerActive[2], 1);
  EXPECT_EQ(r.state->toolFootprint, 3);
}

TEST(RoundTrip, LfLineEndsReadLikeCrLf) {
  const fs::path dir = Folder();
  Records town;
  Town(*town.state, town.session);
  const std::string crlf = Written(*town.state, town.session, dir / "crlf.sav");
  std::string lf;
  // Dropping every CR turns each CR LF into a plain LF.
  for (char c : crlf) {
    if (c != '\r') lf.push_back(c);
  }
  // The CR LF ending guarantees a final LF is there to remove.
  lf.pop_back();  // and no line end after the last line
  Spit(dir / "lf.sav", lf);

  Records loaded;
  const FileResult result = ReadGameFile(*loaded.state, loaded.session, dir / "lf.sav");
  ASSERT_TRUE(result.ok()) << result.error;
  // The rewrite is back to CR LF and equal to the first file, so nothing was lost at the last
  // line, which has no line end.
  EXPECT_EQ(Written(*loaded.state, loaded.session, dir / "again.sav"), crlf);
}

// ---- Reading the header
// ------------------------------------------------------------------------------------

TEST(ReadGameFile, EveryHeaderFieldIsTakenFromItsPlaceAndTheSecondReadingWins) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  std::vector<std::string> lines = Lines(Written(*r.state, r.session, dir / "base.sav"));

  // Every place holds its own value: 20 x line + field, except where the game's ranges forbid it.
  const std::map<std::pair<int, int>, int> inRange{{{2, 1}, 24},  {{3, 2}, 5},  {{11, 2}, 7}, {{2, 4}, 5},
                                                   {{9, 12}, 9},  {{2, 7}, 17}, {{2, 8}, 8},  {{4, 3}, 16},
                                                   {{11, 4}, 34}, {{6, 4}, 3}};
  std::map<std::string, int> last;
  for (std::size_t l = 0; l < headerLayout.size(); ++l) {
    std::string line;
    for (std::size_t f = 0; f < headerLayout[l].size(); ++f) {
      const std::pair<int, int> place{static_cast<int>(l) + 1, static_cast<int>(f) + 1};
      // Places in inRange take a value inside the ranges the refusal cases list. mapSize, for
      // example, takes 24 because 2*20 + 1 = 41 is past 0..30.
      const int value = inRange.count(place) ? inRange.at(place) : 20 * place.first + place.second;
      if (f) line += ",";
      line += std::to_string(value);
      last[headerLayout[l][f]] = value;
    }
    // The whole header line is replaced, so reserved9 and reserved10 become set here too.
    lines[l] = line;
  }
  Spit(dir / "header.sav", Join(lines));

  Records loaded;
  const FileResult result = ReadGameFile(*loaded.state, loaded.session, dir / "header.sav");
  ASSERT_TRUE(result.ok()) << result.error;
  for (const auto& [name, value] : last) {
    // A reader that took the first place of a repeated name would fail here.
    EXPECT_EQ(HeaderNames().at(name).get(*loaded.state, loaded.session), value) << name;
  }
  EXPECT_EQ(last.size(), HeaderNames().size()) << "every header name is in the layout";
}

TEST(ReadGameFile, DecimalSpellingsOfOtherWritersAreAccepted) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  const std::string base = Written(*r.state, r.session, dir / "base.sav");
  struct Case {
    const char* text;
    double value;
  };
  // A leading dot, a leading plus, a trailing dot and an exponent all read as the plain value.
  for (const Case& c : {Case{".8", 0.8}, Case{"0.8", 0.8}, Case{"-.5", -0.5}, Case{"1e3", 1000},
                        Case{"+2", 2}, Case{"2.", 2}}) {
    SCOPED_TRACE(c.text);
    Spit(dir / "a.sav", WithField(base, 2, 2, c.text));  // landFertility
    Records loaded;
    const FileResult result = ReadGameFile(*loaded.state, loaded.session, dir / "a.sav");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(loaded.session.landFertility, c.value);
  }
}

TEST(ReadGameFile, EmptyFieldIsUnsetForNumbersAndZeroForWholeValues) {
  const fs::path dir = Folder();
  Records town;
  Town(*town.state, town.session);
  std::string text = Written(*town.state, town.session, dir / "town.sav");
  text = WithField(text, 4, 4, "");                   // roadDemolished, first reading
  text = WithField(text, 5, 3, "");                   // roadDemolished, second reading
  text = WithField(text, 3, 10, "");                  // tavernUnlocked
  text = WithField(text, 12 + 10 * 36 + 10, 11, "");  // buildingId(10, 10)
  text = WithField(text, 12 + 1296, 1, "");           // history(-4, 1)
  text = WithField(text, 4, 1, "");                   // tickTaxes
  Spit(dir / "empty.sav", text);

  Records loaded;
  const FileResult result = ReadGameFile(*loaded.state, loaded.session, dir / "empty.sav");
  ASSERT_TRUE(result.ok()) << result.error;
  // Whole-valued fields read an empty field as 0. Both roadDemolished places were emptied because
  // the second reading wins.
  EXPECT_EQ(loaded.state->roadDemolished, 0);
  EXPECT_EQ(loaded.state->tavernUnlocked, 0);
  EXPECT_EQ(loaded.state->buildingId(10, 10), 0u);
  // Number fields read an empty field as unset. tickMaintenance, beside the emptied tickTaxes,
  // shows that only the emptied field lost its value.
  EXPECT_FALSE(loaded.state->history(-4, 1).isSet);
  EXPECT_FALSE(loaded.state->tickTaxes.isSet);
  EXPECT_TRUE(loaded.state->tickMaintenance.isSet);
}

// ---- Damaged and missing files
// -----------------------------------------------------------------------------

// What a reader leaves behind, as far as a file could change it.
std::string Snapshot(const GameState& s, const Session& p, const fs::path& dir) {
  // Adding campaignProgress, which no file holds, lets the comparison catch a read that changes
  // the session beyond the file's fields. Each call overwrites snapshot.sav in the folder of the
  // file being read.
  return Written(s, p, dir / "snapshot.sav") + std::to_string(p.campaignProgress);
}

void ExpectRefusedUnchanged(const fs::path& file, const std::string& error) {
  const fs::path dir = file.parent_path();
  Records r;
  Town(*r.state, r.session);
  // tilePicture is not written to the file, so it is checked on its own below.
  r.state->tilePicture(1, 1) = 49;
  const std::string before = Snapshot(*r.state, r.session, dir);

  // Reads into a full Town record, so storing any part of the refused file would show up in the
  // snapshot.
  const FileResult result = ReadGameFile(*r.state, r.session, file);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, error);
  // EXPECT_TRUE over == keeps gtest from printing two whole saved games when the check fails.
  EXPECT_TRUE(Snapshot(*r.state, r.session, dir) == before) << "the state or the session changed";
  EXPECT_EQ(r.state->tilePicture(1, 1), 49);
}

TEST(ReadGameFile, BadFieldIsRefusedWithItsPlaceAndChangesNothing) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  const std::string base = Written(*r.state, r.session, dir / "base.sav");
  struct Case {
    int line, field;
    const char* text;
    const char* error;
  };
  // Errors name the 1-based line and field and quote the text as found. 'nan' and '1e999', which
  // overflows a double, are refused just like letters, and 4294967296 is one past the largest
  // 32-bit unsigned value.
  for (const Case& c : {
           Case{5, 2, "abc", "line 5, field 2: 'abc' is not a number"},
           Case{1, 4, "1x", "line 1, field 4: '1x' is not a number"},
           Case{2, 2, "nan", "line 2, field 2: 'nan' is not a number"},
           Case{2, 2, "1e999", "line 2, field 2: '1e999' is not a number"},
           Case{2, 1, "24.5", "line 2, field 1: '24.5' is not a whole number"},
           Case{3, 10, "256", "line 3, field 10: '256' is out of range 0..255"},
           Case{4, 4, "40000", "line 4, field 4: '40000' is out of range -32768..32767"},
           Case{2, 1, "31", "line 2, field 1: '31' is out of range 0..30"},
           Case{1, 1, "0", "line 1, field 1: '0' is out of range 1..29"},
           Case{11, 2, "44", "line 11, field 2: '44' is out of range 1..43"},
           // Values the monthly tick divides by or looks tables up with.
           Case{3, 2, "0", "line 3, field 2: '0' is out of range 1..43"},
           Case{11, 4, "0", "line 11, field 4: '0' is out of range 1..34"},
           Case{4, 3, "0", "line 4, field 3: '0' is out of range 1..34"},
           Case{2, 4, "13", "line 2, field 4: '13' is out of range 1..12"},
           Case{9, 12, "0", "line 9, field 12: '0' is out of range 1..12"},
           Case{2, 8, "11", "line 2, field 8: '11' is out of range 0..10"},
           Case{2, 7, "22", "line 2, field 7: '22' is out of range 0..21"},
           Case{6, 4, "6", "line 6, field 4: '6' is out of range 0..5"},
           Case{12, 1, "15", "line 12, field 1: '15' is not a building code"},
           Case{12, 3, "-1", "line 12, field 3: '-1' is out of range 0..255"},
           Case{12, 11, "4294967296", "line 12, field 11: '4294967296' is out of range 0..4294967295"},
           Case{11917, 1, "0.5", "line 11917, field 1: '0.5' is not a whole number"},
       }) {
    SCOPED_TRACE(c.error);
    // Each case changes one field of a good file, so the named place is the only fault in it.
    Spit(dir / "bad.sav", WithField(base, c.line, c.field, c.text));
    ExpectRefusedUnchanged(dir / "bad.sav", c.error);
  }
}

TEST(ReadGameFile, WrongNumberOfFieldsIsRefused) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  std::vector<std::string> lines = Lines(Written(*r.state, r.session, dir / "base.sav"));

  std::vector<std::string> few = lines;
  // A tile line cut to three fields. The count is checked against what that line's layout needs.
  few[11] = "0,0,0";
  Spit(dir / "few.sav", Join(few));
  ExpectRefusedUnchanged(dir / "few.sav", "line 12: expected 11 fields, found 3");

  std::vector<std::string> many = lines;
  many[4] += ",0";
  Spit(dir / "many.sav", Join(many));
  ExpectRefusedUnchanged(dir / "many.sav", "line 5: expected 9 fields, found 10");
}

TEST(ReadGameFile, ShortFileIsRefused) {
  const fs::path dir = Folder();
  Records r;
  NewGameLike(*r.state, r.session);
  const std::vector<std::string> lines = Lines(Written(*r.state, r.session, dir / "base.sav"));

  // Only the first 400 lines are kept; the error gives the number of lines actually found.
  Spit(dir / "short.sav", Join({lines.begin(), lines.begin() + 400}));
  ExpectRefusedUnchanged(dir / "short.sav", "file ends at line 400; a saved game has 11917 lines");
  // A file missing only its last line still counts as short.
  Spit(dir / "last.sav", Join({lines.begin(), lines.end() - 1}));
  ExpectRefusedUnchanged(dir / "last.sav", "file ends at line 11916; a saved game has 11917 lines");
  Spit(dir / "empty.sav", "");
  ExpectRefusedUnchanged(dir / "empty.sav", "file ends at line 0; a saved game has 11917 lines");
}

TEST(ReadGameFile, MissingFileIsRefused) {
  const fs::path dir = Folder();
  // The message ends with the system's text for the failed open.
  ExpectRefusedUnchanged(dir / "nowhere.sav",
                         "cannot open '" + (dir / "nowhere.sav").string() + "': No such file or directory");
}

TEST(ReadGameFile, FolderIsNotAGame) {
  const fs::path dir = Folder();
  // A folder of that name gives 'cannot read' rather than 'cannot open', with the system's text
  // for the failed read.
  fs::create_directory(dir / "folder.sav");
  ExpectRefusedUnchanged(dir / "folder.sav",
                         "cannot read '" + (dir / "folder.sav").string() + "': Is a directory");
}

}  // namespace
}  // namespace persistence
