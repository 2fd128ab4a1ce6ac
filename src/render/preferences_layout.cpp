/*
 * Builds the rows of the preferences panel in a 217 x 169 table inside `showpref`. Each row is a
 * 97-pixel caption on the left, from RowLabel, with a control to its right, and rows start 32
 * pixels apart, at tops 8, 40, 72, 104 and 136. The widgets the handlers need are kept in `prefs`;
 * the sound-effects row's button goes in `scrollspeedminus` and the farm-animation row's button
 * goes in `zoomminus`.
 */
#include "render/preferences_layout.h"

#include <string>
#include <utility>

#include "render/layout_widgets.h"
#include "render/texts.h"

namespace render {

namespace {

// Background of every row caption and of the game-speed label.
constexpr shell::Colour kRowColour{172, 170, 253};
// Row captions take this height; RowButton makes buttons one pixel shorter.
constexpr int kRowHeight = 25;

// A left-aligned caption at the table's left edge, coloured like every row caption.
shell::Widget* RowLabel(shell::Ui& ui, shell::Widget* table, std::string name, int top, std::string caption) {
  shell::Widget* l = Label(ui, table, std::move(name), 0, top, 97, kRowHeight, std::move(caption),
                           kSmallPoints, shell::Align::Left);
  l->background = kRowColour;
  return l;
}

shell::Widget* RowButton(shell::Ui& ui, shell::Widget* table, std::string name, int left, int top, int w,
                         std::string caption) {
  return Button(ui, table, std::move(name), left, top, w, kRowHeight - 1, std::move(caption), kSmallPoints);
}

}  // namespace

void LayOutPreferences(shell::Ui& ui, context::PreferencesPanel& prefs) {
  shell::Widget* frame = prefs.showpref;
  shell::Widget* t = DialogTable(ui, frame, "preftable", 217, 169);

  RowLabel(ui, t, "musiclbl", 8, Text(TextId::musicRow));
  // The list is built by value with Make, so its background and entries can be set before Add; the
  // address Add returns is what goes into `prefs.Combo1`.
  shell::Widget list =
      Make(shell::WidgetKind::DropDown, "Combo1", 112, 8, 97, 21, "", kSmallPoints, shell::Align::Left);
  list.background = shell::kWhite;
  list.items = {};
  // Seven entries, in this order: automatic play, off, then tracks 1 to 5.
  for (TextId id : {TextId::autoPlay, TextId::off, TextId::track1, TextId::track2, TextId::track3,
                    TextId::track4, TextId::track5})
    list.items.emplace_back(Text(id));
  prefs.Combo1 = &ui.Add(std::move(list), t);

  RowLabel(ui, t, "soundlbl", 40, Text(TextId::soundEffectsRow));
  prefs.scrollspeedminus = RowButton(ui, t, "scrollspeedminus", 136, 40, 57, Text(TextId::on));

  RowLabel(ui, t, "speedlbl", 72, Text(TextId::gameSpeedRow));
  // Game-speed row: a "<" button at 104, the speed label at 128 and a ">" button at 192.
  prefs.gamespeedminus = RowButton(ui, t, "gamespeedminus", 104, 72, 24, "<");
  prefs.gamespeed = Label(ui, t, "gamespeed", 128, 72, 65, kRowHeight, Text(TextId::normal), kSmallPoints);
  prefs.gamespeed->background = kRowColour;
  prefs.gamespeedplus = RowButton(ui, t, "gamespeedplus", 192, 72, 24, ">");

  RowLabel(ui, t, "farmlbl", 104, Text(TextId::farmAnimationRow));
  prefs.zoomminus = RowButton(ui, t, "zoomminus", 136, 104, 57, Text(TextId::on));

  RowLabel(ui, t, "spritelbl", 136, Text(TextId::spritesRow));
  prefs.spriteonoff = RowButton(ui, t, "spriteonoff", 136, 136, 57, Text(TextId::on));

  // The close button sits on the frame rather than the table, 24 pixels from its right edge, so
  // the frame's width must already be set.
  prefs.Command7 = Button(ui, frame, "Command7", frame->w - 24, 2, 20, 21, Text(TextId::close));
}

}  // namespace render
