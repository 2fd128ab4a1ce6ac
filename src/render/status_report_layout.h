#pragma once
// The contents of the status report panel `statusframe`: month and value columns, row captions, the tax
// rate with its two buttons, and the close button.
#include "context/controls.h"
#include "shell/toolkit/ui.h"

namespace render {

// Adds the report's widgets to `c.statusframe`, which must exist, and fills their pointers in `c`.
void LayOutStatusReport(shell::Ui& ui, context::Controls& c);

}  // namespace render
