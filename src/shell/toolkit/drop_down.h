#pragma once
// The list a drop-down opens. A click on a closed drop-down opens the list of all its entries right
// below it (above it when the window has no room below), one row an entry, as wide as the control, drawn
// over everything but the message box. While it is open it holds the pointer: a left click on an entry
// chooses it, any other press closes the list and goes no further (a click beside an open list is the
// player dismissing it, not a click on the map or a button under it), pointer moves highlight the entry
// under them and reach nothing else, and the wheel over the list moves the highlight (elsewhere it does
// nothing). Up and Down move the highlight, Return or Keypad Enter choose the highlighted entry, Escape
// closes the list; other keys go on to the window. A list whose drop-down is no longer shown (its panel
// closed), was disabled or lost its entries counts as closed: nothing draws it, it takes no input, and the
// next input forgets it, so a panel opened again by a click or a key shows its drop-down closed.
#include <string>

#include "shell/toolkit/surface.h"
#include "shell/toolkit/ui.h"

namespace shell {

// Height of one entry of an open list (the file list's row: the text fits it), and the edge around them.
inline constexpr int kDropDownRowHeight = kListRowHeight;
inline constexpr int kDropDownEdge = 2;

// The drop-down whose list is open and shown, or null.
const Widget* OpenDropDown(const Ui& ui);
// The highlighted entry of the open list, within its entries (-1 while none is open).
int HighlightedEntry(const Ui& ui);

// Where the list of a drop-down lies in window pixels: below it when it fits in the window, else above;
// a list too long for either side lies against the window's bottom edge (its top, when taller than the
// window).
Rect DropDownListArea(const Widget& dropDown);
// The row of entry `index` inside that area: where a click chooses it.
Rect DropDownRow(const Widget& dropDown, int index);

// Opens the list of a drop-down with its selected entry highlighted (the first without a selection); a
// drop-down without entries opens nothing.
void OpenDropDownList(Ui& ui, Widget& dropDown);
void CloseDropDownList(Ui& ui);
// The player's choice of entry `index` of the open list: the list closes, the entry becomes the
// selection, and onChange follows even when it was selected already (choosing a tune again restarts it).
void ChooseEntry(Ui& ui, int index);

// Input to an open list; each returns whether the list took it (false: no list is open, or it leaves
// this input to the window). Positions are window pixels.
bool ListPointerMoved(Ui& ui, int px, int py);
bool ListButtonDown(Ui& ui, int px, int py, MouseButton button);
bool ListWheel(Ui& ui, int px, int py, int notches);
bool ListKey(Ui& ui, const std::string& key);

}  // namespace shell
