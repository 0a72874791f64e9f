/*
 * Puts cards and bet labels on the table and animates them through a hand. Hole cards are kept by
 * seat, board cards in the order laid, and the current round's bets as one label per seat. The
 * table node holds the sprites as children while the lists here borrow pointers, so sprites are
 * removed from the node and dropped from the lists together. Bet labels are the exception: they
 * leave the list as soon as they are replaced or collected and finish their flight on their own,
 * and clear() sweeps up those still on the table.
 */
#include "scenes/TableCards.h"

#include <algorithm>

#include "scenes/GameSceneLayout.h"
#include "stage/actions/Actions.h"
#include "stage/scene/Node.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"

namespace layout = table_layout;

namespace poker {

TableCards::TableCards(stage::Node& table, std::function<bool()> instant) : table_(table), instant_(std::move(instant)) {}

void TableCards::clear() {
    for (BidUi* label : roundBids_) label->removeFromParent();
    roundBids_.clear();
    for (Card* card : boardCards_) card->removeFromParent();
    boardCards_.clear();
    for (auto& cards : holeCards_) {
        for (Card* card : cards) card->removeFromParent();
        cards.clear();
    }
    // Labels still flying (a raise's old label, winnings) go with the hand they belong to.
    std::vector<stage::Node*> strays;
    // The strays are gathered first and removed afterwards, because removing a child while walking
    // the table's child list would change the list under the loop.
    for (stage::Node* child : table_.getChildren()) {
        if (dynamic_cast<BidUi*>(child)) strays.push_back(child);
    }
    for (stage::Node* label : strays) label->removeFromParent();
}

// The seat must be a valid index, as it is used unchecked. Returns false, with nothing added, when
// the card cannot be made.
bool TableCards::deal(int seat, int card, bool faceUp, stage::Vec2 from, float delay, std::function<void()> onShow) {
    Card* sprite = Card::create(card);
    if (!sprite) return false;
    sprite->setPosition(from);
    const layout::SeatPoints& points = layout::SEAT_POSITIONS[seat];
    // The number of cards already held picks the landing point: none gives the first place,
    // otherwise the second. The sprite joins the list below at once, not on landing, so a second
    // deal() made while the first card is still flying gets the right place.
    const stage::Vec2 target = holeCards_[seat].empty() ? points.firstCard : points.secondCard;
    sprite->setOpacity(0);
    table_.addChild(sprite);
    if (faceUp) sprite->rotateNoAnim();
    // The card sits invisible at its start until the delay is over; then onShow runs, the card
    // appears and the flight begins.
    sprite->runAction(stage::Sequence::create({stage::DelayTime::create(seen(delay)), stage::CallFunc::create(onShow),
                                               stage::CallFunc::create([sprite] { sprite->setOpacity(255); }),
                                               stage::MoveTo::create(seen(layout::DEAL_FLIGHT), target)}));
    holeCards_[seat].push_back(sprite);
    return true;
}

void TableCards::fanHumanCards() {
    std::vector<Card*>& cards = holeCards_[0];
    // Fans only a complete pair. The moves and turns are relative, so a second call on the same
    // cards would spread them further.
    if (cards.size() != 2) return;
    const float turns[2] = {layout::FAN_FIRST_TURN, layout::FAN_SECOND_TURN};
    for (int i = 0; i < 2; ++i) {
        const stage::Vec2 shift = i == 0 ? stage::Vec2(-layout::FAN_SHIFT.x, 0) : layout::FAN_SHIFT;
        cards[static_cast<size_t>(i)]->runAction(stage::Spawn::create(
            {stage::MoveBy::create(layout::FAN_SECONDS, shift), stage::RotateBy::create(layout::FAN_SECONDS, turns[i])}));
    }
}

// Emptying the list also makes the seat's next card land at the first place again.
void TableCards::fold(int seat) {
    for (Card* card : holeCards_[seat]) card->removeFromParent();
    holeCards_[seat].clear();
}

void TableCards::showBid(int seat, std::uint64_t amount) {
    if (amount == 0) return;
    BidUi* label = BidUi::create(seat, amount);
    if (!label) return;
    const layout::SeatPoints& points = layout::SEAT_POSITIONS[seat];
    label->setPosition(points.widget);
    auto earlier = std::find_if(roundBids_.begin(), roundBids_.end(), [seat](BidUi* b) { return b->getSeat() == seat; });
    std::vector<stage::FiniteTimeAction*> steps{stage::MoveTo::create(seen(layout::BET_FLIGHT), points.bet)};
    if (earlier != roundBids_.end()) {
        BidUi* old = *earlier;
        // The old label leaves the list now, keeping one entry per seat, but stays on the table
        // until the new one lands. Its pointer is copied first because erasing invalidates the
        // iterator.
        roundBids_.erase(earlier);
        // The raise flies as the chips added, then shows the new total where the old one lay.
        label->showNewValue(amount > old->getAmount() ? amount - old->getAmount() : amount);
        steps.push_back(stage::CallFunc::create([label] { label->showOriginalValue(); }));
        steps.push_back(stage::CallFunc::create([old] { old->removeFromParent(); }));
    }
    roundBids_.push_back(label);
    table_.addChild(label);
    label->runAction(stage::Sequence::create(steps));
}

std::vector<stage::Rect> TableCards::betBoxes() const {
    std::vector<stage::Rect> boxes;
    for (const BidUi* label : roundBids_) {
        const stage::Size size = label->getContentSize();
        // Uses the resting place, not the label's present position, so a bet still in flight is
        // counted where it will land. At (200, 150), a label of 80 by 20 with a centred anchor
        // gives a box from (160, 140).
        const stage::Vec2 at = layout::SEAT_POSITIONS[label->getSeat()].bet;
        const stage::Vec2 anchor = label->getAnchorPoint();
        boxes.emplace_back(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
    }
    return boxes;
}

bool TableCards::collectBids() {
    const bool any = !roundBids_.empty();
    for (BidUi* label : roundBids_) {
        table_.reorderChild(label, static_cast<int>(table_.getChildrenCount()));
        label->runAction(stage::Sequence::create({stage::DelayTime::create(seen(layout::POT_WAIT)),
                                                  stage::MoveTo::create(seen(layout::POT_FLIGHT), layout::POT_POSITION),
                                                  stage::RemoveSelf::create()}));
    }
    // Cleared while the labels still fly, so a bet in the next round starts afresh and is not
    // taken for a raise. The result tells whether there was anything to collect.
    roundBids_.clear();
    return any;
}

Card* TableCards::addBoardCard(int card, float x) {
    Card* sprite = Card::create(card);
    if (!sprite) return nullptr;
    sprite->setPosition(x, layout::BOARD_Y);
    table_.addChild(sprite);
    sprite->rotate();
    boardCards_.push_back(sprite);
    return sprite;
}

void TableCards::addBoard(GameState street, const std::vector<int>& cards) {
    if (street == FLOP) {
        double x = layout::FLOP_X;
        for (int card : cards) {
            Card* sprite = addBoardCard(card, static_cast<float>(x));
            const double width = sprite ? sprite->getContentSize().width : 0.0;
            // With a gap of 10, a width of 100 and a scale of 0.5, each card starts 60 after the
            // last. A card that could not be made adds only the gap.
            x += layout::FLOP_GAP + width * layout::CARD_SCALE;
        }
    } else if (!cards.empty()) {
        // Only the first card is used, and any street other than FLOP or TURN goes to the river's
        // place.
        addBoardCard(cards[0], street == TURN ? layout::TURN_X : layout::RIVER_X);
    }
}

void TableCards::reveal(int seat, stage::Vec2 at) {
    const stage::Vec2 offset = layout::SHOWDOWN_CARD_OFFSET;
    // The pair is spread evenly about the point: at (500, 300) with an offset of (30, 10), the
    // cards go to (470, 310) and (530, 310).
    const stage::Vec2 targets[2] = {{at.x - offset.x, at.y + offset.y}, {at.x + offset.x, at.y + offset.y}};
    for (std::size_t i = 0; i < holeCards_[seat].size(); ++i) {
        Card* card = holeCards_[seat][i];
        // Cards already face up are not turned, as that would hide them again. Cards beyond the
        // second are turned but not moved.
        if (card->isFaceDown()) card->rotate();
        if (i < 2) {
            card->runAction(stage::Spawn::create({stage::MoveTo::create(layout::SHOWDOWN_CARD_MOVE, targets[i]),
                                                  stage::ScaleTo::create(layout::SHOWDOWN_CARD_MOVE, layout::SHOWDOWN_CARD_SCALE)}));
        }
    }
}

void TableCards::markWinners(const std::vector<int>& seats, const std::vector<int>& winning) {
    // All marks are reset first, since the losers' cards are not touched below and would otherwise
    // keep a mark from an earlier call, for instance for another pot.
    for (auto& cards : holeCards_) {
        for (Card* card : cards) card->setState(CARD_NORMAL);
    }
    for (Card* card : boardCards_) card->setState(CARD_NORMAL);
    auto mark = [&winning](Card* card) {
        // Cards are matched by value. One outside the winning set is darkened, so an empty set
        // darkens the whole board and the winners' cards.
        const bool part = std::find(winning.begin(), winning.end(), card->getCard()) != winning.end();
        card->setState(part ? CARD_HIGHLIGHTED : CARD_DARK);
    };
    for (int seat : seats) {
        if (seat < 0 || seat >= kSeats) continue;
        for (Card* card : holeCards_[seat]) {
            // Raises a winner's cards above lower neighbours; seat 0 keeps its order.
            if (seat != 0) table_.reorderChild(card, layout::Z_FLYING);
            mark(card);
        }
    }
    for (Card* card : boardCards_) mark(card);
}

}  // namespace poker
