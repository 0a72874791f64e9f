#pragma once
// The game's main menu: the player's level and chips, Play, six icon buttons (feedback,
// help, leaderboards, more games, settings, statistics) and the hourly chip bonus. It
// prepares the table while it shows, so Play only has to put it on screen, and prepares
// a new one whenever the settings dialog has closed, so changed settings reach the next
// table.
//
// Ownership: the menu holds the prepared table until Play, which hands it to the new
// scene and forgets it, so nothing releases it twice; a table thrown away unplayed (a
// rebuild, or the menu going without Play) gives its opponents back to the roster first.
// Buttons, labels and sprites are children, held by the scene graph.
//
// Where it departs from what a reader may assume:
//   - The back key flushes the store and ends the engine; it does not ask the host.
//   - The nick-name prompt on arrival counts as asked only once it has opened.
//   - The ads key comes from the settings (Settings::getAdsKey).
//   - Leaderboards: where the host has no leaderboard screen (the desktop), the trophy
//     opens the local board (poker::DialogLeaderboard) without asking for a nick name.
//
// Main thread only.

#include <optional>

#include "common/BaseMenuScene.h"
#include "common/DialogListener.h"
#include "profile/PlayerInfo.h"
#include "scenes/ChipCountUp.h"
#include "scenes/GameScene.h"
#include "scenes/MenuDialogs.h"
#include "stage/base/Ref.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace poker {
class BonusTimer;
class LevelPanel;
}  // namespace poker

namespace stage {
class Scene;
}

class MenuScene : public zq::BaseMenuScene, public zq::DialogListener {
public:
    // Null when the menu cannot be built.
    static MenuScene* create();
    // A new scene holding a new menu; null when the menu cannot be built.
    static stage::Scene* scene();
    bool init() override;

    stage::ControlButton* createButton(float x, float y, const char* image, const char* pressedImage,
                                       const char* title);
    stage::ControlButton* createButton(const char* image, const char* darkImage, float x, float y);

    void onButtonClick(stage::Node* sender, stage::ControlEvent event);
    void onBonusClick(stage::Node* sender, stage::ControlEvent event);
    void onDismiss(zq::ZQBaseDialog* dialog, int code) override;

    // The layer's own touches and every button's.
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // --- For tests and tools ------------------------------------------------------------
    GameScene* getPreparedTable() const { return table_.get(); }
    stage::ControlButton* getPlayButton() const { return playButton_; }
    stage::ControlButton* getFeedbackButton() const { return feedbackButton_; }
    stage::ControlButton* getSettingsButton() const { return settingsButton_; }
    stage::ControlButton* getHelpButton() const { return helpButton_; }
    stage::ControlButton* getLeaderboardsButton() const { return leaderboardsButton_; }
    stage::ControlButton* getStatisticsButton() const { return statisticsButton_; }
    stage::ControlButton* getMoreGamesButton() const { return moreGamesButton_; }
    poker::BonusTimer* getBonusTimer() const { return bonusTimer_; }
    stage::BitmapLabel* getChipsLabel() const { return chipsLabel_; }
    poker::LevelPanel* getLevelPanel() const { return levelPanel_; }
    stage::Sprite* getChip(int i) const { return chips_[i]; }
    // The "+N" of the bonus just collected while it floats, else null.
    stage::BitmapLabel* getGainLabel() const { return gainLabel_; }

protected:
    MenuScene() = default;
    ~MenuScene() override;

private:
    bool layOut(const poker::PlayerInfo& profile);
    void offerAdsKey();
    // True for a click at least a second after the last accepted one, which it becomes.
    bool acceptClick();
    void play();
    void open(poker::MenuDialog kind, zq::DialogListener* listener);
    void showLeaderboardOrAskNick();
    void rebuildTable();
    void refreshProfile();
    // Returns the seconds of one chip's flight.
    float flyChips();
    // The chips label counts from `from` to `to` with the flight; the gain floats up.
    void countUp(std::uint64_t from, std::uint64_t to, float flight);

    stage::Ref<GameScene> table_;
    stage::ControlButton* playButton_ = nullptr;  // children from here on
    stage::ControlButton* feedbackButton_ = nullptr;
    stage::ControlButton* settingsButton_ = nullptr;
    stage::ControlButton* helpButton_ = nullptr;
    stage::ControlButton* leaderboardsButton_ = nullptr;
    stage::ControlButton* statisticsButton_ = nullptr;
    stage::ControlButton* moreGamesButton_ = nullptr;
    poker::BonusTimer* bonusTimer_ = nullptr;
    stage::BitmapLabel* chipsLabel_ = nullptr;
    stage::Sprite* chips_[3] = {nullptr, nullptr, nullptr};
    poker::LevelPanel* levelPanel_ = nullptr;
    long long lastClick_ = 0;
    std::optional<poker::ChipCountUp> countUp_;  // while the bonus flies in
    float countUpClock_ = 0;
    stage::BitmapLabel* gainLabel_ = nullptr;     // a child while it floats
};
