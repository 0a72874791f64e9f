/*
 * Turns the command line into a value and readies the process for drawing. Reading neither prints
 * nor touches the disk, so the caller acts on the kind, while preparing changes the shared asset
 * root and texture cache and so belongs before any picture is loaded.
 */
#include "shots/PictureRun.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/AppDelegate.h"
#include "assets/AssetNames.h"
#include "stage/base/FileUtils.h"
#include "stage/render/TextureCache.h"

namespace shots {

PictureRun PictureRun::read(int argc, char** argv, const char* defaultFolder, bool pages) {
    PictureRun run;
    run.folder = defaultFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") {
            run.kind = LIST;
            return run;
        }
        // A final "--page" without a name falls through to the usage case, as its dash rules it
        // out as a folder.
        if (pages && arg == "--page" && i + 1 < argc) {
            run.page = argv[++i];
        } else if (arg.empty() || arg[0] != '-') {
            // The last folder given wins.
            run.folder = arg;
        } else {
            run.kind = USAGE;
            return run;
        }
    }
    return run;
}

void PictureRun::printUsage(const char* program, bool pages) {
    std::fprintf(stderr, "usage: %s [out-dir]%s [--list]\n", program, pages ? " [--page name]" : "");
}

bool PictureRun::prepare(const char* name, const std::filesystem::path& folder) {
    const char* env = std::getenv(stage::FileUtils::kAssetsEnv);
    // A variable set but empty counts as unset here.
    if (!env || !*env) stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    // The pictures as the game draws them: from the atlases, unless asked not to.
    if (!std::getenv(AppDelegate::kNoAtlasesEnv)) stage::TextureCache::shared().setAtlasIndex(assets::ATLAS.index);
    std::error_code ec;
    // An existing folder is no error though the call then returns false, hence the test of ec.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot make %s: %s\n", name, folder.string().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace shots
