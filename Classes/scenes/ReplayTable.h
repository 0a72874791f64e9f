#pragma once
// A kept hand replayed on a table of its own: the live table's felt, seat widgets, cards,
// bet labels and pot panel, driven by a HandReplay through the same view calls a live hand
// makes, with buttons to step back, play or pause, step on, show every card, change the
// speed of play, and leave. Keys: Left and Right step, Space plays and pauses, S changes the
// speed, the back key (Escape) leaves.
//
// It is a modal layer over whatever opened it (the hands dialog, over the menu or over a
// paused live table): it covers the screen, takes every touch and key while it is up, and
// leaving it returns to that dialog with nothing under it touched. It reads no game and no
// store; it shows the record it was given.
//
// Ownership: the scene graph owns the layer and every widget on it; the parts (seats,
// cards), owned here, only point at them. The replay is a value it owns.
//
// Where it departs from what a reader might assume: every step, on or back, shows the table
// again from the seats to the step before at once, and only the step reached animates, so
// a quick press never leaves cards or chips in flight.
//
// Main thread only.

#include <cstddef>
#include <memory>

#include "common/ZQBaseDialog.h"
#include "profile/GameSpeed.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/SeatWidgets.h"
#include "scenes/TableCards.h"
#include "stage/input/KeyDispatcher.h"
#include "stage/ui/ControlButton.h"
#include "table/HandReplay.h"

namespace stage {
class BitmapLabel;
class Sprite;
}  // namespace stage

namespace poker {

class PotGui;

class ReplayTable : public zq::ZQBaseDialog, public ReplayView, public stage::KeyHandler {
public:
    // Null when the table cannot be built.
    static ReplayTable* create(stage::Layer* parent, HandRecord record);
    // Creates the replay over `parent` and shows it at its first step; false when it could
    // not be built.
    static bool open(stage::Layer* parent, HandRecord record);

    // --- What the player does -------------------------------------------------------
    bool stepForward();
    bool stepBack();
    void setPlaying(bool playing);
    void setShowAll(bool showAll);
    // Slow, normal, fast, slow again.
    void nextSpeed();
    void leave();

    std::size_t currentStep() const { return step_; }
    std::size_t stepCount() const { return replay_.stepCount(); }
    bool isPlaying() const { return playing_; }
    bool showsAll() const { return showAll_; }
    GameSpeed speed() const { return speed_; }
    // Seconds a step stays while playing at the current speed.
    float secondsPerStep() const;
    const HandReplay& replay() const { return replay_; }

    // --- poker::ReplayView ------------------------------------------------------------
    void seatTaken(const SeatShown& seat) override;
    void handStarting() override;
    void stackShown(int seat, std::uint64_t stack) override;
    void dealerShown(int seat) override;
    void smallBlindShown(int seat) override;
    void bigBlindShown(int seat) override;
    void currentSeatShown(int seat) override;
    void cardDealt(int seat, int card, bool faceUp, bool last) override;
    void bidShown(int seat, Action action, std::uint64_t roundTotal) override;
    void potsCollected(const std::vector<std::uint64_t>& pots) override;
    void streetShown(GameState street) override;
    void boardCardsShown(GameState street, const std::vector<int>& cards) override;
    void handRankShown(int seat, int handType) override;
    void winnersAnnounced(const std::vector<WinnerShown>& winners) override;
    void foldWinAnnounced(int seat, std::uint64_t amount, std::uint64_t stackAfter) override;
    void holeCardsTurned(int seat, bool faceUp) override;

    // --- The layer ------------------------------------------------------------------------
    bool onKeyPressed(stage::Key key) override;
    // The back key (Escape) leaves as the leave button does.
    void keyBackClicked() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // --- For tests and tools ----------------------------------------------------------------
    PlayerGui* getSeat(int seat) const { return seats_->at(seat); }
    const std::vector<Card*>& getHoleCards(int seat) const { return cards_->holeCards(seat); }
    const std::vector<Card*>& getBoardCards() const { return cards_->boardCards(); }
    const std::vector<BidUi*>& getRoundBids() const { return cards_->roundBids(); }
    PotGui* getPotGui() const { return potGui_; }
    stage::BitmapLabel* getStepLine() const { return stepLine_; }
    stage::BitmapLabel* getBoardMessage() const { return boardMessage_; }
    stage::ControlButton* getBackStepButton() const { return backStep_; }
    stage::ControlButton* getPlayButton() const { return play_; }
    stage::ControlButton* getForwardStepButton() const { return forwardStep_; }
    stage::ControlButton* getShowAllButton() const { return showAllButton_; }
    stage::ControlButton* getLeaveButton() const { return leave_; }
    stage::ControlButton* getSpeedButton() const { return speedButton_; }

protected:
    explicit ReplayTable(HandRecord record);
    ~ReplayTable() override;

private:
    // The fan of the human's cards waiting for the deal to land.
    static constexpr int kFanActionTag = 0x46414E;

    bool build();
    stage::ControlButton* addStepButton(const table_layout::ActionButtonLook& look);
    void onButton(stage::Node* sender);
    // The table as it stands after step k: shown at once up to k - 1, step k as it happened.
    void showAt(std::size_t k);
    void clearTable();
    void landDealtCards();
    void showStepLine();
    void showMessage(const std::string& text, float scale);
    float seen(float seconds) const { return instant_ ? 0.0f : seconds; }
    void sound(void (*play)());

    HandReplay replay_;
    std::size_t step_ = 0;
    bool showAll_ = false;
    bool playing_ = false;
    float untilNextStep_ = 0;
    bool instant_ = false;  // the steps before the one reached are shown without animation
    float dealClock_ = 0;
    stage::Sprite* felt_ = nullptr;  // the box; everything below is its child
    std::unique_ptr<SeatWidgets> seats_;  // made with the felt they draw on
    std::unique_ptr<TableCards> cards_;
    PotGui* potGui_ = nullptr;
    stage::BitmapLabel* stepLine_ = nullptr;
    stage::BitmapLabel* boardMessage_ = nullptr;
    stage::ControlButton* backStep_ = nullptr;
    stage::ControlButton* play_ = nullptr;
    stage::ControlButton* forwardStep_ = nullptr;
    stage::ControlButton* showAllButton_ = nullptr;
    stage::ControlButton* leave_ = nullptr;
    stage::ControlButton* speedButton_ = nullptr;
    GameSpeed speed_ = GAME_SPEED_NORMAL;
};

}  // namespace poker
