#pragma once
// The one seam between the table's options button and the settings dialog: opening it
// over the table with the table as listener, and telling it apart among the dismissed
// dialogs. Opening reports whether the dialog came on screen, so the table is not paused
// for a dialog that never comes.

namespace stage {
class Layer;
}
namespace zq {
class DialogListener;
class ZQBaseDialog;
}  // namespace zq

// True when the dialog was shown on `table`.
bool openTableSettingsDialog(stage::Layer* table, zq::DialogListener* listener);
bool isTableSettingsDialog(const zq::ZQBaseDialog* dialog);
