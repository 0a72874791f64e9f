#pragma once
// Every file AssetNames.h names, patterns expanded (the avatar pattern for 1 … 18): what the
// asset generator must draw, and what the asset tests look for in its manifest. The game
// itself never needs the list.
//
// Each group is listed here member by member, and a static_assert counts the group's
// members: a name added to AssetNames.h and not listed here stops the build.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/AssetNames.h"

namespace assets {

namespace detail {

// Converts to any member type, so that `T{AnyMember{}, …}` compiles for as many
// initialisers as the aggregate T has members, and no more.
struct AnyMember {
    template <class T>
    constexpr operator T() const {
        return T{};
    }
};

template <class T, class... Seen>
constexpr std::size_t memberCount() {
    if constexpr (requires { T{Seen{}..., AnyMember{}}; }) {
        return memberCount<T, Seen..., AnyMember>();
    } else {
        return sizeof...(Seen);
    }
}

// The group's listed files; `counts` is how many of its members are numbers (pattern
// ranges) rather than names.
template <class Group, std::size_t counts = 0, class File, std::size_t N>
void addGroup(std::vector<File>& out, const File (&files)[N]) {
    static_assert(memberCount<Group>() == N + counts, "every member of the group is listed in AssetList.h");
    out.insert(out.end(), files, files + N);
}

inline std::string formatted(const char* pattern, int a, int b = 0) {
    char path[128];
    std::snprintf(path, sizeof path, pattern, a, b);
    return path;
}

}  // namespace detail

inline std::vector<std::string> everyAssetPath() {
    using detail::addGroup;
    std::vector<const char*> named;
    addGroup<TablePaths>(named, {TABLE.background, TABLE.back, TABLE.backPressed, TABLE.options, TABLE.optionsPressed,
                                 TABLE.call, TABLE.callPressed, TABLE.callTall, TABLE.callTallPressed, TABLE.check,
                                 TABLE.checkPressed, TABLE.fold, TABLE.foldPressed, TABLE.pot});
    addGroup<SeatPaths>(named, {SEAT.form, SEAT.formDark, SEAT.formLight, SEAT.frame, SEAT.frameDark, SEAT.frameLight,
                                SEAT.ring, SEAT.glow, SEAT.timer, SEAT.dealer, SEAT.bigBlind, SEAT.smallBlind, SEAT.bid,
                                SEAT.arrow});
    addGroup<SliderPaths>(named, {SLIDER.track, SLIDER.display, SLIDER.handle, SLIDER.buttonPanel, SLIDER.button,
                                  SLIDER.thinScale, SLIDER.thinHandle});
    addGroup<CardPaths, 3>(named, {CARDS.facePattern, CARDS.backPattern, CARDS.greenFrame, CARDS.darkFrame});
    addGroup<AvatarPaths, 2>(named, {AVATARS.pattern, AVATARS.darkPattern});
    addGroup<MenuPaths, 1>(named, {MENU.background, MENU.progress, MENU.progressFill, MENU.chipsPlate, MENU.bonus,
                                   MENU.play, MENU.playPressed, MENU.chipPattern, MENU.star});
    addGroup<DialogPaths>(named, {DIALOG.small, DIALOG.big, DIALOG.big2, DIALOG.cross, DIALOG.button,
                                  DIALOG.buttonPressed, DIALOG.checkOff, DIALOG.checkOn, DIALOG.form, DIALOG.formInner,
                                  DIALOG.levelUp});
    addGroup<LogoPaths>(named, {LOGO.label, LOGO.studios, LOGO.bottom});
    addGroup<AtlasPaths, 1>(named, {ATLAS.index});  // the folder is no file
    addGroup<SoundPaths>(named, {SOUNDS.deal, SOUNDS.click, SOUNDS.timer, SOUNDS.win, SOUNDS.newLevel, SOUNDS.allIn,
                                 SOUNDS.bet, SOUNDS.fold, SOUNDS.raise, SOUNDS.warning, SOUNDS.bonus, SOUNDS.music});
    std::vector<FontFile> fonts;
    addGroup<FontPaths>(fonts, {FONTS.arial16white, FONTS.arial16yellow, FONTS.arial20bold, FONTS.arial20blue,
                                FONTS.arial28black, FONTS.arial32boldBlack, FONTS.arial35green, FONTS.arial40dim,
                                FONTS.arial40yellow, FONTS.arial40yellowShadow, FONTS.arial50brown, FONTS.at18bold,
                                FONTS.at40bold, FONTS.clarendon30yellow, FONTS.clarendon30dim,
                                FONTS.clarendon30yellowTight, FONTS.clarendon30dimTight, FONTS.numbers80});

    std::vector<std::string> out;
    // The patterns stand for the files they expand to.
    const std::vector<std::string> patterns = {CARDS.facePattern, CARDS.backPattern, AVATARS.pattern,
                                               AVATARS.darkPattern, MENU.chipPattern};
    for (const char* path : named) {
        bool pattern = false;
        for (const std::string& p : patterns) pattern = pattern || p == path;
        if (!pattern) out.emplace_back(path);
    }
    for (int design = 0; design < CARDS.faceDesigns; ++design)
        for (int card = 0; card < CARDS.cardsPerDesign; ++card)
            out.push_back(detail::formatted(CARDS.facePattern, design, card));
    for (int design = 0; design < CARDS.backDesigns; ++design) out.push_back(detail::formatted(CARDS.backPattern, design));
    for (int n = AVATARS.first; n <= AVATARS.last; ++n) {
        out.push_back(detail::formatted(AVATARS.pattern, n));
        out.push_back(detail::formatted(AVATARS.darkPattern, n));
    }
    for (int n = 0; n < MENU.chipPictures; ++n) out.push_back(detail::formatted(MENU.chipPattern, n));
    std::vector<MenuIcon> icons;
    addGroup<MenuIconPaths>(icons, {MENU_ICON.feedback, MENU_ICON.help, MENU_ICON.leaders, MENU_ICON.moreGames,
                                    MENU_ICON.settings, MENU_ICON.statistics});
    for (const MenuIcon& icon : icons) {
        out.emplace_back(icon.path);
        out.emplace_back(icon.darkPath);
    }
    for (const FontFile& font : fonts) {
        out.emplace_back(font.file);
        out.emplace_back(font.page);
    }
    return out;
}

}  // namespace assets
