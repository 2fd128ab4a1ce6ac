#include "frontend/open_play.h"

#include "frontend/navigation.h"
#include "render/texts.h"
#include "setup/hand_over.h"

namespace frontend {

using render::Text;
using render::TextId;

namespace {

struct Option {
  double value;  // the map size, the fertility or the money level it sets
  int factor;    // its share of the difficulty, in hundredths
};

constexpr std::array<std::array<Option, kOptionsPerGroup>, kOptionGroups> kOptions{{
    {{{16, 175}, {22, 100}, {28, 65}}},
    {{{1.2, 80}, {1, 100}, {0.8, 135}}},
    {{{1, 120}, {2, 100}, {3, 85}}},
}};

constexpr int kDefaultBox = 1;

void ShowMarks(FrontEnd& frontEnd) {
  Controls& c = frontEnd.controls;
  for (std::size_t g = 0; g < kOptionGroups; ++g)
    for (std::size_t i = 0; i < kOptionsPerGroup; ++i)
      c.optionBox[g][i]->caption.assign(frontEnd.optionMarks[g][i] ? 1 : 0, 'X');
}

void Apply(core::Session& session, int group, const Option& option) {
  switch (group) {
    case kMapSizeGroup:
      session.mapSize = static_cast<std::int16_t>(option.value);
      break;
    case kFertilityGroup:
      session.landFertility = option.value;
      break;
    default:
      session.startingMoneyLevel = static_cast<std::int32_t>(option.value);
      break;
  }
}

}  // namespace

void ResetOpenPlayOptions(FrontEnd& frontEnd) {
  for (auto& group : frontEnd.optionMarks) {
    group.fill(false);
    group[kDefaultBox] = true;
  }
  frontEnd.optionFactors.fill(100);
  ShowMarks(frontEnd);
  frontEnd.controls.difficultyLabel->caption = DifficultyCaption(frontEnd.session.difficultyPercent);
}

int DifficultyPercent(const std::array<int, kOptionGroups>& factors) {
  // In whole numbers, so that a figure like 283.5 is a true tie and not a hair below it.
  const long long product =
      static_cast<long long>(factors[kMapSizeGroup]) * factors[kFertilityGroup] * factors[kMoneyGroup];
  constexpr long long kUnit = 10000;  // three hundredths make millionths; the percent takes back 100
  long long whole = product / kUnit;
  const long long rest = product % kUnit;
  if (2 * rest > kUnit || (2 * rest == kUnit && whole % 2 == 1)) ++whole;
  return static_cast<int>(whole);
}

std::string DifficultyCaption(int percent) {
  return render::Format(TextId::overallDifficulty, {std::to_string(percent)});
}

void OptionClicked(FrontEnd& frontEnd, int group, int box) {
  const auto g = static_cast<std::size_t>(group), b = static_cast<std::size_t>(box);
  auto& marks = frontEnd.optionMarks[g];
  if (marks[b]) {
    // The value stays in force even with no box of the group ticked.
    marks[b] = false;
  } else {
    marks.fill(false);
    marks[b] = true;
    const Option& option = kOptions[g][b];
    Apply(frontEnd.session, group, option);
    frontEnd.optionFactors[g] = option.factor;
    frontEnd.session.difficultyPercent = static_cast<std::int16_t>(DifficultyPercent(frontEnd.optionFactors));
    frontEnd.controls.difficultyLabel->caption = DifficultyCaption(frontEnd.session.difficultyPercent);
  }
  ShowMarks(frontEnd);
}

void OpenPlayPlayClicked(FrontEnd& frontEnd) {
  PlayClick(frontEnd);
  setup::ApplyNewGameChoice(frontEnd.session, {setup::NewGameKind::Open, 0});
  StartHandOver(frontEnd, *frontEnd.controls.openPlay, *frontEnd.controls.Timer2);
}

}  // namespace frontend
