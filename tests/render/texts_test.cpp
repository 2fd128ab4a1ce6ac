// The catalogue's words: what the information tool and the tool box say of each kind and tool and what a
// home lacks to grow, how the places of a text are filled, and that every message and id has words.
#include "render/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace render {
namespace {

TEST(TextFormat, FillsEachPlaceWithItsValueInAnyOrder) {
  // Values fill the text's places in turn; for example, "a.sav" and "damaged" complete the
  // could-not-load message.
  EXPECT_EQ(Format(TextId::couldNotLoad, {"a.sav", "damaged"}), "Could not load a.sav: damaged");
  EXPECT_EQ(Format(TextId::nameTooLong, {"64"}), "The name is too long: at most 64 letters!");
  EXPECT_EQ(Format(TextId::percent, {"70"}), "70 %");
  // A place with no value stays empty; a text without places is itself.
  EXPECT_EQ(Format(TextId::couldNotLoad, {"a.sav"}), "Could not load a.sav: ");
  // A value given to a text with no places is ignored, and the result equals the plain text.
  EXPECT_EQ(Format(TextId::gameLoaded, {"x"}), Text(TextId::gameLoaded));
}

TEST(TextCatalogue, EveryIdHasWordsAndEveryMessageToo) {
  // Walks every TextId from 0 up to but not including count, taking the ids as contiguous from
  // zero.
  for (int i = 0; i < static_cast<int>(TextId::count); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Text(static_cast<TextId>(i)).empty());
  }
  // Covers the Message values from 0 through tavernUnlocked, each given the figure 3 and the
  // reason "why", so no message renders empty whatever its arguments.
  for (int m = 0; m <= static_cast<int>(context::Message::tavernUnlocked); ++m) {
    SCOPED_TRACE(m);
    EXPECT_FALSE(MessageText(static_cast<context::Message>(m), 3, "why").empty());
  }
}

TEST(TextCatalogue, MessagesCarryTheirFigures) {
  EXPECT_EQ(MessageText(context::Message::theft, 12.5), "Theft! 12.5 golds are stolen from your treasury.");
  // The figure is printed unrounded where a message uses it (12.5 golds), and it is ignored by a
  // message without a place for it, like notEnoughMoney.
  EXPECT_EQ(MessageText(context::Message::autosaveFailed, 0, "disk full"), "Autosave failed: disk full");
  EXPECT_EQ(MessageText(context::Message::notEnoughMoney, 7), "You don't have enough money");
}

TEST(TileLinesText, NamesMaintenanceAndEffectAreaByCode) {
  struct Case {
    int code, level;
    std::string_view name, maintenance, effectArea;
  };
  for (const Case& c : {
           // Residence codes 11..14 take their name from residenceLevel: 0 is TENT, 1 is HOUSE and
           // 2 is APARTMENT. Non-residences are named by code alone and always show "-" for
           // housing, the verdict and market access.
           Case{11, 0, "TENT", "Maintenance:0", "Effect area:-"},
           Case{14, 1, "HOUSE", "Maintenance:0", "Effect area:-"},
           Case{12, 2, "APARTMENT", "Maintenance:0", "Effect area:-"},
           Case{11, -1, "", "Maintenance:0", "Effect area:-"},  // a residence picture that names no level
           Case{22, -1, "MARKET", "Maintenance:50", "Effect area:5x5"},
           Case{33, -1, "SCHOOL", "Maintenance:50", "Effect area:6x6"},
           Case{44, -1, "TAVERN", "Maintenance:50", "Effect area:4x4"},
           Case{51, -1, "CHURCH", "Maintenance:50", "Effect area:5x5"},
           Case{6, -1, "DOCTOR", "Maintenance:50", "Effect area:4x4"},
           Case{7, -1, "ROAD", "Maintenance:0", "Effect area:-"},
           Case{87, -1, "FARM", "Maintenance:20", "Effect area:-"},
           Case{0, -1, "EMPTY LAND", "Maintenance:-", "Effect area:-"},
       }) {
    SCOPED_TRACE(c.code);
    context::TileDescription tile;
    tile.code = c.code;
    tile.residenceLevel = c.level;
    const TileLines lines = TileDescriptionLines(tile);
    EXPECT_EQ(lines.name, c.name);
    EXPECT_EQ(lines.maintenance, c.maintenance);
    EXPECT_EQ(lines.effectArea, c.effectArea);
    EXPECT_EQ(lines.housing, "Max. housing:-");
    EXPECT_EQ(lines.verdict, "Total:-");
    EXPECT_EQ(lines.access[0], "Market access:-");
  }
}

