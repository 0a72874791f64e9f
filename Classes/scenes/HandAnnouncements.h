#pragma once
// The end of a hand as the table announces it, paid and stored already by the session: the
// paced announcements of a showdown, one per pot (PotAnnouncement: the last side pot first,
// a split pot once with its shares) with its revealed cards, the fold win, the result of a
// hand played unseen (announced when the table comes on screen), and the level-up
// celebrations. A part of the table scene: the chip labels it makes are the scene's
// children; the records are owned by the pacing queue (or, for a fold win, by this) and
// freed with it.
//
// A level-up is held until the hand's announcements are over, so it never hides who won,
// and behind any other dialog; the next deal then waits until the celebration is closed.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "scenes/WinnerPacing.h"
#include "table/TableView.h"

class GameScene;

namespace poker {

class SeatWidgets;
class TableCards;

class HandAnnouncements {
public:
    HandAnnouncements(GameScene& table, SeatWidgets& seats, TableCards& cards, float delay);

    void winners(const std::vector<WinnerShown>& winners);
    void foldWin(int seat, std::uint64_t amount, std::uint64_t stackAfter);
    // The result held while the table played unseen, now that it is seen.
    void announceHeld();
    // The frame's step of the pacing: an announcement or the next deal.
    void update(float dt);
    // A touch on the table cuts the current wait short.
    void skipWait();
    // The hand is skipped: its announcements (queued now or still to come) take their
    // shortest pace, and the next deal follows them at once. Ends at the next deal.
    void hurry();
    bool isHurried() const { return hurried_; }

    // Held: the session tells a level before the hand's winners, and the celebration comes
    // after their announcements, when no other dialog is up; the table pauses only while
    // it shows.
    void levelReached(int level, std::uint64_t bonus);
    // A dialog has gone: a held celebration comes now, unless a hand is being announced.
    void showHeldLevelUp();
    // The celebration was closed: the deal it held back comes (or the next celebration).
    void levelUpClosed();
    // From a hand's result until its next deal (a celebration in between included).
    bool isAnnouncing() const;
    // A new hand is dealt: whatever dealt it, the last hand's result is over.
    void handStarting();

    const std::vector<WinnerShown>& heldWinners() const { return heldWinners_; }
    const WinnerPacing& queue() const { return queue_; }
    std::size_t heldLevelUpCount() const { return heldLevelUps_.size(); }

private:
    struct HeldLevelUp {
        int level;
        int bonus;
    };

    WinnerShare share(int seat, std::uint64_t amount, std::uint64_t stackShown, bool human);
    void showWinner(std::unique_ptr<WinnerData> data);
    void showFoldWin();
    // The next deal after a fold win's chips have flown.
    void dealAfterFoldWin();
    // Each winner's widget lit and paid, its chips flying from the pot; `landed` runs when
    // the last label has reached its winner.
    void payOut(const WinnerData& data, std::function<void()> landed = nullptr);
    void showDown(int seat);
    void showDownAll();
    // The hand's announcements are over: a held celebration, else the next deal.
    void finishHand();
    bool openLevelUp();

    GameScene& table_;
    SeatWidgets& seats_;
    TableCards& cards_;
    WinnerPacing queue_;
    std::vector<WinnerShown> heldWinners_;
    bool heldFoldWin_ = false;             // the unseen hand was won by folds
    std::unique_ptr<WinnerData> foldWin_;  // the fold win waiting for its announcement
    bool foldWinShowing_ = false;          // from the fold win until its next deal
    int foldWinsPaid_ = 0;                 // tells a landing of an old fold win from the current one
    bool dealAfterLevelUp_ = false;        // the next deal waits for the celebration
    std::deque<HeldLevelUp> heldLevelUps_;
    bool hurried_ = false;                 // the hand is skipped
};

}  // namespace poker
