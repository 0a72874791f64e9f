// table-shots: plays one hand at a real table off-screen (SDL's software renderer, 1024 x 600)
// and writes a PNG at each moment a player would look at: the seated table, the deal, the
// human's turn with the bet picker open, the flop, the showdown of a main and a side pot,
// the level-up celebration, at a second table with an empty stack the free-chips offer and the
// Get chips button after "Not now", and at a third the skip button after the human's fold.
//
//   table-shots [out-dir] [--list]
//
// Computer turns are decided on the calling thread and the random sequence is seeded, so
// every run deals the same cards. The store lives in a temporary folder for the run.

#include <cstdio>

#include "profile/GameStore.h"
#include "shots/PictureRun.h"
#include "stage/headless/ScopedDataDir.h"
#include "table-shots/TableShooter.h"

int main(int argc, char** argv) {
    const shots::PictureRun run = shots::PictureRun::read(argc, argv, "build/table-shots", /*pages=*/false);
    if (run.kind == shots::PictureRun::LIST) {
        for (const char* name : tableshots::SHOT_NAMES) std::printf("%s\n", name);
        return 0;
    }
    if (run.kind == shots::PictureRun::USAGE) {
        shots::PictureRun::printUsage(argv[0], /*pages=*/false);
        return 2;
    }
    if (!shots::PictureRun::prepare("table-shots", run.folder)) return 1;
    stage::ScopedDataDir data(poker::GameStore::kAppName);
    tableshots::TableShooter shooter(run.folder);
    const bool ok = shooter.shootAll();
    return ok ? 0 : 1;
}
