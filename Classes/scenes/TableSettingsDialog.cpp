#include "scenes/TableSettingsDialog.h"

#include "dialogs/DialogSettings.h"

bool openTableSettingsDialog(stage::Layer* table, zq::DialogListener* listener) {
    poker::DialogSettings* dialog = poker::DialogSettings::create(table);
    if (!dialog) return false;
    dialog->setListener(listener);
    dialog->show();
    // A dialog refused by the alone rule never comes, so nothing waits for it.
    return dialog->getParent() == table;
}

bool isTableSettingsDialog(const zq::ZQBaseDialog* dialog) {
    return dynamic_cast<const poker::DialogSettings*>(dialog) != nullptr;
}
