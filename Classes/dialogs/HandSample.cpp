/*
 * Lays out a row of small face-up cards as children of one node and marks some of them by card
 * index. All cards are created before the first is placed, and cards_ keeps their order for
 * measuring and highlighting.
 */
#include "dialogs/HandSample.h"

#include <algorithm>

#include "dialogs/HelpLayout.h"
#include "widgets/Card.h"

namespace poker {

namespace layout = help_layout;

HandSample* HandSample::create(int c1, int c2, int c3, int c4, int c5) {
    stage::Ref<HandSample> sample = stage::adopt(new HandSample());
    if (!sample->initWithCards({c1, c2, c3, c4, c5})) return nullptr;
    return sample.autorelease();
}

bool HandSample::initWithCards(const std::vector<int>& cards) {
    if (!Node::init() || cards.empty()) return false;
    for (int index : cards) {
        Card* card = Card::create(index);
        // One bad index fails the whole sample; create then returns null.
        if (!card) return false;
        card->rotateNoAnim();
        card->setScale(layout::SAMPLE_CARD_SCALE);
        card->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
        cards_.push_back(card);
    }
    const float height = cards_.front()->getContentSize().height * layout::SAMPLE_CARD_SCALE;
    float x = 0.0f;
    for (Card* card : cards_) {
        card->setPosition(x, height * 0.5f);
        addChild(card);
        x += layout::SAMPLE_CARD_GAP + card->getContentSize().width * layout::SAMPLE_CARD_SCALE;
    }
    // The x a sixth card would take, plus the last card's width once more.
    setContentSize(stage::Size(x + cards_.back()->getContentSize().width * layout::SAMPLE_CARD_SCALE, height));
    return true;
}

// With cards 60 wide after scaling and gaps of 5, the last starts at 260 and this gives 320, while
// the content width is 325 + 60 = 385.
float HandSample::getCardsWidth() const {
    if (cards_.empty()) return 0.0f;
    const Card* last = cards_.back();
    return last->getPositionX() + last->getContentSize().width * layout::SAMPLE_CARD_SCALE;
}

void HandSample::highlightCards(const std::vector<int>& cards) {
    for (Card* card : cards_) {
        // Each call sets every card, so it replaces the previous highlighting.
        const bool inRank = std::find(cards.begin(), cards.end(), card->getCard()) != cards.end();
        card->setState(inRank ? CARD_HIGHLIGHTED : CARD_NORMAL);
    }
}

}  // namespace poker
