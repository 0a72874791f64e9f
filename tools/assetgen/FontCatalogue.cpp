/*
 * Builds the table of bitmap fonts for the asset generator, one spec for each font listed. A spec
 * joins an output path, which stem() cuts from the path the game itself uses, with a text style
 * made by chaining effects onto a plain one. Some entries add a number and the flag for fonts that
 * show player names. The table is built afresh on each call and no state is kept between calls.
 */
#include "FontCatalogue.h"

#include <string>

#include "Palette.h"
#include "assets/AssetNames.h"

namespace assetgen {

namespace {

// The font's path without ".fnt": the builder adds the description's and the page's
// extensions, which AssetNames.h spells alike.
std::string stem(const assets::FontFile& font) {
    const std::string file = font.file;
    // The last four characters are dropped whatever they are, so each path must end in a
    // four-character extension: "a.fnt" gives "a". A path shorter than four would come back whole,
    // because the unsigned difference wraps to a huge count and substr stops at the end of the
    // string.
    return file.substr(0, file.size() - 4);
}

}  // namespace

std::vector<FontSpec> FontCatalogue::specs() {
    // Top and bottom of the gradient shared by the 40 px yellow fonts and the yellow serif ones;
    // the 16 px yellow font has a flat colour of its own.
    const Rgba yellowTop = Rgba::hex(0xFFEE8C), yellowBottom = Rgba::hex(0xF2B61F);
    const Rgba dim = Rgba::hex(0xB3A98F);
    const Rgba softShadow = Rgba(0, 0, 0, 0.55f);
    const Rgba ink = Rgba::hex(0x121212);

    auto plain = [](Face f, int size, Rgba c) { return TextStyle::plain(f, size, c); };
    const Face arial = Face::SansCondensed, arialBold = Face::SansCondensedBold;
    // The fonts a player's name is shown in: the text entry's, the seat's name label, the
    // table's board message ("WINNER: <name>") and the dialogs' text (the leaderboard's
    // rows).
    constexpr bool kNames = true;

    // Fields are matched by position, so an entry that sets the names flag must also spell out the
    // 1.0f before it. The two tight serif fonts are drawn at 26 with 0.85f in that place, although
    // their names say 30.
    return {
        {stem(assets::FONTS.arial16white), plain(arialBold, 16, Rgba(1, 1, 1)).shadowed(1, 1, 0, softShadow)},
        {stem(assets::FONTS.arial16yellow), plain(arial, 16, Rgba::hex(0xFFD84D)).shadowed(1, 1, 0, softShadow), 1.0f, kNames},
        {stem(assets::FONTS.arial20bold), plain(arialBold, 20, Rgba(1, 1, 1)).outlined(2, Rgba::hex(0x14181A, 0.9f))},
        {stem(assets::FONTS.arial20blue), plain(arial, 20, Rgba::hex(0x1558B8))},
        {stem(assets::FONTS.arial28black), plain(arial, 28, ink)},
        {stem(assets::FONTS.arial32boldBlack), plain(arialBold, 32, ink)},
        {stem(assets::FONTS.arial35green), plain(arialBold, 35, Rgba(1, 1, 1))
                                .gradient(Rgba::hex(0xB6FF7A), Rgba::hex(0x2FB648))
                                .outlined(2, Rgba::hex(0x0C3A17))
                                .shadowed(0, 2, 1, Rgba(0, 0, 0, 0.5f))},
        {stem(assets::FONTS.arial40dim), plain(arialBold, 40, dim).shadowed(0, 1, 0, Rgba(0, 0, 0, 0.35f))},
        {stem(assets::FONTS.arial40yellow), plain(arialBold, 40, Rgba(1, 1, 1)).gradient(yellowTop, yellowBottom).shadowed(0, 2, 0, softShadow)},
        {stem(assets::FONTS.arial40yellowShadow), plain(arialBold, 40, Rgba(1, 1, 1))
                                   .gradient(yellowTop, yellowBottom)
                                   .outlined(1, Rgba::hex(0x3A2A05, 0.8f))
                                   .shadowed(2, 3, 2, Rgba(0, 0, 0, 0.75f)),
         1.0f, kNames},
        {stem(assets::FONTS.arial50brown), plain(arialBold, 50, palette::BROWN), 1.0f, kNames},
        {stem(assets::FONTS.at18bold), plain(Face::SansBold, 18, Rgba::hex(0xF5EBCF)).shadowed(1, 1, 0, softShadow)},
        {stem(assets::FONTS.at40bold), plain(Face::SansBold, 40, Rgba(1, 1, 1)).shadowed(0, 2, 1, Rgba(0, 0, 0, 0.6f)), 1.0f, kNames},
        {stem(assets::FONTS.clarendon30yellow), plain(Face::SerifCondensedBold, 30, Rgba(1, 1, 1)).gradient(yellowTop, yellowBottom).shadowed(0, 2, 0, softShadow)},
        {stem(assets::FONTS.clarendon30dim), plain(Face::SerifCondensedBold, 30, dim)},
        {stem(assets::FONTS.clarendon30yellowTight), plain(Face::SerifCondensedBold, 26, Rgba(1, 1, 1)).gradient(yellowTop, yellowBottom).shadowed(0, 2, 0, softShadow), 0.85f},
        {stem(assets::FONTS.clarendon30dimTight), plain(Face::SerifCondensedBold, 26, dim), 0.85f},
        {stem(assets::FONTS.numbers80), plain(Face::SansBold, 80, Rgba(1, 1, 1))
                                .gradient(Rgba::hex(0xFFF3B0), Rgba::hex(0xE09A12))
                                .outlined(3, Rgba::hex(0x4A2A00))
                                .shadowed(0, 4, 2, Rgba(0, 0, 0, 0.55f))},
    };
}

}  // namespace assetgen
