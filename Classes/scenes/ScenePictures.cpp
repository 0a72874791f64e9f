/*
 * Builds the lists of picture paths for the table and for the menu, with numbered patterns already
 * expanded into plain strings. Both builders start from fixed paths, append those generated from
 * patterns and take the dialog pictures from one shared helper. Counts and ranges come from the
 * asset tables, so the loops follow a change made there. Paths are neither loaded nor checked
 * here, and duplicates are kept.
 */
#include "scenes/ScenePictures.h"

#include <cstdio>

#include "assets/AssetNames.h"
#include "scenes/GameSceneLayout.h"

namespace scene_pictures {
namespace {

// Patterns with one number work too: snprintf ignores the surplus argument, so b may stay 0. A
// result longer than 127 characters is cut short to fit the buffer.
std::string formatted(const char* pattern, int a, int b = 0) {
    char path[128];
    std::snprintf(path, sizeof path, pattern, a, b);
    return path;
}

void addDialogs(std::vector<std::string>& out) {
    const assets::DialogPaths& d = assets::DIALOG;
    out.insert(out.end(), {d.small, d.big, d.big2, d.cross, d.button, d.buttonPressed, d.checkOff, d.checkOn, d.form,
                           d.formInner, d.levelUp});
}

}  // namespace

std::vector<std::string> table() {
    const assets::TablePaths& t = assets::TABLE;
    const assets::SeatPaths& s = assets::SEAT;
    const assets::SliderPaths& sl = assets::SLIDER;
    const assets::CardPaths& c = assets::CARDS;
    std::vector<std::string> out = {
        t.background, t.back,      t.backPressed, t.options,      t.optionsPressed, t.call,          t.callPressed,
        t.callTall,   t.callTallPressed, t.check, t.checkPressed, t.fold,           t.foldPressed,   t.pot,
        s.form,       s.formDark,  s.formLight,   s.frame,        s.frameDark,      s.frameLight,    s.ring,
        s.glow,       s.timer,     s.dealer,      s.bigBlind,     s.smallBlind,     s.bid,           s.arrow,
        sl.track,     sl.display,  sl.handle,     sl.buttonPanel, sl.button,        sl.thinScale,    sl.thinHandle,
        c.greenFrame, c.darkFrame,
    };
    // Design is the outer index, so all the cards of design 0 come before the first of design 1.
    // Both numbers start at 0 and stop one short of their count.
    for (int design = 0; design < c.faceDesigns; ++design)
        for (int card = 0; card < c.cardsPerDesign; ++card) out.push_back(formatted(c.facePattern, design, card));
    for (int design = 0; design < c.backDesigns; ++design) out.push_back(formatted(c.backPattern, design));
    // Unlike the zero-based loops above, this range includes its last number: first 1 and last 3
    // would give six paths, a normal and a dark one for 1, 2 and 3.
    for (int n = assets::AVATARS.first; n <= assets::AVATARS.last; ++n) {
        out.push_back(formatted(assets::AVATARS.pattern, n));
        out.push_back(formatted(assets::AVATARS.darkPattern, n));
    }
    addDialogs(out);
    for (const char* path : table_layout::PRELOADED_TEXTURES) out.emplace_back(path);
    return out;
}

std::vector<std::string> menu() {
    const assets::MenuPaths& m = assets::MENU;
    std::vector<std::string> out = {m.background, m.progress, m.progressFill, m.chipsPlate,
                                    m.bonus,      m.play,     m.playPressed,  m.star};
    for (int n = 0; n < m.chipPictures; ++n) out.push_back(formatted(m.chipPattern, n));
    for (const assets::MenuIcon& icon : assets::MENU_ICONS) {
        out.emplace_back(icon.path);
        out.emplace_back(icon.darkPath);
    }
    addDialogs(out);
    return out;
}

}  // namespace scene_pictures
