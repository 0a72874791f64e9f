/*
 * Turns taps at the table into opening, switching or closing a single reusable card. A tap is
 * first matched to a seat, then either closes the card or fills it with that seat's name, style
 * and figures and places it beside the seat. The seat number is the record of what is open: the
 * card object may live on, hidden, while that number is kNone.
 */
#include "scenes/SeatCardOpener.h"

#include <algorithm>

#include "engine/PlayingStyle.h"
#include "profile/OpponentStatsStore.h"
#include "profile/Settings.h"
#include "stage/base/Log.h"
#include "widgets/PlayerGui.h"
#include "widgets/SeatCard.h"

namespace poker {

namespace {

struct CardPlace {
    int z = 20;                            // above the seats, cards and chips in flight
    // With a share of 0.45, a seat at (100, 100) puts the card at (285.4, 190), before the clamp
    // to the screen.
    stage::Vec2 towards{512.0f, 300.0f};   // the card sits between its seat and this point
    float share = 0.45f;                   // of the way from the seat to `towards`
    stage::Rect screen{0.0f, 0.0f, 1024.0f, 600.0f};
    float margin = 6.0f;
};
constexpr CardPlace PLACE;

}  // namespace

int SeatCardOpener::tap(stage::Node& table, PlayerGui* const* seats, int humanSeat, const stage::Touch& touch) {
    int tapped = kNone;
    for (int seat = 0; seat < 9; ++seat) {
        if (seat != humanSeat && seats[seat] && seats[seat]->isVisible() && seats[seat]->containsTouch(touch)) {
            tapped = seat;
            break;
        }
    }
    // A tap on no eligible seat and a second tap on the open seat end alike. With nothing open,
    // close() changes nothing visible and logs nothing.
    if (tapped == kNone || tapped == seat_) {
        close();
        return kNone;
    }
    open(table, *seats[tapped], tapped);
    return seat_;
}

// Only hides the card, keeping it for the next open(). The log line depends on seat_, so it must
// be written before seat_ is reset.
void SeatCardOpener::close() {
    if (card_ && seat_ != kNone) stage::log("seat card closed");
    if (card_) card_->setVisible(false);
    seat_ = kNone;
}

void SeatCardOpener::open(stage::Node& table, const PlayerGui& widget, int seat) {
    const bool mixed = Settings::getOpponents() == OPPONENTS_MIXED;
    SeatCardValues values;
    values.name = widget.info.name;
    values.style = PlayingStyles::forProfile(widget.info.style, mixed).name;
    values.figures = OpponentStatsStore::of(widget.info.id);
    // A card that has lost its parent, or hangs under another table, is replaced and not reused.
    // The reference in card_ keeps the old one valid for this check.
    if (!card_ || card_->getParent() != &table) {
        if (card_) card_->removeFromParent();
        card_ = SeatCard::create(values);
        if (!card_) {
            seat_ = kNone;
            return;
        }
        table.addChild(card_.get(), PLACE.z);
    } else {
        card_->show(values);
    }
    const stage::Vec2 from = widget.getPosition();
    stage::Vec2 at = from + (PLACE.towards - from) * PLACE.share;
    const stage::Size size = card_->getContentSize();
    const float halfW = size.width * 0.5f + PLACE.margin, halfH = size.height * 0.5f + PLACE.margin;
    // The clamp needs its lower bound not to exceed the upper one, so with a margin of 6 the card
    // may be at most 1012 wide and 588 high. The half sizes treat the position as the card's
    // centre.
    at.x = std::clamp(at.x, PLACE.screen.minX() + halfW, PLACE.screen.maxX() - halfW);
    at.y = std::clamp(at.y, PLACE.screen.minY() + halfH, PLACE.screen.maxY() - halfH);
    card_->setPosition(at);
    card_->setVisible(true);
    seat_ = seat;
    // The window script waits for this line.
    stage::log("seat card: %s, %llu hands", values.name.c_str(), static_cast<unsigned long long>(values.figures.hands));
}

}  // namespace poker
