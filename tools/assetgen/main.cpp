// assetgen <output folder> [group ...]
// Draws the game's whole asset tree into the output folder and lists every file written in
// manifest.txt. Naming groups (cards, avatars, table, menu, dialogs, logo, fonts, sounds)
// draws only those and writes no manifest, for quick looks while drawing.
#include <cstdio>
#include <set>
#include <string>

#include "AssetPaths.h"
#include "AssetWriter.h"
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

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [group ...]\n", argv[0]);
        return 2;
    }
    std::set<std::string> groups(argv + 2, argv + argc);
    auto wanted = [&](const char* g) { return groups.empty() || groups.count(g) > 0; };

    TextRenderer text(NINESEATS_FONT_DIR);
    if (!text.ok()) {
        std::fprintf(stderr, "assetgen: %s\n", text.error().c_str());
        return 1;
    }
    AssetWriter out(argv[1]);

    if (wanted("fonts")) {
        BitmapFontBuilder fonts(text, out);
        for (const FontSpec& spec : FontCatalogue::specs())
            if (!fonts.build(spec)) std::fprintf(stderr, "assetgen: %s does not fit a page\n", spec.path.c_str());
    }
    CardPainter cards(text);
    if (wanted("cards")) cards.writeAll(out);
    if (wanted("avatars")) AvatarPainter().writeAll(out);
    if (wanted("table")) {
        TablePainter().writeAll(out);
        SeatPainter(text).writeAll(out);
        SliderPainter().writeAll(out);
    }
    if (wanted("menu")) MenuPainter(text, cards).writeAll(out);
    if (wanted("dialogs")) DialogPainter(text).writeAll(out);
    if (wanted("logo")) LogoPainter(text).writeAll(out);
    if (wanted("sounds")) {
        SoundEffects::writeAll(out);
        MusicLoop::write(out);
    }

    if (groups.empty()) out.writeManifest(paths::MANIFEST);
    for (const std::string& e : out.errors()) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    return out.ok() ? 0 : 1;
}
