// table-shots: plays one hand at a real table off-screen (SDL's software renderer, 1024 x 600)
// and writes a PNG at each moment a player would look at: the seated table, the deal, the
// human's turn with the bet picker open, the flop, the showdown of a main and a side pot,
// the level-up celebration and, at a second table with an empty stack, the free-chips offer.
//
//   table-shots [out-dir] [--list]
//
// Computer turns are decided on the calling thread and the random sequence is seeded, so
// every run deals the same cards. The store lives in a temporary folder for the run.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "profile/GameStore.h"
#include "stage/base/FileUtils.h"
#include "stage/headless/ScopedDataDir.h"
#include "table-shots/TableShooter.h"

int main(int argc, char** argv) {
    std::filesystem::path folder = "build/table-shots";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--list")) {
            for (const char* name : tableshots::SHOT_NAMES) std::printf("%s\n", name);
            return 0;
        }
        if (argv[i][0] != '-') {
            folder = argv[i];
        } else {
            std::fprintf(stderr, "usage: %s [out-dir] [--list]\n", argv[0]);
            return 2;
        }
    }
    const char* env = std::getenv(stage::FileUtils::kAssetsEnv);
    if (!env || !*env) stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "table-shots: cannot make %s: %s\n", folder.string().c_str(), ec.message().c_str());
        return 1;
    }
    stage::ScopedDataDir data(poker::GameStore::kAppName);
    tableshots::TableShooter shooter(folder);
    const bool ok = shooter.shootAll();
    return ok ? 0 : 1;
}
