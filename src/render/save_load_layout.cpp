/*
 * Lays out the save and load dialogs on one column, 16 pixels in and 209 wide. Each dialog has a
 * prompt, a bordered file list, and a hidden, disabled note placed over the list. Each also has
 * two 97 x 33 buttons side by side at 16 and 128. The save dialog also has a name box followed by
 * the extension label. The widgets the handlers use are stored in `c.save` and `c.load`.
 */
#include "render/save_load_layout.h"

#include <string>
#include <utility>

#include "render/layout_widgets.h"
#include "render/texts.h"

namespace render {

namespace {

using shell::Align;
using shell::Widget;
using shell::WidgetKind;

// Built by value so the border can be set before Add. The list has no caption and is left-aligned.
Widget* FileList(shell::Ui& ui, Widget* parent, std::string name, int x, int y, int w, int h) {
  Widget list = Make(WidgetKind::FileList, std::move(name), x, y, w, h, {}, kSmallPoints, Align::Left);
  list.border = true;
  return &ui.Add(std::move(list), parent);
}

// Says so over a list with no saved game in it; the list shows it only while it is empty.
Widget* EmptyListNote(shell::Ui& ui, Widget* dialog, std::string name, const Widget& list) {
  // The note belongs to the dialog rather than the list. It sits 4 pixels inside the list's
  // top-left corner and is 8 pixels narrower, so the list must be placed first.
  Widget* note = Label(ui, dialog, std::move(name), list.x + 4, list.y + 4, list.w - 8, 40,
                       Text(TextId::noSavedGames), kEntryPoints);
  note->enabled = false;
  note->visible = false;
  return note;
}

}  // namespace

void LayOutSaveLoadDialogs(shell::Ui& ui, context::Controls& c) {
  Widget* s = c.save.framesave;
  Label(ui, s, "savelbl1", 16, 30, 209, 20, Text(TextId::enterNewName), kEntryPoints, Align::Left);
  // The name box is 161 wide, which leaves room for the extension label at 180 on nearly the same
  // line.
  Widget name = Make(WidgetKind::TextBox, "savename", 16, 54, 161, 24, {}, kEntryPoints, Align::Left);
  name.border = true;
  c.save.savename = &ui.Add(std::move(name), s);
  Label(ui, s, "saveext", 180, 56, 45, 20, Text(TextId::savExtension), kEntryPoints, Align::Left);
  Label(ui, s, "savelbl2", 16, 88, 209, 20, Text(TextId::orSelectOld), kEntryPoints, Align::Left);
  // The list is 196 high, running from 112 to 308, so the buttons go 10 pixels below it at 318.
  c.save.savelist = FileList(ui, s, "savelist", 16, 112, 209, 196);
  c.save.saveempty = EmptyListNote(ui, s, "saveempty", *c.save.savelist);
  c.save.savebutton = Button(ui, s, "savebutton", 16, 318, 97, 33, Text(TextId::save));
  c.save.savecancel = Button(ui, s, "savecancel", 128, 318, 97, 33, Text(TextId::cancel));

  Widget* l = c.load.frameload;
  Label(ui, l, "loadlbl", 16, 30, 209, 20, Text(TextId::selectFromList), kEntryPoints, Align::Left);
  // Without a name box the list starts higher, at 56, and is taller, at 226; it ends at 282, and
  // the buttons go at 294.
  c.load.loadlist = FileList(ui, l, "loadlist", 16, 56, 209, 226);
  c.load.loadempty = EmptyListNote(ui, l, "loadempty", *c.load.loadlist);
  c.load.loadbutton = Button(ui, l, "loadbutton", 16, 294, 97, 33, Text(TextId::load));
  c.load.loadcancel = Button(ui, l, "loadcancel", 128, 294, 97, 33, Text(TextId::cancel));
}

}  // namespace render
