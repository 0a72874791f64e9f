#include "scenes/TableSettingsDialog.h"

#include "stage/base/Log.h"

bool openTableSettingsDialog(stage::Layer*, zq::DialogListener*) {
    stage::log("settings dialog not available");
    return false;
}

bool isTableSettingsDialog(const zq::ZQBaseDialog*) { return false; }
