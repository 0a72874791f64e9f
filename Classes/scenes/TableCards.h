#pragma once
// The cards and chip labels on the table's felt: each seat's hole cards, the board, and the
// bid labels of the betting round, with their flights. A part of the table scene: it adds
// its sprites to the table node it was given (borrowed; the scene graph owns the sprites)
// and keeps pointers to them until the next clear. Flights take no time while `instant`
// says so (the table plays unseen, or the hand is skipped).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/PokerTypes.h"
#include "stage/base/Geometry.h"

namespace stage {
class Node;
}

namespace poker {

class BidUi;
class Card;

class TableCards {
public:
    static constexpr int kSeats = 9;

    TableCards(stage::Node& table, std::function<bool()> instant);

    // Everything off the felt, labels still flying included.
    void clear();
    // A hole card flies from `from` to the seat's first or second place after `delay`,
    // calling `onShow` as it appears. False when no sprite could be made.
    bool deal(int seat, int card, bool faceUp, stage::Vec2 from, float delay, std::function<void()> onShow);
    // The human's two cards fan out once they have landed.
    void fanHumanCards();
    void fold(int seat);
    // The seat's round total as a label before it; a raise replaces the seat's label.
    void showBid(int seat, std::uint64_t roundTotal);
    // The round's labels fly into the pot. False when there were none.
    bool collectBids();
    void addBoard(GameState street, const std::vector<int>& cards);
    // A seat's cards turn face up and move, shrinking, onto the seat at `seatAt`, clear of
    // its name, chips and hand name.
    void reveal(int seat, stage::Vec2 seatAt);
    // The winners' cards and the board's cards of `winning` light up, the others go dark;
    // an opponent winner's cards are lifted above the seats.
    void markWinners(const std::vector<int>& seats, const std::vector<int>& winning);

    const std::vector<Card*>& holeCards(int seat) const { return holeCards_[seat]; }
    const std::vector<Card*>& boardCards() const { return boardCards_; }
    const std::vector<BidUi*>& roundBids() const { return roundBids_; }
    // Where the round's labels lie on the table, those still on their way included.
    std::vector<stage::Rect> betBoxes() const;

private:
    float seen(float seconds) const { return instant_() ? 0.0f : seconds; }
    Card* addBoardCard(int card, float x);

    stage::Node& table_;
    std::function<bool()> instant_;
    std::vector<BidUi*> roundBids_;
    std::vector<Card*> boardCards_;
    std::vector<Card*> holeCards_[kSeats];
};

}  // namespace poker
