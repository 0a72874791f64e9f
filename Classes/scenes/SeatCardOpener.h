#pragma once
// The table's seat card: a tap on a computer opponent's seat opens the card with what the
// human has seen of it (SeatCard, figures from OpponentStatsStore by the seat's roster id);
// a second tap on that seat, or a tap anywhere else, closes it; a tap on another opponent's
// seat shows that one's. It only watches taps and claims none, so the buttons under and
// beside the card go on working. The card is a child of the table; the opener holds a
// reference too, so that a table clearing its children leaves no dangling card.

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/input/Touch.h"
#include "widgets/SeatCard.h"

namespace stage {
class Node;
}

namespace poker {

class PlayerGui;

class SeatCardOpener {
public:
    static constexpr int kNone = -1;

    // A tap at the table `table` with its nine seat widgets `seats` (null: an empty seat; seat
    // `humanSeat` never opens a card). Returns the seat whose card is open after it, or kNone.
    int tap(stage::Node& table, PlayerGui* const* seats, int humanSeat, const stage::Touch& touch);
    void close();
    int openSeat() const { return seat_; }
    // The card while one is open; null otherwise.
    SeatCard* card() const { return seat_ == kNone ? nullptr : card_.get(); }

private:
    void open(stage::Node& table, const PlayerGui& widget, int seat);

    stage::Ref<SeatCard> card_;  // made at the first opening
    int seat_ = kNone;
};

}  // namespace poker
