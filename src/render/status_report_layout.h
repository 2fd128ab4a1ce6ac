#pragma once
// The contents of the status report panel `statusframe`: month and value columns, row captions, the tax
// rate with its two buttons, and the close button.
#include "context/controls.h"
#include "shell/toolkit/ui.h"

namespace render {

// Adds the report's widgets to `status.statusframe`, which must exist, and fills their pointers in `status`.
void LayOutStatusReport(shell::Ui& ui, context::StatusReportPanel& status);

}  // namespace render
