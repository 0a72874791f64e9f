#include "profile/GameStore.h"

namespace poker {

stage::Store& GameStore::get() {
    // Opened once per run, on the first use.
    static const bool opened = stage::Store::shared().openForApp(kAppName);
    (void)opened;
    return stage::Store::shared();
}

}  // namespace poker
