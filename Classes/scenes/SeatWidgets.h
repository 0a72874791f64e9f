#pragma once
// The table's nine seat widgets as the session seats and unseats players: a newcomer fading
// in, roles, turns, stacks, hand names, the clearing before a deal, and the pause, timer
// and unseen state they all share. A part of the table scene: it adds its widgets to the
// table node it was given (borrowed; the scene graph owns the widgets) and keeps pointers
// to them until they leave.

#include <cstdint>

#include "widgets/SeatTypes.h"
#include "table/TableView.h"

namespace stage {
class Node;
}

namespace poker {

class PlayerGui;
struct PlayerInfo;
class TimerListener;

class SeatWidgets {
public:
    static constexpr int kSeats = 9;

    explicit SeatWidgets(stage::Node& table) : table_(table) {}

    // Null for an empty seat or a seat number off the table.
    PlayerGui* at(int seat) const { return seat >= 0 && seat < kSeats ? seats_[seat] : nullptr; }
    PlayerGui* const* begin() const { return seats_; }
    PlayerGui* const* end() const { return seats_ + kSeats; }

    // False when the seat was taken already or its widget could not be made.
    bool take(const SeatShown& shown, bool unseen);
    void leave(int seat);
    void sitOut(int seat);
    // Every widget back to the back of the table, roles, states and first-visit hints cleared.
    void clearForHand();
    void showRole(int seat, PlayerRole role);
    int dealer() const { return dealerSeat_; }
    void showStack(int seat, std::uint64_t stack);
    // The seat to act lights up; the others who still play go back to normal. The human's
    // clock waits for the buttons.
    void showTurn(int seat, TimerListener* timerListener);
    // Every seat still in the hand back to normal.
    void showAllNormal();
    void showHandRank(int seat, int handType);
    void showHumanProfile(const PlayerInfo& profile);
    // The human's seat and its hints above whatever the table has added so far.
    void raiseHuman();
    void setUnseen(bool unseen);
    void setTimerEnabled(bool enabled);
    void pauseAll();
    void resumeAll();
    void stopAllActions();

private:
    stage::Node& table_;
    PlayerGui* seats_[kSeats] = {};
    int dealerSeat_ = 0;
};

}  // namespace poker
