#include "dialogs/DialogGetFreeChips.h"

#include <cstdint>
#include <cstdio>

#include "dialogs/TableDialogsLayout.h"
#include "profile/NumberFormat.h"

namespace poker {

DialogGetFreeChips* DialogGetFreeChips::create(stage::Layer* parent, int level) {
    stage::Ref<DialogGetFreeChips> dialog = stage::adopt(new DialogGetFreeChips());
    // The offer is what a refill gives: level x 1000, in 64 bits so no level overflows it.
    const std::uint64_t chips = static_cast<std::uint64_t>(level < 1 ? 1 : level) * 1000u;
    char question[96];
    std::snprintf(question, sizeof question, table_dialogs::FREE_CHIPS_QUESTION, formatNumberWithCommas(chips).c_str());
    const Texts texts{question, table_dialogs::FREE_CHIPS_YES, table_dialogs::FREE_CHIPS_NO};
    if (!dialog->initWithQuestion(parent, texts)) return nullptr;
    return dialog.autorelease();
}

}  // namespace poker