TEST(TileLinesText, AResidenceSaysItsHousingAccessAndVerdict) {
  struct Case {
    int areas;
    std::string_view verdict;
  };
  // The verdict word is chosen by the count of served areas, from 0 (Very bad) to 5 (Perfect).
  for (const Case& c : {Case{0, "Total:Very bad"}, Case{1, "Total:Bad"}, Case{2, "Total:Neutral"},
                        Case{3, "Total:Good"}, Case{4, "Total:Very good"}, Case{5, "Total:Perfect"}}) {
    SCOPED_TRACE(c.areas);
    context::TileDescription tile;
    tile.code = 11;
    tile.residenceLevel = 1;
    tile.housing = 12.5;
    tile.areas = c.areas;
    // Access::none prints "-", unlike Access::no, which prints "No".
    tile.access = {context::Access::yes, context::Access::no, context::Access::yes, context::Access::no,
                   context::Access::none};
    const TileLines lines = TileDescriptionLines(tile);
    EXPECT_EQ(lines.verdict, c.verdict);
    EXPECT_EQ(lines.housing, "Max. housing:12.5");
    EXPECT_EQ(lines.access[0], "Market access:Yes");
    EXPECT_EQ(lines.access[1], "School access:No");
    EXPECT_EQ(lines.access[2], "Tavern access:Yes");
    EXPECT_EQ(lines.access[3], "Church access:No");
    EXPECT_EQ(lines.access[4], "Doctor access:-");
  }
}

// Below the panel's lines, what a home lacks for the next level; nothing when it lacks nothing.
TEST(TileLinesText, AHomeSaysWhatItLacksToGrow) {
  using N = core::GrowthNeed;
  struct Case {
    N need;
    std::string_view growth;
  };
  for (const Case& c :
       {Case{N::none, ""}, Case{N::market, "Needs market access to grow"},
        Case{N::church, "Needs church access to grow"}, Case{N::school, "Needs school access to grow"},
        Case{N::doctor, "Needs doctor access to grow"}, Case{N::tavern, "Needs tavern access to grow"},
        Case{N::food, "Needs food in store to grow"}, Case{N::housing, "Needs lower taxes to grow"}}) {
    SCOPED_TRACE(static_cast<int>(c.need));
    context::TileDescription tile;
    tile.code = 11;
    tile.residenceLevel = 0;
    tile.growthNeed = c.need;
    EXPECT_EQ(TileDescriptionLines(tile).growth, c.growth);
  }
}

TEST(ToolBoxText, CurrentAndPriceOfEachTool) {
  struct Case {
    core::Tool tool;
    std::string_view current, price;
  };
  for (const Case& c : {
           Case{core::Tool::residence, "Current:House", "Price:10"},
           Case{core::Tool::market, "Current:Market", "Price:40"},
           Case{core::Tool::school, "Current:School", "Price:75"},
           Case{core::Tool::tavern, "Current:Tavern", "Price:50"},
           Case{core::Tool::church, "Current:Church", "Price:60"},
           Case{core::Tool::doctor, "Current:Doctor", "Price:40"},
           Case{core::Tool::demolish, "Current:Demolish", "Price:-"},
           Case{core::Tool::road, "Current:Road", "Price:5"},
           Case{core::Tool::farm, "Current:Farm", "Price:30"},
           Case{core::Tool::info, "", ""},
       }) {
    SCOPED_TRACE(static_cast<int>(c.tool));
    EXPECT_EQ(ToolCurrentText(c.tool), c.current);
    EXPECT_EQ(ToolPriceText(c.tool), c.price);
  }
}

TEST(PuzzleText, GoalLabelAndProgress) {
  EXPECT_EQ(PuzzleGoalText(1), "Goal: 60 people");
  EXPECT_EQ(PuzzleGoalText(10), "Goal: 2000 golds in one year");
  EXPECT_EQ(PuzzleListLabel(9), "Mission 9");
  // Two-digit mission numbers get a leading space, while single digits do not.
  EXPECT_EQ(PuzzleListLabel(10), " Mission 10");
  // Mission 4's goal is 200 people, and the second argument is printed as the current count.
  EXPECT_EQ(PuzzleProgressText(4, 37), "Goal: 200 people (current:37)");
}

}  // namespace
}  // namespace render
