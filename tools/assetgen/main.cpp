// assetgen <output folder> [group ...]
// Draws the game's whole asset tree into the output folder and lists every file written in
// manifest.txt. Every file the game names (Classes/assets/AssetList.h) must have been
// drawn: one that is not is an error, so a name without a drawing fails the build. The groups (fonts, cards, avatars, table, menu, dialogs, logo, effects,
// music) run on threads of their own; every file depends only on its own drawing, so the
// bytes are the same whatever the order. Naming groups draws only those and writes no
// manifest, for quick looks while drawing. A whole run also packs the table's small
// pictures into atlases (AtlasPacker) after the groups have drawn them.
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AssetWriter.h"
#include "AtlasPacker.h"
#include "assets/AssetList.h"
#include "AvatarPainter.h"
#include "BitmapFontBuilder.h"
#include "CardPainter.h"
#include "DialogPainter.h"
#include "FontCatalogue.h"
#include "LogoPainter.h"
#include "MenuPainter.h"
#include "MusicLoop.h"
#include "SeatPainter.h"
#include "SliderPainter.h"
#include "SoundEffects.h"
#include "TablePainter.h"
#include "TextRenderer.h"

using namespace assetgen;

namespace {

// The list of everything written, one path a line.
constexpr const char* kManifest = "manifest.txt";

struct Group {
    const char* name;
    std::function<void()> produce;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [group ...]\n", argv[0]);
        return 2;
    }
    const std::set<std::string> only(argv + 2, argv + argc);

    TextRenderer text(NINESEATS_FONT_DIR);
    if (!text.ok()) {
        std::fprintf(stderr, "assetgen: %s\n", text.error().c_str());
        return 1;
    }
    AssetWriter out(argv[1]);
    AtlasPacker atlases;
    if (only.empty()) out.setAtlasPacker(&atlases);
    CardPainter cards(text);

    const std::vector<Group> groups = {
        {"fonts", [&] {
             BitmapFontBuilder fonts(text, out);
             for (const FontSpec& font : FontCatalogue::specs())
                 if (!fonts.build(font)) out.fail(font.path + " does not fit a page");
         }},
        {"cards", [&] { cards.writeAll(out); }},
        {"avatars", [&] { AvatarPainter().writeAll(out); }},
        {"table", [&] {
             TablePainter().writeAll(out);
             SeatPainter(text).writeAll(out);
             SliderPainter().writeAll(out);
         }},
        {"menu", [&] { MenuPainter(text, cards).writeAll(out); }},
        {"dialogs", [&] { DialogPainter(text).writeAll(out); }},
        {"logo", [&] { LogoPainter(text).writeAll(out); }},
        {"effects", [&] { SoundEffects::writeAll(out); }},
        {"music", [&] { MusicLoop::write(out); }},
    };
    std::vector<std::thread> running;
    for (const Group& g : groups)
        if (only.empty() || only.count(g.name) > 0) running.emplace_back(g.produce);
    for (std::thread& t : running) t.join();
    if (only.empty()) atlases.writeAll(out);

    if (only.empty()) {
        for (const std::string& path : assets::everyAssetPath())
            if (out.written().count(path) == 0) out.fail(path + " is named by the game but not drawn");
    }
    if (only.empty() && out.ok()) {
        out.removeStale(kManifest);
        out.writeManifest(kManifest);
    }
    for (const std::string& e : out.errors()) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    return out.ok() ? 0 : 1;
}
