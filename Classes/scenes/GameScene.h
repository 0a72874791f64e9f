#pragma once
// The table on which hands are played, as the player sees it: nine fixed seats, the board,
// the pot panel, the level panel, the action buttons with the bet picker, and the dialogs
// of the table. The rules of the table live in its poker::TableSession (seating, the
// deal, payouts, experience, refills, stored profiles); the scene is that session's view:
// it lays out, animates and paces what the session tells it and sends the human's input
// back as the session's moves. No code here writes a seat's chips.
//
// Its work is split by concern into parts it owns and delegates to: TableFurniture (felt,
// corner buttons, board message, panels), SeatWidgets (the seat widgets), TableCards (cards
// and chip labels), TurnControls (the human's buttons, picker, timer and keys),
// HandAnnouncements (winners and level-ups), SkipHandButton (skip to the next hand after
// the human's fold) and GetChipsButton (the chips declined at an empty stack).
// GameScene.cpp builds the table and runs its life and input; GameSceneDisplay.cpp is the
// session's view.
//
// Ownership: the scene graph owns every widget, card and label; the parts only point at
// them. The scene owns its session.
//
// Where it departs from what a reader might assume:
//   - The human's actions reach the session only during the human's turn and only when
//     the action was offered; a late press, a key or a timer after the turn does nothing.
//   - The human's turn timer starts when the buttons are shown and waits while a dialog
//     of the table or the amount entry is open; "unlimited time" also stops a running one.
//   - A level-up is held until the hand's announcements are over and no other dialog is
//     up; the table pauses only while the celebration is actually on screen, and the next
//     deal waits for it.
//   - Seats that come and go are noticed on the board, but not over a hand's result:
//     those notices wait for the next deal.
//   - When the session cannot deal (fewer than two seats can play) the table says so on
//     the board and asks again after the winner delay.
//   - The free-chips offer is made once per visit after "Not now"; a "Get chips" button
//     then stays on the table until the stack is refilled.
//   - The raise tag switch is per table, not per process.
//   - The hands dialog (and a replay opened from it) holds the table as the settings do.
//
// Main thread only; the seats' threads reach the table only through the game's tick.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/DialogListener.h"
#include "profile/PlayerInfo.h"
#include "scenes/GetChipsButton.h"
#include "scenes/HandAnnouncements.h"
#include "scenes/HandNameLine.h"
#include "scenes/SeatCardOpener.h"
#include "scenes/SeatWidgets.h"
#include "scenes/SkipHandButton.h"
#include "scenes/TableCards.h"
#include "scenes/TableFurniture.h"
#include "scenes/TableNotices.h"
#include "scenes/TurnControls.h"
#include "table/TableSession.h"
#include "table/TableView.h"
#include "stage/base/Ref.h"
#include "stage/input/KeyDispatcher.h"
#include "stage/scene/Layer.h"
#include "stage/ui/ControlButton.h"
#include "widgets/NumberPickerListener.h"
#include "widgets/TimerListener.h"

namespace stage {
class BitmapLabel;
class Scene;
}  // namespace stage

namespace poker {
class BidUi;
class Card;
class Game;
class LevelPanel;
class NumberPicker;
class PlayerGui;
class PotGui;
}  // namespace poker

