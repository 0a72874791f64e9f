/*
 * Builds the bet plate and refits its width whenever the shown figure changes; the amount given at
 * creation is kept apart and does not follow showNewValue.
 */
#include "widgets/BidUi.h"

#include <algorithm>

#include "profile/NumberFormat.h"

namespace poker {

BidUi* BidUi::create(int seat, std::uint64_t amount) {
    stage::Ref<BidUi> bid = stage::adopt(new BidUi());
    if (!bid->initWithBid(seat, amount)) return nullptr;
    return bid.autorelease();
}

bool BidUi::initWithBid(int seat, std::uint64_t amount) {
    if (!initWithFile(IMAGE, CAP_INSETS)) return false;
    setAnchorPoint(ANCHOR);
    amount_ = amount;
    seat_ = seat;
    label_ = stage::BitmapLabel::create("", FONT);
    if (!label_) return false;
    label_->setAnchorPoint(ANCHOR);
    label_->setPosition(LABEL_POSITION);
    addChild(label_);
    showNewValue(amount);
    return true;
}

void BidUi::showNewValue(std::uint64_t value) {
    label_->setString(formatBigNumber(value));
    const stage::Size natural = getOriginalSize();
    // The plate is never narrower than its image: a 40-wide label asks for 68, which applies only
    // when the image is narrower than that.
    setPreferredSize(stage::Size(std::max(label_->getContentSize().width + LABEL_MARGIN, natural.width), natural.height));
}

}  // namespace poker
