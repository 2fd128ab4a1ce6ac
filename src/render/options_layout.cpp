/*
 * Builds the options panel from the layout_widgets helpers: a hidden dialog frame, an inner table,
 * and rows on a 32-pixel pitch, each with a coloured label on the left and a control from x 120.
 * LayOutOptionsPanel fills the OptionsPanel pointers. LayOutLanguageRow needs those pointers, so
 * it must run afterwards: it finds the table as the parent of `p.keys` and pushes every table
 * child below the autosave row down. Both functions grow the frame downwards through
 * SetDialogHeight, so the controls above keep their places.
 */
#include "render/options_layout.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "render/layout_widgets.h"
#include "render/texts.h"

namespace render {

namespace {

constexpr shell::Colour kRowColour{172, 170, 253};
// The label column is 113 wide and the controls start at 120 and are 129 wide, so the table, at
// 120 + 129 + 8, is 257 wide.
constexpr int kRowPitch = 32, kRowHeight = 25, kLabelW = 113, kControlLeft = 120, kControlW = 129;

int RowTop(int row) {
  // For example, row 0 is at 8 and row 7 at 8 + 7 * 32 = 232; the 25-pixel rows leave 7-pixel gaps
  // between them.
  return 8 + row * kRowPitch;
}

void RowLabel(shell::Ui& ui, shell::Widget* table, std::string name, int row, std::string caption) {
  shell::Widget* l = Label(ui, table, std::move(name), 0, RowTop(row), kLabelW, kRowHeight,
                           std::move(caption), kSmallPoints, shell::Align::Left);
  l->background = kRowColour;
}

// A row label whose words take two lines: as high as the gaps between the rows allow, level with the row.
void TwoLineRowLabel(shell::Ui& ui, shell::Widget* table, std::string name, int row, std::string caption) {
  // Half of the growth goes above the row and half below: in row 7 the label spans 229 to 260,
  // clear of row 6, which ends at 225, and of row 8, which starts at 264.
  constexpr int kGrowth = 6;
  shell::Widget* l = Label(ui, table, std::move(name), 0, RowTop(row) - kGrowth / 2, kLabelW,
                           kRowHeight + kGrowth, std::move(caption), kSmallPoints, shell::Align::Left);
  l->background = kRowColour;
}

shell::Widget* RowButton(shell::Ui& ui, shell::Widget* table, std::string name, int left, int row, int w,
                         std::string caption) {
  // The button is one pixel shorter than the row.
  return Button(ui, table, std::move(name), left, RowTop(row), w, kRowHeight - 1, std::move(caption),
                kSmallPoints);
}

shell::Widget* RowDropDown(shell::Ui& ui, shell::Widget* table, std::string name, int row,
                           std::vector<std::string> entries) {
  shell::Widget list = Make(shell::WidgetKind::DropDown, std::move(name), kControlLeft, RowTop(row),
                            kControlW, 21, "", kSmallPoints, shell::Align::Left);
  list.background = shell::kWhite;
  list.items = std::move(entries);
  return &ui.Add(std::move(list), table);
}

// "<", the value, ">".
void Stepper(shell::Ui& ui, shell::Widget* table, const std::string& name, int row, shell::Widget*& down,
             shell::Widget*& value, shell::Widget*& up) {
  // The "<" button takes 120 to 144, the value the 81 pixels after it, and ">" starts at 120 + 129
  // - 24 = 225, so together they fill the control column.
  down = RowButton(ui, table, name + "minus", kControlLeft, row, 24, "<");
  value =
      Label(ui, table, name, kControlLeft + 24, RowTop(row), kControlW - 48, kRowHeight, "", kSmallPoints);
  value->background = kRowColour;
  up = RowButton(ui, table, name + "plus", kControlLeft + kControlW - 24, row, 24, ">");
}

// The words of a drop-down's entries.
template <std::size_t N>
std::vector<std::string> Texts(const TextId (&ids)[N]) {
  std::vector<std::string> texts;
  // The words are those of the language in force when the panel is laid out.
  for (TextId id : ids) texts.emplace_back(Text(id));
  return texts;
}

}  // namespace

void LayOutOptionsPanel(shell::Ui& ui, context::OptionsPanel& p, int x, int y) {
  shell::Widget* frame = p.frame =
      Dialog(ui, "options", Text(TextId::optionsPanelTitle), x, y, kOptionsPanelW, kOptionsPanelH);
  // A height of 272 is 8 above row 0, eight rows of 32, and 8 below.
  shell::Widget* t = DialogTable(ui, frame, "optionstable", kControlLeft + kControlW + 8, 272);

  RowLabel(ui, t, "optdisplaylbl", 0, Text(TextId::displayRow));
  p.display = RowDropDown(ui, t, "optdisplay", 0, Texts(kDisplayEntries));
  RowLabel(ui, t, "optscalelbl", 1, Text(TextId::windowSizeRow));
  p.scale = RowDropDown(ui, t, "optscale", 1, Texts(kScaleEntries));
  RowLabel(ui, t, "optmusiclbl", 2, Text(TextId::musicVolumeRow));
  Stepper(ui, t, "optmusic", 2, p.musicDown, p.music, p.musicUp);
  RowLabel(ui, t, "opteffectslbl", 3, Text(TextId::effectsVolumeRow));
  Stepper(ui, t, "opteffects", 3, p.effectsDown, p.effects, p.effectsUp);
  RowLabel(ui, t, "optedgelbl", 4, Text(TextId::edgeScrollingRow));
  // The toggle buttons, at x 156 and 57 wide, are centred on the control column: both have their
  // centre at 184.5.
  p.edgeScrolling = RowButton(ui, t, "optedge", kControlLeft + 36, 4, 57, Text(TextId::on));
  RowLabel(ui, t, "optawaylbl", 5, Text(TextId::pauseWhenAwayRow));
  p.pauseWhenAway = RowButton(ui, t, "optaway", kControlLeft + 36, 5, 57, Text(TextId::off));
  RowLabel(ui, t, "optautosavelbl", 6, Text(TextId::autosaveRow));
  p.autosave = RowButton(ui, t, "optautosave", kControlLeft + 36, 6, 57, Text(TextId::on));
  TwoLineRowLabel(ui, t, "optmenuslbl", 7, Text(TextId::pauseBehindMenusRow));
  p.pauseBehindMenus = RowButton(ui, t, "optmenus", kControlLeft + 36, 7, 57, Text(TextId::off));
  // The keys line spans both columns (249 wide) and is 34 high, so with the table at 304 after the
  // growth below it ends at 298, inside the table.
  p.keys = Label(ui, t, "optkeys", 0, RowTop(8), kControlLeft + kControlW, 34, Text(TextId::keysLineDefault),
                 kInfoPoints);
  // The rows added after the first seven grow the panel downwards: it stays centred as it always was, so
  // that every control above keeps its place (recorded sessions click them there).
  t->h += kRowPitch;
  SetDialogHeight(ui, *frame, kOptionsPanelH + kRowPitch);

  // The close button is added to the frame, not the table, so it sits in the title border at the
  // top right (x 281).
  p.close = Button(ui, frame, "optclose", kOptionsPanelW - 24, 2, 20, 21, Text(TextId::close));
}

void LayOutLanguageRow(shell::Ui& ui, context::OptionsPanel& p, std::vector<std::string> entries) {
  shell::Widget* table = p.keys->parent;
  // The language takes the row under the autosave, where recorded sessions choose it; everything below
  // the autosave row moves down a row.
  constexpr int kLanguageRow = 7;
  // The line is RowTop(6) + 25 = 225. Row 6, at 200, stays put; the two-line label at 229 and the
  // keys line at 264 move down. Only direct children of the table are checked.
  for (shell::Widget& w : ui.widgets)
    if (w.parent == table && w.y >= RowTop(kLanguageRow - 1) + kRowHeight) w.y += kRowPitch;
  RowLabel(ui, table, "optlanguagelbl", kLanguageRow, Text(TextId::languageRow));
  // Row 7 is at 232, in the gap the move has just opened.
  p.language = RowDropDown(ui, table, "optlanguage", kLanguageRow, std::move(entries));
  table->h += kRowPitch;
  // The frame grows downwards, so that every control above keeps its place.
  SetDialogHeight(ui, *p.frame, p.frame->h + kRowPitch);
}

}  // namespace render