class GameScene : public stage::Layer,
                  public poker::TableView,
                  public poker::NumberPickerListener,
                  public poker::TimerListener,
                  public zq::DialogListener,
                  public stage::KeyHandler {
public:
    using SceneMaker = std::function<stage::Scene*()>;

    // Null when the table cannot be built.
    static GameScene* create();
    // A new scene holding a new table.
    static stage::Scene* scene();
    // The scene "leave" goes to (the menu); set by the application. Without one the table
    // still saves and stops, and logs that it has nowhere to go.
    static void setMenuSceneMaker(SceneMaker maker);

    bool init() override;

    // --- poker::TableView: what the session tells the screen ---------------------------
    void seatTaken(const poker::SeatShown& seat) override;
    void seatLeft(int seat) override;
    void seatSitsOut(int seat) override;
    void handStarting() override;
    void stackShown(int seat, std::uint64_t stack) override;
    void dealerShown(int seat) override;
    void smallBlindShown(int seat) override;
    void bigBlindShown(int seat) override;
    void currentSeatShown(int seat) override;
    void cardDealt(int seat, int card, bool faceUp, bool last) override;
    void humanToAct(const poker::HumanTurn& turn) override;
    void humanTurnClosed() override;
    void humanTimedOut(poker::Action action) override;
    void bidShown(int seat, poker::Action action, std::uint64_t roundTotal) override;
    void potsCollected(const std::vector<std::uint64_t>& pots) override;
    void streetShown(poker::GameState street) override;
    void boardCardsShown(poker::GameState street, const std::vector<int>& cards) override;
    void handRankShown(int seat, int handType) override;
    void winnersAnnounced(const std::vector<poker::WinnerShown>& winners) override;
    void foldWinAnnounced(int seat, std::uint64_t amount, std::uint64_t stackAfter) override;
    void humanProfileChanged(const poker::PlayerInfo& profile) override;
    void levelReached(int level, std::uint64_t bonus) override;
    void freeChipsOffered(int level) override;
    void getChipsShown(bool shown) override;
    void tableMessage(poker::TableMessage message) override;
    // The table's sounds and the seats' bubbles keep quiet while it plays unseen.
    void noHumanModeChanged(bool on) override;

    // --- Listeners -------------------------------------------------------------------
    void onNumberPickerValueChanged(poker::NumberPicker* picker, unsigned long long value) override;
    void onTimerDone() override;
    void onDismiss(zq::ZQBaseDialog* dialog, int code) override;
    // Desktop play: F, C, R (twice, or Enter, confirms), A, S (skip to the next hand);
    // Up, Down and the wheel move the open picker by one big blind a step.
    bool onKeyPressed(stage::Key key) override;
    bool onWheel(float steps) override;

    // --- The layer ---------------------------------------------------------------------
    void update(float dt) override;
    void onTouchesBegan(const std::vector<stage::Touch>& touches) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    // Stop and restart the table while a dialog is over it: the game, this node's
    // schedules and actions and every seat widget's (their timers).
    void pause() override;
    void resume() override;

    // --- For the scene's parts ----------------------------------------------------------
    void onButtonClicked(stage::Node* sender, stage::ControlEvent event);
    // `stay` seconds on the board; the board's usual stay when negative.
    void showBoardMessage(const char* text, float stay = -1.0f);
    bool hasLeft() const { return left; }
    // The table plays unseen (no-human mode).
    bool isUnseen() const { return session && session->noHumanMode(); }
    // Asks the session for the next hand.
    void newDeal();
    // Hands the opponents back to the roster and stops the table without leaving it.
    void releaseAllPlayersId();

    // --- For tests and tools ---------------------------------------------------------------
    // Null once the table was left or thrown away.
    poker::Game* getGame() const { return session ? session->game() : nullptr; }
    poker::TableSession* getSession() const { return session.get(); }
    poker::PlayerGui* getSeat(int seat) const { return seats.at(seat); }
    const poker::SeatCardOpener& getSeatCard() const { return seatCard; }
    stage::ControlButton* getCallButton() const { return controls.callButton(); }
    stage::ControlButton* getCheckButton() const { return controls.checkButton(); }
    stage::ControlButton* getFoldButton() const { return controls.foldButton(); }
    stage::ControlButton* getRaiseButton() const { return controls.raiseButton(); }
    stage::ControlButton* getBackButton() const { return furniture.backButton(); }
    stage::ControlButton* getOptionsButton() const { return furniture.optionsButton(); }
    stage::ControlButton* getHandsButton() const { return furniture.handsButton(); }
    stage::BitmapLabel* getBoardMessage() const { return furniture.boardMessage(); }
    poker::NumberPicker* getPicker() const { return controls.picker(); }
    poker::LevelPanel* getLevelPanel() const { return furniture.levelPanel(); }
    poker::PotGui* getPotGui() const { return furniture.potGui(); }
    const std::vector<poker::BidUi*>& getRoundBids() const { return cards.roundBids(); }
    const std::vector<poker::Card*>& getBoardCards() const { return cards.boardCards(); }
    const std::vector<poker::Card*>& getHoleCards(int seat) const { return cards.holeCards(seat); }
    const poker::HandNameLine& getHandLine() const { return handLine; }
    // The result of the hand played unseen, announced when the table comes on screen.
    const std::vector<poker::WinnerShown>& getPendingWinners() const { return announcements.heldWinners(); }
    const poker::WinnerPacing& getWinnerQueue() const { return announcements.queue(); }
    bool isHumanTurn() const { return controls.isOpen(); }
    const poker::SkipHandButton& getSkipHand() const { return skipHand; }
    const poker::GetChipsButton& getGetChips() const { return getChips; }
    const poker::HandAnnouncements& getAnnouncements() const { return announcements; }
    bool isAnnouncing() const { return announcements.isAnnouncing(); }
    std::size_t pendingNoticeCount() const { return notices.pendingCount(); }
    bool isPickerOpen() const { return controls.isPickerOpen(); }
    bool isTablePaused() const { return tablePaused; }
    std::size_t heldLevelUpCount() const { return announcements.heldLevelUpCount(); }
    // The key hint label on an action button, or null.
    stage::BitmapLabel* getKeyHint(const stage::ControlButton* button) const;

protected:
    GameScene();
    ~GameScene() override;

private:
    void preloadFirstUseAssets();
    void dimUntilSeen();
    void openSettingsDialog();
    void openHandsDialog();
    void leaveTable();
    void applySettingsDismissal();
    void retrySeatingLater();
    void offerFreeChips(int level);
    bool humanCardsShown() const;

    float winnerDelay;
    float dealClock = 0;
    std::unique_ptr<poker::TableSession> session;
    poker::TableFurniture furniture;
    poker::SeatWidgets seats;
    poker::SeatCardOpener seatCard;  // an opponent's figures, opened by a tap at its seat
    poker::TableCards cards;
    poker::HandNameLine handLine;  // the human's best hand under the human's cards
    poker::TurnControls controls;
    poker::HandAnnouncements announcements;
    poker::SkipHandButton skipHand;  // after the human's fold
    poker::GetChipsButton getChips;  // at an empty stack after "Not now"
    poker::TableNotices notices;  // seats coming and going, shown when the board is free
    bool tablePaused = false;
    bool left = false;              // left or thrown away: the table has stopped
    int handsPlayedAtSettings = 0;  // to tell a statistics reset in the settings dialog
    int lastSentScore = -1;         // the score last sent to the server
};
