/*
 * A constant table of what the campaign says: one CampaignTexts row per mission, the finale
 * briefing, and the open-play goals text. Every text is a compile-time string_view, most built
 * with Words and the empty fallbacks written as plain "" literals, so nothing here is computed at
 * run time.
 */
#pragma once
// What the campaign says to the player, one row per mission: the list label, the details shown while the
// pointer rests on it, the king's story in the briefing, and the goals of the briefing and of the game
// window's goals box.
#include <array>
#include <string_view>

#include "render/texts.h"

namespace render {

// One mission's texts. All eight fields are string_view values, so a row holds no text of its own
// and is cheap to copy.
struct CampaignTexts {
  // For the first mission of each part the label opens with " PART N: " and the part's name; the
  // other missions' names are instead padded with leading spaces.
  std::string_view listLabel;
  // Each of these three fields carries its own caption, e.g. "Difficulty: Easy" or "Map size:
  // Small", and not just the value.
  std::string_view difficulty;
  std::string_view mapSizeLabel;
  std::string_view fertility;
  // Each story in the table begins with four spaces, an indent kept inside the text itself.
  std::string_view story;          // the briefing as chosen from the list
  // In the table only missions 2 and 3 have a text of their own here; the other eight rows hold ""
  // and so show `story` in both cases.
  std::string_view storyAfterWin;  // the briefing right after the previous mission was won; empty: `story`
  // The goal as the briefing shows it, with one leading space. inGameGoal repeats it word for word
  // after " Mission N :": " 500 people and 1500 food in two years" becomes " Mission 1 : 500
  // people and 1500 food in two years". A change to one therefore needs the same change to the
  // other.
  std::string_view briefingGoal;
  std::string_view inGameGoal;
};

// Row i holds mission i + 1, as its goal texts number it: row 0 reads " Mission 1 ". The bound of
// 10 is fixed, because a missing row would be value-initialized to empty views and an extra row
// fails to compile. Adding a mission therefore means changing the bound as well.
inline constexpr std::array<CampaignTexts, 10> kCampaignTexts{{
    {Words(" PART 1: All farmers dream"), Words("Difficulty: Easy"), Words("Map size: Small"),
     Words("Land fertiliy: Good"),
     Words("    I,your mighty king,heard that you are very talented in planning your village's food "
           "production.If you are such a gifted person I may use of you;I give you a chance of having the "
           "honor "
           "to serve your king.Our royal army grows and gets stronger each day; we need food for our "
           "soldiers,I "
           "will give you 400 golds from royal treasury and charge you with the foundation of a new farmer "
           "village in the fertile lands of our kingdom.Do not fail."),
     "", Words(" 500 people and 1500 food in two years"),
     Words(" Mission 1 : 500 people and 1500 food in two years")},
    {Words("           Payback"), Words("Difficulty: Easy"), Words("Map size: Small"),
     Words("Land fertiliy: Good"),
     Words(
         "    Not bad,you founded a pretty village.Do you remember the gold I gave you?Now it is time to pay "
         "back;I will take 2500 golds from your village soon,so plan your economy quickly.Additionally, I "
         "frequently need soldiers and the best soldiers are religious ones, so keep the religion popular in "
         "your village."),
     Words(
         "    Not bad,you build a pretty village.Do you remember the golds I gave you?Now it is time to pay "
         "back;I will take 2500 golds from your village soon,so plan your economy accordingly.Additionally, "
         "I "
         "frequently need soldiers and the best soldiers are religious ones, so keep the religion popular in "
         "your village."),
     Words(" 1000 people, 2500 golds and religion rating > 75% in two years"),
     Words(" Mission 2 : 1000 people, 2500 golds and religion rating > 75% in two years")},
    {Words("           Power of nature"), Words("Difficulty: Easy"), Words("Map size: Small"),
     Words("Land fertiliy: Good"),
     Words("    Well,if we think you are not noble,you may be considered as succesful,I will charge you with "
           "more "
           "important missions;but your village should be in good conditions before you leave.Go and be sure "
           "it "
           "has a stable economy."),
     Words("    Well,considering you are not noble,you are quite succesful,I will charge you with more "
           "important "
           "missions;but your village should be in good conditions before you leave.Go and be sure it has a "
           "stable economy."),
     Words(" 1000 people,2000 food and 2000 golds in one year"),
     Words(" Mission 3 : 1000 people,2000 food and 2000 golds in one year")},
    {Words(" PART 2: City in the coast"), Words("Difficulty: Intermediate"), Words("Map size: Medium"),
     Words("Land fertiliy: Normal "),
     Words(
         "    Since you proved yourself ,I will give you an important duty,my advisors suggest that good "
         "places "
         "in the shores of our kingdom may be  good harbors for trade ships,so I made an harbor build in "
         "such a "
         "location,now you will build a village for merchants which will provide our kingdom high taxes,you "
         "will receive regular food supply so build a town quickly"),
     "", Words(" 1000 people in one year"), Words(" Mission 4 : 1000 people in one year")},
    {Words("           The golden harbor"), Words("Difficulty: Intermediate"), Words("Map size: Medium"),
     Words("Land fertiliy: Normal"),
     Words(
         "    Well done,now concentrate on attracting wealthy people to your village and collect as much tax "
         "as "
         "possible,do not forget,this is not a farmer city,you must provide various public services to your "
         "people if you want to attract merchants and nobles to your city"),
     "", Words(" 1500 people and 6000 golds in two years"),
     Words(" Mission 5 : 1500 people and 6000 golds in two years")},
    {Words("           Beyond new horizons"), Words("Difficulty: Intermediate"), Words("Map size: Medium"),
     Words("Land fertiliy: Normal"),
     Words(
         "    You are surprising me with your progress,now grow your city more and be sure it has a stable "
         "economy before you finish with there.By the way,you will not get food supply anymore,produce your "
         "own food. "),
     "", Words(" 1750 people,1000 food and 1000 golds in two years"),
     Words(" Mission 6 : 1750 people,1000 food and 1000 golds in two years")},
    {Words(" PART 3: The noble city"), Words("Difficulty: Hard"), Words("Map size: Small"),
     Words("Land fertiliy: Bad"),
     Words("    You are indeed very talented,now you will be charged with a somewhat more challenging "
           "task,found a "
           "pretty city for the noble people of our kingdom,you will be provided with food and gold "
           "regularly so "
           "be quick."),
     "", Words(" 1000 people,all the residences are apartments and all ratings > 90 in two years"),
     Words(" Mission 7 : 1000 people,all the residences are apartments and all ratings > 90 in two years")},
    {Words("           Way to the prosperity"), Words("Difficulty: Hard"), Words("Map size: Small"),
     Words("Land fertiliy: Bad"),
     Words("    I am planning a final challenge for you,at the end of which you will have your reward for "
           "spending "
           "your life in the service of your king,but this will be a surprise,now focus on your city,this is "
           "where I plan to live in the future,so be careful and make it more prosperous"),
     "", Words(" 1250 people,all the residences are apartments and all ratings = 100 in two years"),
     Words(" Mission 8 : 1250 people,all the residences are apartments and all ratings = 100 in two years")},
    {Words(" PART 4: City in the castle"), Words("Difficulty: Very Hard"), Words("Map size: Very Small"),
     Words("Land fertiliy: Bad"),
     Words("    Now it makes about 14 years since you started to serve me,I must admit that you are very "
           "intelligent -even more than most of the nobles around me- .I will charge you with a last duty,in "
           "which you will have to use your abilities very effectively to overcome.You will build a city in "
           "one "
           "of our eastern castles.The outside of castle is quite unsafe so build your city accordingly."),
     "", Words(" 750 people in one year"), Words(" Mission 9 : 750 people in one year")},
    {Words("           Mission impossible"), Words("Difficulty: Very Hard"), Words("Map size: Very Small"),
     Words("Land fertiliy: Bad"),
     Words(
         "    Very good,now since you overcome every mission I charged to you,I can speak without doubt.I am "
         "not "
         "as healthy as when I was once.I am too tired,Since I do not have a son,I will give my daughter to "
         "you;then you will be noble,noble enough to be the new king,then I can retire.Yes my son,these are "
         "my plans,but if you achieve one last mission..."),
     "", Words(" 1250 people"), Words(" Mission 10 : 1250 people")},
}};

// The briefing shown once the last mission is won.
struct CampaignFinale {
  std::string_view title;
  std::string_view story;
  std::string_view goal;
};

// Laid out like a row: the story has the same four-space indent, and the goal has one leading
// space like briefingGoal. It has no difficulty, map size, fertility or in-game goal text.
inline constexpr CampaignFinale kCampaignFinale{
    Words("CONGRATULATIONS"),
    Words(
        "    After completed every mission you are assigned,you marry with the princess.The king retires and "
        "leaves the kingdom to you.Now you are the ruler and everyone is sure that you will lead the kingdom "
        "to the prosperity...As usual."),
    Words(" You completed the campaign")};

// The goals box of open play.
inline constexpr std::string_view kOpenPlayGoals = Words(" Open play : There are no goals in open play mode");

}  // namespace render
