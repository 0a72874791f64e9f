#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;
class TextRenderer;

// Draws the playing cards: 52 faces in each of four designs (classic, four-colour, jumbo
// index, colour-filled), nine backs, and the highlight and dimming frames. Card index
// = suit * 13 + rank, rank 0 the deuce ... 12 the ace, suits hearts, diamonds, clubs, spades.
class CardPainter {
public:
    static constexpr int WIDTH = 103;   // the table spaces the board for this width
    static constexpr int HEIGHT = 144;
    static constexpr float RADIUS = 8;

    explicit CardPainter(TextRenderer& text) : text_(text) {}

    Canvas face(int design, int card);
    Canvas back(int design);
    Canvas greenFrame();
    Canvas darkFrame();

    void writeAll(AssetWriter& out);

private:
    struct Look;
    Look lookFor(int design, int suit) const;
    Canvas classicFace(const Look& look, int rank, int suit);
    Canvas jumboFace(const Look& look, int rank, int suit);
    void drawCornerIndex(Canvas& layer, const Look& look, int rank, int suit);
    void drawPips(Canvas& card, const Look& look, int rank, int suit);
    void drawCourt(Canvas& card, const Look& look, int rank, int suit);
    // Draws a glyph or text centred at (cx, cy), no wider than maxWidth, optionally upside down.
    void stamp(Canvas& target, const Canvas& image, float cx, float cy, bool inverted, float maxWidth = 1e9f);
    Canvas suitGlyph(int suit, int inkHeight, Rgba color);

    TextRenderer& text_;
};

}  // namespace assetgen
