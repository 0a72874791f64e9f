#pragma once
// The table on which hands are played: nine fixed seats, the board, the pot panel, the
// level panel, the action buttons with the bet picker, and the dialogs of the table. It
// owns one poker::Game and is that game's display; it seats players before each deal,
// pays the winners, paces the announcements, awards experience and refills chips.
//
// The scene only wires widgets to the table's rules; the decisions live in node-free
// helpers beside it (ActionButtons, RaiseTagSwitch, Experience, SeatingRules,
// WinnerPacing). Its work is split by concern: GameScene.cpp (layout and lifecycle),
// GameSceneControls.cpp (buttons, picker, timer, keys), GameSceneDisplay.cpp (what a hand
// shows), GameSceneEndOfHand.cpp (payouts, experience, refills) and GameSceneSeating.cpp.
//
// Ownership: the scene graph owns every widget, card and label; the seat array and the
// lists only point at them. The game is shared by reference counting with its seats'
// threads; the scene drops its reference on destruction after detaching itself, so a seat
// still thinking finds a game without display. Announcement records are owned by the
// pacing queue (or, for a fold win, by the scene) and freed with it.
//
// Where it departs from what a reader might assume:
//   - Chips the table moves (payouts, fold wins, refills, level-up bonus, free chips)
//     reach the seat widget's profile copy at once and the human's profile is saved
//     at once; the chip label may follow later with its animation.
//   - The human's actions reach the game only during the human's turn and only when the
//     action was offered; a late press, a key or a timer after the turn does nothing.
//     An all-in always sends the whole stack plus the round's bid.
//   - The human's turn timer starts when the buttons are shown and waits while a dialog
//     of the table or the amount entry is open; "unlimited time" also stops a running one.
//   - A level-up that cannot be shown (another dialog is up) is held until that dialog
//     has gone; the table pauses only while the celebration is actually on screen.
//   - The game is never asked to deal to fewer than two seats that can act; the table
//     then says so on the board and tries the seating again after the winner delay.
//   - Leaving mid-hand counts as a fold: chips already bid stay on the table and the
//     saved profile holds the stack without them.
//   - The free-chips offer is made once per visit after "Not now".
//   - The raise tag switch is per table, not per process.
//   - A table destroyed without being left or thrown away hands its opponents back to
//     the roster, so the pool stays whole.
//
// Main thread only; the seats' threads reach the table only through the game's tick.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/DialogListener.h"
#include "engine/GuiInterface.h"
#include "profile/PlayerInfo.h"
#include "table/RaiseTagSwitch.h"
#include "scenes/WinnerPacing.h"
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
class Player;
class PlayerGui;
class PotGui;
}  // namespace poker

class GameScene : public stage::Layer,
                  public poker::GuiInterface,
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

    // --- poker::GuiInterface ---------------------------------------------------------
    void retainGui() override;
    void releaseGui() override;
    void onPlayerGotCard(int seat, int card, bool last) override;
    void showPlayerButtons(std::vector<poker::Action> actions) override;
    void showCurrentPlayer(int seat) override;
    void showDealer(int seat) override;
    void showBigBlind(int seat) override;
    void showSmallBlind(int seat) override;
    void showBid(int seat, poker::Action action, unsigned long long amount) override;
    void showCash(int seat, unsigned long long cash) override;
    void showPot(std::vector<poker::Pot> pots) override;
    void onStateChange(poker::GameState state) override;
    void showFlopCards(int card1, int card2, int card3) override;
    void showTurnCard(int card) override;
    void showRiverCard(int card) override;
    void showHandRank(int seat, int handType, int handValue) override;
    void showWinners(std::vector<poker::Winner> winners) override;
    void showWinnerAllOpponentsFold(int seat, unsigned long long amount) override;

    // --- Listeners -------------------------------------------------------------------
    void onNumberPickerValueChanged(poker::NumberPicker* picker, unsigned long long value) override;
    void onTimerDone() override;
    void onDismiss(zq::ZQBaseDialog* dialog, int code) override;
    // Desktop play: F, C, R (twice, or Enter, confirms), A; Up, Down and the wheel move
    // the open picker by one big blind a step.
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

    // --- Controls (GameSceneControls.cpp) ------------------------------------------------
    stage::ControlButton* createButton(float x, float y, const char* image, const char* title, const char* font);
    stage::ControlButton* createControlButton(float x, float y, stage::Vec2 anchor, const char* title,
                                              const char* image, const char* pressedImage);
    void setButtonLabel(stage::ControlButton* button, const char* text, float scale);
    void disableButtons();
    void onButtonClicked(stage::Node* sender, stage::ControlEvent event);
    void showBoardMessage(const char* text);

    // --- End of a hand (GameSceneEndOfHand.cpp) ----------------------------------------
    void showWinner(std::unique_ptr<poker::WinnerData> data);
    void showWinnerAllFold();
    void showDown(int seat);
    bool increaseLevel(poker::PlayerGui* widget, bool won);
    void increaseLevelAndCheckLevelUp(poker::PlayerGui* widget, bool won);
    void refillChips();
    void reloadChips();

    // --- Seating (GameSceneSeating.cpp) --------------------------------------------------
    void newDeal();
    poker::Player* addPlayer(int seat, const poker::PlayerInfo& info);
    void addRandomPlayer();
    void savePlayersInfo();
    void releaseAllPlayersId();

    // --- For tests and tools ---------------------------------------------------------------
    // Null once the table was left or thrown away.
    poker::Game* getGame() const { return game.get(); }
    poker::PlayerGui* getSeat(int seat) const { return seat >= 0 && seat < 9 ? seats[seat] : nullptr; }
    stage::ControlButton* getCallButton() const { return callButton; }
    stage::ControlButton* getCheckButton() const { return checkButton; }
    stage::ControlButton* getFoldButton() const { return foldButton; }
    stage::ControlButton* getRaiseButton() const { return raiseButton; }
    stage::ControlButton* getBackButton() const { return backButton; }
    stage::ControlButton* getOptionsButton() const { return optionsButton; }
    stage::BitmapLabel* getBoardMessage() const { return boardMessage; }
    poker::NumberPicker* getPicker() const { return picker; }
    poker::LevelPanel* getLevelPanel() const { return levelPanel; }
    poker::PotGui* getPotGui() const { return potGui; }
    const std::vector<poker::BidUi*>& getRoundBids() const { return roundBids; }
    const std::vector<poker::Card*>& getBoardCards() const { return boardCards; }
    const std::vector<poker::Card*>& getHoleCards(int seat) const { return holeCards[seat]; }
    const std::vector<poker::Winner>& getPendingWinners() const { return pendingWinners; }
    const poker::WinnerPacing& getWinnerQueue() const { return winnerQueue; }
    bool isHumanTurn() const { return humanTurnOpen; }
    bool isPickerOpen() const;
    bool isTablePaused() const { return tablePaused; }
    std::size_t heldLevelUpCount() const { return heldLevelUps.size(); }
    // The key hint label on an action button, or null.
    stage::BitmapLabel* getKeyHint(const stage::ControlButton* button) const;

