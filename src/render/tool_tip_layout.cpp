/*
 * Builds the tool tip once, hidden: a framed box tall enough for as many lines as
 * build.tooltipLine already has slots, with one see-through label per slot, so the pointer reaches
 * what lies beneath.
 */
#include "render/tool_tip_layout.h"

#include <string>

#include "render/layout_widgets.h"

namespace render {

void LayOutToolTip(shell::Ui& ui, context::BuildBox& build) {
  const int lines = static_cast<int>(build.tooltipLine.size());
  // Example: five slots give a box 2 * 4 + 5 * 16 = 88 pixels high.
  shell::Widget* tip = build.tooltip =
      Label(ui, nullptr, "tooltip", 0, 0, kToolTipW, 2 * kToolTipPad + lines * kToolTipLineH, "");
  tip->background = shell::kDialogBlue;
  tip->border = true;
  tip->visible = false;
  tip->seeThrough = true;
  for (int i = 0; i < lines; ++i) {
    // The tool's name stands out a little from the lines about it.
    shell::Widget* line = build.tooltipLine[static_cast<std::size_t>(i)] =
        Label(ui, tip, "tooltipline(" + std::to_string(i) + ")", 8, kToolTipPad + i * kToolTipLineH,
              kToolTipW - 16, kToolTipLineH + 1, "", i == 0 ? kEntryPoints : kInfoPoints, shell::Align::Left);
    line->seeThrough = true;
  }
}

}  // namespace render
