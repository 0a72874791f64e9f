/*
 * Keeps one text label in step with the human's hand by polling once a frame. The tracker's change
 * count drives it: when update() meets a count it has not acted on, it takes the new name, drops
 * the old chance, and starts or cancels the worker. That same count goes along as the estimate's
 * ticket, which ties a finished figure to the state it was asked for. layOut() has to succeed
 * first; without a label update() does nothing.
 */
#include "scenes/HandNameLine.h"

#include <cmath>
#include <string>

#include "profile/Settings.h"
#include "scenes/GameSceneLayout.h"
#include "stage/scene/Node.h"
#include "stage/text/BitmapLabel.h"

namespace layout = table_layout;

namespace poker {
namespace {

// A whole percentage; a chance that is neither certain nor nil never reads as 100% or 0%.
std::string percent(double chance) {
    long shown = std::lround(chance * 100.0);
    // 0.997 rounds to 100 and is shown as 99%; 0.003 rounds to 0 and is shown as 1%. Exactly 1.0
    // and 0.0 fail the first half of their tests and stay as they are.
    if (chance < 1.0 && shown >= 100) shown = 99;
    if (chance > 0.0 && shown <= 0) shown = 1;
    return std::to_string(shown) + "%";
}

}  // namespace

HandNameLine::HandNameLine(stage::Node& table, std::function<bool()> cardsShown)
    : table_(table), cardsShown_(std::move(cardsShown)) {}

bool HandNameLine::layOut() {
    label_ = stage::BitmapLabel::create("", layout::HAND_LINE_FONT, 0.0f, stage::TextAlign::Center);
    if (!label_) return false;
    label_->setAnchorPoint(layout::HAND_LINE_ANCHOR);
    label_->setPosition(layout::HAND_LINE_AT);
    label_->setScale(layout::HAND_LINE_SCALE);
    label_->setVisible(false);
    table_.addChild(label_);
    readSettings();
    return true;
}

void HandNameLine::readSettings() {
    nameOn_ = Settings::isHandName();
    const bool chanceWas = chanceOn_;
    chanceOn_ = Settings::isWinChance();
    if (chanceOn_ && !chanceWas) seenChanges_.reset();  // the hand in play gets its figure now
    if (!chanceOn_) {
        worker_.cancel();
        chance_.reset();
    }
}

void HandNameLine::update() {
    if (!label_) return;
    const unsigned changes = tracker_.changes();
    // An empty seenChanges_ differs from any count, so the first frame, and the first one after
    // the chance is switched on, come in here even if the hand has not changed.
    if (seenChanges_ != changes) {
        seenChanges_ = changes;
        name_ = tracker_.name();
        chance_.reset();
        if (chanceOn_ && tracker_.holding()) {
            WinChanceQuery query;
            query.hole[0] = tracker_.held().hole[0];
            query.hole[1] = tracker_.held().hole[1];
            query.board = tracker_.held().board;
            query.opponents = tracker_.held().opponents;
            query.deals = kWinChanceDeals;
            // Taken last, because the seed is computed from the query and needs its other fields
            // filled in.
            query.seed = seedOf(query);
            worker_.start(query, changes);
        } else {
            worker_.cancel();
        }
    }
    // A result whose ticket is not the current count belongs to an earlier state of the hand and
    // is dropped.
    if (const std::optional<WinChanceWorker::Result> result = worker_.poll(); result && result->ticket == changes) {
        chance_ = result->chance;
    }
    const std::string text = compose();
    if (label_->getString() != text) {
        label_->setString(text);
        fit(*label_);
    }
    label_->setVisible(!text.empty());
}

void HandNameLine::fit(stage::BitmapLabel& label) {
    const float width = label.getContentSize().width * layout::HAND_LINE_SCALE;
    // A line twice as wide as its room gets half the layout's scale. The width is worked out from
    // the layout's scale, not the label's present one, so repeated calls do not shrink it further.
    label.setScale(width > layout::HAND_LINE_MAX_WIDTH ? layout::HAND_LINE_SCALE * layout::HAND_LINE_MAX_WIDTH / width
                                                       : layout::HAND_LINE_SCALE);
}

std::string HandNameLine::compose() const {
    if (!tracker_.holding() || !cardsShown_()) return {};
    std::string text = nameOn_ ? name_ : std::string();
    if (chanceOn_ && chance_) text += (text.empty() ? "" : layout::HAND_LINE_GAP) + percent(*chance_);
    return text;
}

std::string HandNameLine::shownText() const { return label_ && label_->isVisible() ? label_->getString() : std::string(); }

}  // namespace poker
