// libFuzzer target: arbitrary text stored where the game keeps a profile ("player%d")
// and the best hand ("stats_hand_json"), then read back through the roster and the
// statistics. Nothing may crash or throw, every loaded field must be within its range,
// and what is saved from a load must load back the same.
//
// Input: the first byte picks the profile number (-1 to 21, so numbers outside the
// roster are tried too); the rest is the stored text.

#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/base/Log.h"
#include "stage/services/DataDirectory.h"
#include "stage/services/Store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "profile fuzz: %s\n", what);
    std::abort();
}

bool sameButName(poker::PlayerInfo a, poker::PlayerInfo b) {
    a.name.clear();
    b.name.clear();
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game's store opens its file on first use: point it at a scratch directory,
    // let it open there once, then keep it in memory for speed.
    char pattern[] = "/tmp/nineseats-fuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir) setenv(stage::DataDirectory::overrideVariable(poker::GameStore::kAppName).c_str(), dir, 1);
    poker::GameStore::get().openInMemory();
    if (dir) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // Profile numbers outside the roster log an error line on every run.
    stage::setLogSink([](stage::LogPriority, const std::string&, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int id = static_cast<int>(data[0] % 23) - 1;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    stage::Store& store = stage::Store::shared();
    poker::PlayersBuilder* players = poker::PlayersBuilder::getInstance();

    const std::string key = "player" + std::to_string(id);
    store.setText(key, text);
    const poker::PlayerInfo loaded = players->load(id);
    check(loaded.id == id, "profile number differs from the key");
    check(loaded.ai == (id > 0), "computer flag differs from the profile number");
    check(loaded.level >= 1 && loaded.score >= 0 && loaded.scoreNextLevel >= 1, "level fields out of range");
    if (id > 0) check(loaded.avatar >= 1 && loaded.avatar <= 18, "opponent avatar out of range");
    if (id == 0) check(loaded.avatar == Settings::getAvatar(), "human avatar is not the settings' one");

    // A name that is not valid UTF-8 is normalised by the writer once; all else is kept.
    players->save(loaded);
    const poker::PlayerInfo again = players->load(id);
    check(sameButName(again, loaded), "saved profile loads back different");
    players->save(again);
    check(players->load(id) == again, "second round trip differs");
    store.remove(key);

    store.setText("stats_hand_json", text);
    const std::vector<int> cards = Settings::statsBestHand();
    check(cards.size() <= 7, "best hand longer than seven cards");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        check(cards[i] >= 0 && cards[i] < 52, "best hand card out of range");
        for (std::size_t j = 0; j < i; ++j) check(cards[i] != cards[j], "best hand card repeated");
    }
    Settings::statsUpdateBestHand(0xFFFFFFFFu, cards);
    check(Settings::statsBestHand() == cards, "best hand does not round-trip");
    store.remove("stats_hand_val");
    store.remove("stats_hand_json");
    return 0;
}
