#include "scenes/MenuDialogs.h"

#include "dialogs/DialogHelp.h"
#include "dialogs/DialogLeaderboard.h"
#include "dialogs/DialogNickName.h"
#include "dialogs/DialogSettings.h"
#include "dialogs/DialogStats.h"

namespace poker {
namespace {

zq::ZQBaseDialog* build(MenuDialog kind, stage::Layer* parent) {
    switch (kind) {
        case MenuDialog::Stats: return DialogStats::create(parent);
        case MenuDialog::Help: return DialogHelp::create(parent);
        case MenuDialog::Settings: return DialogSettings::create(parent);
        case MenuDialog::NickName: return DialogNickName::create(parent);
        case MenuDialog::Leaderboard: return DialogLeaderboard::create(parent);
    }
    return nullptr;
}

}  // namespace

bool MenuDialogs::open(MenuDialog kind, stage::Layer* parent, zq::DialogListener* listener) {
    zq::ZQBaseDialog* dialog = build(kind, parent);
    if (!dialog) return false;
    dialog->setListener(listener);
    dialog->show();
    // A game dialog that refuses to open beside another one is never added.
    return dialog->getParent() != nullptr;
}

std::optional<MenuDialog> MenuDialogs::kindOf(const zq::ZQBaseDialog* dialog) {
    if (dynamic_cast<const DialogSettings*>(dialog)) return MenuDialog::Settings;
    if (dynamic_cast<const DialogNickName*>(dialog)) return MenuDialog::NickName;
    if (dynamic_cast<const DialogStats*>(dialog)) return MenuDialog::Stats;
    if (dynamic_cast<const DialogHelp*>(dialog)) return MenuDialog::Help;
    if (dynamic_cast<const DialogLeaderboard*>(dialog)) return MenuDialog::Leaderboard;
    return std::nullopt;
}

}  // namespace poker
