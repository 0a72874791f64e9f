/*
 * Shows a chip count on a stretchable plate that is measured again after every text change.
 * Creation and setLabel both end in relayout, which needs label_ to exist.
 */
#include "widgets/CashSprite.h"

#include <algorithm>

namespace poker {

CashSprite* CashSprite::create(const stage::Rect& capInsets, const char* image) {
    stage::Ref<CashSprite> plate = stage::adopt(new CashSprite());
    if (!plate->initWithImage(capInsets, image)) return nullptr;
    return plate.autorelease();
}

bool CashSprite::initWithImage(const stage::Rect& capInsets, const char* image) {
    if (!image || !initWithFile(image, capInsets)) return false;
    setPreferredSize(getOriginalSize());
    label_ = stage::BitmapLabel::create("", FONT);
    if (!label_) return false;
    addChild(label_);
    relayout();
    return true;
}

void CashSprite::setLabel(const char* text) {
    // Null text counts as empty.
    label_->setString(text ? text : "");
    relayout();
}

void CashSprite::relayout() {
    const stage::Size natural = getOriginalSize();
    // A 60-wide text asks for 70: an image 50 wide stretches to that, while one 90 wide keeps 90.
    const float width = std::max(natural.width, label_->getContentSize().width + TEXT_MARGIN);
    setPreferredSize(stage::Size(width, natural.height));
    label_->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
    label_->setPosition(width * 0.5f, natural.height * 0.5f + TEXT_RAISE);
}

}  // namespace poker
