/*
 * Builds and shows one of the menu's dialogs from its kind, and turns a dialog back into its kind
 * by casting. open() goes through build(), sets the listener and then shows the dialog, reading
 * its parent afterwards to learn whether it really opened. The hands dialog needs more wiring: its
 * list, its export and its replays all draw on the one HandHistory that gameHistory() keeps. A new
 * kind needs a case in build() and a cast in kindOf().
 */
#include "scenes/MenuDialogs.h"

#include <filesystem>

#include "dialogs/DialogHands.h"
#include "dialogs/DialogHelp.h"
#include "dialogs/DialogLeaderboard.h"
#include "dialogs/DialogNickName.h"
#include "dialogs/DialogSettings.h"
#include "dialogs/DialogStats.h"
#include "profile/GameStore.h"
#include "scenes/ReplayTable.h"
#include "stage/base/Log.h"
#include "stage/services/DataDirectory.h"
#include "table/HandHistory.h"
#include "table/HandHistoryExport.h"
#include "table/HandSummaries.h"

namespace poker {
namespace {

constexpr const char* kHandsExportName = "hand-history.txt";

// The game's hands, read and written through one history for the whole run.
const HandHistory& gameHistory() {
    // Constructed on the first call and kept until the program ends, so the references handed out
    // stay valid.
    static const HandHistory history(GameStore::hands());
    return history;
}

DialogHands* buildHands(stage::Layer* parent) {
    // The callback's return value is the text of the outcome, for failure as well as success; it
    // works out the path anew at each export.
    DialogHands* dialog = DialogHands::create(parent, handSummarySource(gameHistory()), [] {
        const std::string path = MenuDialogs::handsExportPath();
        if (path.empty()) return std::string("No folder to export to");
        const HandExport done = exportHandHistory(gameHistory(), path, 0);
        stage::log("export: %s", done.message.c_str());
        return done.message;
    });
    if (!dialog) return nullptr;
    stage::log("hands dialog: %lld hands", gameHistory().count());
    // The hand opened is replayed over the dialog, which it returns to.
    dialog->setOpenHandler([dialog](long long number) {
        const HandHistory::Page page = gameHistory().page(number + 1, false, 1);
        // The page is asked for from number + 1 with a limit of one hand. What comes back may be
        // no hand or a different one, so its number is compared before the replay opens.
        if (page.hands.empty() || page.hands[0].number != number) {
            stage::log("replay: hand #%lld could not be read", number);
            return;
        }
        ReplayTable::open(dialog, page.hands[0]);
    });
    return dialog;
}

zq::ZQBaseDialog* build(MenuDialog kind, stage::Layer* parent) {
    switch (kind) {
        case MenuDialog::Stats: return DialogStats::create(parent);
        case MenuDialog::Help: return DialogHelp::create(parent);
        case MenuDialog::Settings: return DialogSettings::create(parent);
        case MenuDialog::NickName: return DialogNickName::create(parent);
        case MenuDialog::Leaderboard: return DialogLeaderboard::create(parent);
        case MenuDialog::Hands: return buildHands(parent);
    }
    return nullptr;
}

}  // namespace

bool MenuDialogs::open(MenuDialog kind, stage::Layer* parent, zq::DialogListener* listener) {
    zq::ZQBaseDialog* dialog = build(kind, parent);
    if (!dialog) return false;
    // Set before show(), so the listener is already in place whatever showing the dialog sets off.
    dialog->setListener(listener);
    dialog->show();
    // A game dialog that refuses to open beside another one is never added.
    return dialog->getParent() != nullptr;
}

// A null dialog fails every cast and gives no kind, the same as a dialog of some other class.
std::optional<MenuDialog> MenuDialogs::kindOf(const zq::ZQBaseDialog* dialog) {
    if (dynamic_cast<const DialogSettings*>(dialog)) return MenuDialog::Settings;
    if (dynamic_cast<const DialogNickName*>(dialog)) return MenuDialog::NickName;
    if (dynamic_cast<const DialogStats*>(dialog)) return MenuDialog::Stats;
    if (dynamic_cast<const DialogHelp*>(dialog)) return MenuDialog::Help;
    if (dynamic_cast<const DialogLeaderboard*>(dialog)) return MenuDialog::Leaderboard;
    if (dynamic_cast<const DialogHands*>(dialog)) return MenuDialog::Hands;
    return std::nullopt;
}

std::string MenuDialogs::handsExportPath() {
    const std::string dir = stage::DataDirectory::forApp(GameStore::kAppName);
    // An empty directory is not joined: that would give the bare file name, which resolves against
    // the working directory.
    return dir.empty() ? std::string() : (std::filesystem::path(dir) / kHandsExportName).string();
}

}  // namespace poker
