/*
 * Turns a player's level and score into two labels and a fill bar of matching width. refresh
 * computes the fraction with progressOf and passes it to setScale, which either sets the width at
 * once or records a start, a difference and a clock for update to work through frame by frame.
 * targetWidth_ remembers the last width asked for, so repeated numbers end early. Updates are
 * scheduled only while the panel is on stage.
 */
#include "widgets/LevelPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "assets/AssetNames.h"
#include "stage/base/Ref.h"
#include "stage/render/TextureCache.h"
#include "stage/ui/Particles.h"

namespace poker {

namespace {

struct PanelLook {
    const char* frame = assets::MENU.progress;
    const char* fill = assets::MENU.progressFill;
    const char* font = assets::FONTS.arial16white.file;
    const char* star = assets::MENU.star;
    const char* levelFormat = "Level %d";
    const char* scoreFormat = "%d/%d";
    float fillX = 5.0f;
    float levelLabelX = 10.0f;
    float scoreLabelRight = 220.0f;
    float labelGap = 8.0f;  // kept between the two labels
};
constexpr PanelLook LOOK;

struct StarBurst {
    int particles = 20;
    float seconds = 0.2f;
    stage::Color4F colour{1, 1, 1, 1};
    stage::Color4F variance{0, 0, 0, 1};
};
constexpr StarBurst STARS;

// Score points per level step: level n begins at 15 x (1 + 2 + ... + (n - 1)).
constexpr std::int64_t kScorePerLevelStep = 15;
// Beyond this level the start of the level lies above any int score, so a larger level
// changes no comparison; bounding it keeps the arithmetic inside 64 bits.
constexpr std::int64_t kHighestCountedLevel = 100000;

// Levels 1, 2, 3 and 4 begin at 0, 15, 45 and 90. Of two neighbouring numbers one is even, so
// halving the product loses nothing; levels below 1 count as 1.
std::int64_t levelStartScore(int level) {
    const std::int64_t n = std::clamp<std::int64_t>(level, 1, kHighestCountedLevel);
    return kScorePerLevelStep * (n - 1) * n / 2;
}

}  // namespace

LevelPanel* LevelPanel::create(const PlayerInfo& info) {
    stage::Ref<LevelPanel> panel = stage::adopt(new LevelPanel());
    if (!panel->initWithPlayer(info)) return nullptr;
    return panel.autorelease();
}

bool LevelPanel::initWithPlayer(const PlayerInfo& info) {
    if (!initWithFile(LOOK.frame)) return false;
    const float middle = getContentSize().height * 0.5f;
    fill_ = stage::NineSlice::create(LOOK.fill);
    if (!fill_) return false;
    fill_->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
    fill_->setPosition(LOOK.fillX, middle);
    addChild(fill_);
    levelLabel_ = stage::BitmapLabel::create("", LOOK.font);
    scoreLabel_ = stage::BitmapLabel::create("", LOOK.font);
    if (!levelLabel_ || !scoreLabel_) return false;
    levelLabel_->setAnchorPoint(stage::Vec2(0.0f, 0.5f));
    levelLabel_->setPosition(LOOK.levelLabelX, middle);
    addChild(levelLabel_);
    scoreLabel_->setAnchorPoint(stage::Vec2(1.0f, 0.5f));
    scoreLabel_->setPosition(LOOK.scoreLabelRight, middle);
    addChild(scoreLabel_);
    // The labels and the fill must exist by now, because refresh writes to both labels without
    // checking them.
    refresh(info);
    return true;
}

// Level 3 begins at 45, so a score of 60 with the next level at 90 gives 15 / 45, a third of the
// bar. A score of 48 gives 3 / 45, below a tenth, and returns 0. The two early returns leave only
// spans greater than a positive `done`, so the division cannot be by zero.
float LevelPanel::progressOf(const PlayerInfo& info) {
    const std::int64_t base = levelStartScore(info.level);
    const std::int64_t done = static_cast<std::int64_t>(info.score) - base;
    const std::int64_t span = static_cast<std::int64_t>(info.scoreNextLevel) - base;
    if (done <= 0) return 0.0f;
    if (span <= done) return 1.0f;  // also a next level at or below the level's start
    const double fraction = static_cast<double>(done) / static_cast<double>(span);
    if (fraction < kShownFraction) return 0.0f;
    return static_cast<float>(fraction);
}

void LevelPanel::refresh(const PlayerInfo& info) {
    setScale(progressOf(info));
    char text[48];
    std::snprintf(text, sizeof text, LOOK.levelFormat, info.level);
    levelLabel_->setString(text);
    std::snprintf(text, sizeof text, LOOK.scoreFormat, info.score, info.scoreNextLevel);
    scoreLabel_->setString(text);
    // Numbers too long for the bar shrink both labels alike, so that neither covers the other.
    const float room = LOOK.scoreLabelRight - LOOK.levelLabelX - LOOK.labelGap;
    const float width = levelLabel_->getContentSize().width + scoreLabel_->getContentSize().width;
    // The room is 220 - 10 - 8 = 202, so labels 250 wide together are both scaled by 0.808.
    const float scale = width > room ? room / width : 1.0f;
    levelLabel_->setScale(scale);
    scoreLabel_->setScale(scale);
}

void LevelPanel::setScale(float fraction) {
    // This overrides a method of the node, so a call that comes before the fill is made is
    // ignored.
    if (!fill_) return;
    if (!(fraction > 0.0f)) fraction = 0.0f;  // not a number too
    fraction = std::min(fraction, 1.0f);
    // Visibility is set before the early return below, because a hidden bar and a very short one
    // share the same minimum width: the bar can appear or vanish without a change of width.
    fill_->setVisible(fraction > 0.0f);
    // Half a level gives 110.5; a fraction of 0.02 would give 4.42 and is raised to 6. The initial
    // target of -1 matches no such width, so the first call takes effect.
    const float width = std::max(fraction * kFullFillWidth, kMinFillWidth);
    if (width == targetWidth_) return;
    targetWidth_ = width;
    if (!animated) {
        // Ends an animation begun while `animated` was still set.
        animating_ = false;
        setFillWidth(width);
        return;
    }
    elapsed_ = 0.0f;
    // Starting from the width shown now, not from the old target, lets a change during an
    // animation continue without a jump. The difference is negative when the bar shrinks.
    startWidth_ = fill_->getContentSize().width;
    animating_ = true;
    widthDelta_ = width - startWidth_;
    burstStars();
}

void LevelPanel::setFillWidth(float width) {
    fill_->setContentSize(stage::Size(width, fill_->getOriginalSize().height));
}

void LevelPanel::burstStars() {
    stage::Texture* star = stage::TextureCache::shared().addImage(LOOK.star);
    stage::Particles* burst = stage::Particles::createExplosion(STARS.particles, star);
    if (!burst) return;
    const stage::Size fill = fill_->getContentSize();
    // The burst is a child of the fill, so this is the bar's right end in the fill's own
    // coordinates, at the width it has before the animation moves it.
    burst->setPosition(fill.width, fill.height * 0.5f);
    burst->setStartColor(STARS.colour, STARS.variance);
    burst->setEndColor(STARS.colour, STARS.variance);
    burst->setDuration(STARS.seconds);
    burst->setAutoRemoveOnFinish(true);
    fill_->addChild(burst);
    burst->resetSystem();
}

void LevelPanel::update(float dt) {
    if (!animated || !animating_) return;
    elapsed_ += dt;
    float t = elapsed_ / kAnimationSeconds;
    // Bounding t makes a late last frame land on the target instead of beyond it. From 50 towards
    // 150, a quarter of a second gives 75.
    if (t > 1.0f) {
        animating_ = false;
        t = 1.0f;
    }
    setFillWidth(startWidth_ + t * widthDelta_);
}

void LevelPanel::onEnter() {
    stage::Sprite::onEnter();
    scheduleUpdate();
}

void LevelPanel::onExit() {
    // Off stage the clock stands still, and an unfinished animation resumes from elapsed_ when the
    // panel returns.
    unscheduleUpdate();
    stage::Sprite::onExit();
}

}  // namespace poker
