/*
 * Moves the button between two states, counting and ready. init restores the stored remainder and
 * enters one of them, tick leads from counting to ready, and onClick leads back. anchor must run
 * before startCounting, because each tick measures the clock against the anchor. onExit stores the
 * remainder from which the next init resumes.
 */
#include "scenes/BonusTimer.h"

#include <algorithm>

#include "profile/Settings.h"
#include "scenes/BonusCountdown.h"
#include "scenes/WallClock.h"
#include "stage/actions/Actions.h"
#include "stage/scene/NineSlice.h"

namespace poker {
namespace {

long long now() { return WallClock::now(); }

}  // namespace

BonusTimer* BonusTimer::create() {
    stage::Ref<BonusTimer> timer = stage::adopt(new BonusTimer());
    if (!timer->init()) return nullptr;
    return timer.autorelease();
}

bool BonusTimer::init() {
    stage::NineSlice* background = stage::NineSlice::create(kImage);
    if (!background || !initWithTitleAndBackground(nullptr, background)) return false;
    setZoomOnTouchDown(false);
    setPreferredSize(background->getOriginalSize());

    label_ = stage::BitmapLabel::create(BonusCountdown::caption(0), kFont);
    if (!label_) return false;
    label_->setAlignment(stage::TextAlign::Left);
    label_->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
    label_->setPosition(kLabelX, kLabelY);
    addChild(label_);

    addHandler(stage::ControlEvent::TouchUpInside,
               [this](stage::Node* sender, stage::ControlEvent event) { onClick(sender, event); });

    // The stamp is read as an integer; the arithmetic clamps a stamp in the future.
    anchor(BonusCountdown::restore(Settings::getBonusTime(), Settings::getBonusTimeStamp(), now()));
    if (remaining_ != 0) {
        startCounting();
    } else {
        showText();
    }
    return true;
}

void BonusTimer::anchor(int remaining) {
    remaining_ = remaining;
    anchorRemaining_ = remaining;
    anchorStamp_ = now();
}

void BonusTimer::startCounting() {
    label_->setPosition(kLabelX, kLabelY);
    // A placeholder: the sequence below ticks before it waits, so the first tick replaces it and
    // already takes a second off, 3600 becoming 3599.
    label_->setString(BonusCountdown::caption(0));
    setEnabled(false);
    // Two running countdowns would each take seconds off.
    if (tickAction_) stopAction(tickAction_.get());
    tickAction_ = runAction(stage::RepeatForever::create(stage::Sequence::create(
        {stage::CallFunc::create([this] { tick(); }), stage::DelayTime::create(kTickSeconds)})));
    setEffect(nullptr);
}

void BonusTimer::tick() {
    // The clock says how much is left since the anchor; a tick takes at least one second.
    const int byClock = BonusCountdown::restore(anchorRemaining_, anchorStamp_, now());
    // Anchored at 130 a minute ago with 100 now showing, the clock says 70 and 70 wins. If the
    // clock was set back, it says 130 and the tick's 99 wins.
    remaining_ = std::max(0, std::min(remaining_ - 1, byClock));
    label_->setString(BonusCountdown::caption(remaining_));
    if (remaining_ > 0) return;
    if (tickAction_) stopAction(tickAction_.get());
    tickAction_ = nullptr;
    showText();
}

void BonusTimer::showText() {
    label_->setPosition(kLabelX, kLabelY);
    label_->setString(BonusCountdown::kReadyCaption);
    setEnabled(true);
    // Stops an earlier wave, so repeated calls do not stack them.
    if (waveAction_) stopAction(waveAction_.get());
    waveAction_ = runAction(stage::RepeatForever::create(stage::Waves3D::create(
        kWaveSeconds, stage::GridSize{kWaveGridX, kWaveGridY}, kWaves, kWaveAmplitude)));
}

void BonusTimer::onClick(stage::Node*, stage::ControlEvent) {
    if (waveAction_) stopAction(waveAction_.get());
    waveAction_ = nullptr;
    // Stored at once, so the new hour is on record even if onExit never runs.
    Settings::setBonusTime(BonusCountdown::kPeriodSeconds);
    Settings::setBonusTimeStamp();
    anchor(BonusCountdown::kPeriodSeconds);
    startCounting();
}

void BonusTimer::onExit() {
    // A waiting bonus is stored as 0, which restores to 0 and so is ready again next time.
    Settings::setBonusTime(remaining_);
    Settings::setBonusTimeStamp();
    ControlButton::onExit();
}

}  // namespace poker
