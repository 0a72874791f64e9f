#pragma once
// The player's experience as a panel: "Level %d", the score against the score of the next
// level ("%d/%d") and a bar for the way through the current level. The menu shows one; the
// table's panel (`animated`) moves its bar to a new width over one second and throws a
// small burst of stars from the bar's end as it starts.
//
// What a reader might not assume:
//   - setScale(float) sets the bar's fraction (0 to 1), not the node's scale; scale the
//     panel with setScaleX and setScaleY.
//   - The bar is hidden below a tenth of the level, and is at least kMinFillWidth wide
//     when shown.
//   - A new fraction that gives the width the bar is already showing, or already moving
//     to, changes nothing: no second animation and no stars for the same numbers.
//
// The panel takes the profile as a value and keeps none of it. Main thread only.

#include "profile/PlayerInfo.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"

namespace poker {

class LevelPanel : public stage::Sprite {
public:
    static constexpr float kFullFillWidth = 221.0f;
    static constexpr float kMinFillWidth = 6.0f;
    static constexpr float kAnimationSeconds = 1.0f;
    static constexpr double kShownFraction = 0.1;  // smaller fractions hide the bar

    // Null when the panel's image cannot be loaded.
    static LevelPanel* create(const PlayerInfo& info);
    virtual bool initWithPlayer(const PlayerInfo& info);

    // Shows the profile's level, score and progress through the level.
    void refresh(const PlayerInfo& info);
    // The progress fraction of the level, 0 to 1 (outside values are bounded, not a number
    // counts as 0).
    void setScale(float fraction) override;

    // The fraction of a profile as refresh computes it: 0 below a tenth, at most 1.
    static float progressOf(const PlayerInfo& info);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    stage::NineSlice* getFill() const { return fill_; }
    stage::BitmapLabel* getLevelLabel() const { return levelLabel_; }
    stage::BitmapLabel* getScoreLabel() const { return scoreLabel_; }
    bool isAnimating() const { return animating_; }
    // The width the bar shows at the end of any animation under way.
    float getTargetWidth() const { return targetWidth_; }

    // Bar changes are animated (the table's panel).
    bool animated = false;

protected:
    LevelPanel() = default;

private:
    void setFillWidth(float width);
    void burstStars();

    stage::NineSlice* fill_ = nullptr;  // children, held by the panel as their parent
    stage::BitmapLabel* levelLabel_ = nullptr;
    stage::BitmapLabel* scoreLabel_ = nullptr;
    float elapsed_ = 0.0f;
    bool animating_ = false;
    float widthDelta_ = 0.0f;
    float startWidth_ = 0.0f;
    float targetWidth_ = -1.0f;  // none yet
};

}  // namespace poker