protected:
    GameScene();
    ~GameScene() override;

private:
    struct HeldLevelUp {
        int level;
        int bonus;
    };

    // Layout (GameScene.cpp).
    bool layOutTable();
    void preloadFirstUseAssets();
    void dimUntilSeen();
    // Controls.
    void addKeyHint(stage::ControlButton* button, const char* key);
    void openPicker();
    void confirmPicker();
    void movePicker(float steps);
    void goAllIn();
    void checkOrCall();
    // The one way the human's move reaches the game: only in the human's turn, only for
    // an offered action (ALL_IN when a bet or raise was offered).
    bool sendHumanAction(poker::Action action, unsigned long long amount);
    bool isOffered(poker::Action action) const;
    void closeHumanTurn();
    void holdHumanTimer(bool hold);
    void openSettingsDialog();
    void leaveTable();
    void detachGame();
    void applySettingsDismissal();
    // Display helpers (GameSceneDisplay.cpp).
    void updateBid(int seat, unsigned long long amount);
    void onCardDealEnd();
    void playCardDeal();
    void playWin();
    void arrivalCheck();
    poker::Card* addBoardCard(int card, float x);
    // End of hand helpers.
    void markWinnerCards(const poker::WinnerData& data);
    void recordHumanWin(const poker::WinnerData& data);
    void setSeatChips(poker::PlayerGui* widget, poker::Player* player, std::uint64_t cash);
    void saveIfHuman(const poker::PlayerGui* widget);
    void queueLevelUp(int level, int bonus);
    void showHeldLevelUp();
    // Seating helpers.
    void unseat(poker::Player* player);
    int seatsThatCanAct() const;
    void clearTable();
    void retrySeatingLater();
    void offerFreeChips(int level);

    float winnerDelay;
    float dealClock = 0;
    stage::Ref<poker::Game> game;
    int dealerSeat = 0;
    std::vector<poker::BidUi*> roundBids;
    std::vector<poker::Card*> boardCards;
    std::vector<poker::Card*> holeCards[9];
    poker::PlayerGui* seats[9] = {};
    stage::ControlButton* backButton = nullptr;
    stage::ControlButton* optionsButton = nullptr;
    stage::ControlButton* callButton = nullptr;
    stage::ControlButton* raiseButton = nullptr;
    stage::ControlButton* checkButton = nullptr;
    stage::ControlButton* foldButton = nullptr;
    stage::BitmapLabel* boardMessage = nullptr;
    poker::NumberPicker* picker = nullptr;
    poker::LevelPanel* levelPanel = nullptr;
    poker::PotGui* potGui = nullptr;
    std::vector<poker::Winner> pendingWinners;
    poker::WinnerPacing winnerQueue;

    poker::RaiseTagSwitch raiseTagSwitch;
    std::unique_ptr<poker::WinnerData> foldWin;  // the fold win waiting for its payout
    std::deque<HeldLevelUp> heldLevelUps;
    std::vector<poker::Action> offeredActions;
    bool humanTurnOpen = false;
    bool humanTimerHeld = false;
    bool tablePaused = false;
    bool freeChipsDeclined = false;  // "Not now" was said during this visit
    bool waitingForPlayers = false;  // the last seating could not start a hand
    bool left = false;               // left or thrown away: the table has stopped
    std::optional<std::uint64_t> resetChips;  // a statistics reset's stack, for the next deal
    bool loggedNoPlayers = false;    // the failed seating was logged once
    int handsPlayedAtSettings = 0;  // to tell a statistics reset in the settings dialog
    bool playersReleased = false;    // the identities went back to the roster
};
