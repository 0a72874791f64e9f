#include "profile/GameStore.h"

namespace poker {

stage::Store& GameStore::get() {
    // Opened once per run, on the first use; the hands table is declared first so that the
    // open makes it.
    static const bool opened = stage::Store::shared().declareRecordTable(HandsTable::kTable) &&
                               stage::Store::shared().openForApp(kAppName);
    (void)opened;
    return stage::Store::shared();
}

HandsTable& GameStore::hands() {
    static HandsTable table(get());
    return table;
}

}  // namespace poker
