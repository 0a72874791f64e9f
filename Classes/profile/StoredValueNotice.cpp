#include "profile/StoredValueNotice.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "profile/GameStore.h"
#include "stage/base/Log.h"

namespace poker {

void StoredValueNotice::tell(std::string_view key, std::string_view value, const std::string& problem) {
    static std::mutex mutex;
    static std::set<std::string> told;
    // The store's file belongs to the identity: a test, or the program, that opens
    // another file starts over.
    const std::string seen = GameStore::get().path() + '\n' + std::string(key) + '\n' +
                             std::to_string(std::hash<std::string_view>{}(value)) + '\n' + problem;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!told.insert(seen).second) return;
    }
    stage::platformLog(stage::LogPriority::Info, "nineseats", "stored %.*s: %s", static_cast<int>(key.size()),
                       key.data(), problem.c_str());
}

}  // namespace poker
