#pragma once
// The end of a hand as the table announces it, paid and stored already by the session: the
// paced winner announcements of a showdown with its revealed cards, the fold win, the
// result of a hand played unseen (announced when the table comes on screen), and the
// level-up celebrations held until no other dialog is up. A part of the table scene: the
// chip labels it makes are the scene's children; the records are owned by the pacing queue
// (or, for a fold win, by this) and freed with it.

#include <cstdint>
#include <deque>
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
    void endHurry() {
        hurried_ = false;
        queue_.endHurry();
    }
    bool isHurried() const { return hurried_; }

    // The celebration comes when no other dialog is up; the table pauses only while it shows.
    void levelReached(int level, std::uint64_t bonus);
    void showHeldLevelUp();

    const std::vector<WinnerShown>& heldWinners() const { return heldWinners_; }
    const WinnerPacing& queue() const { return queue_; }
    std::size_t heldLevelUpCount() const { return heldLevelUps_.size(); }

private:
    struct HeldLevelUp {
        int level;
        int bonus;
    };

    std::unique_ptr<WinnerData> record(int seat, std::uint64_t amount, std::uint64_t stackAfter, bool human);
    void showWinner(std::unique_ptr<WinnerData> data);
    void showFoldWin();
    // The next deal after a fold win's chips have flown.
    void dealAfterFoldWin();
    // The winner's widget lit and paid, its chips flying from the pot.
    void payOut(const WinnerData& data);
    void showDown(int seat);
    void showDownAll();

    GameScene& table_;
    SeatWidgets& seats_;
    TableCards& cards_;
    WinnerPacing queue_;
    std::vector<WinnerShown> heldWinners_;
    bool heldFoldWin_ = false;             // the unseen hand was won by folds
    std::unique_ptr<WinnerData> foldWin_;  // the fold win waiting for its announcement
    std::deque<HeldLevelUp> heldLevelUps_;
    bool hurried_ = false;
};

}  // namespace poker
