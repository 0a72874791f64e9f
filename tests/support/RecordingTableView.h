/*
 * Each override turns one session call into public data that a test reads directly. Calls that can
 * come many times are appended to vectors in arrival order, while the offered turn, the human
 * profile and the hand's result hold just the latest state. handStarting resets the result fields
 * and the lists of events run on across hands, so a test over several hands has to allow for
 * earlier entries.
 */
#pragma once
// A table view for tests: records what the session asked it to show, and the turn the
// human was last offered, so a test can answer it.

#include <optional>
#include <string>
#include <vector>

#include "table/TableView.h"

namespace tabletest {

class RecordingTableView : public poker::TableView {
public:
    void seatTaken(const poker::SeatShown& seat) override { seated.push_back(seat); }
    void seatLeft(int seat) override { left.push_back(seat); }
    void seatSitsOut(int seat) override { sittingOut.push_back(seat); }
    // The face-up cards and an offered turn are not cleared here: the cards of earlier hands stay
    // ahead of the new ones, and a turn stays until humanTurnClosed.
    void handStarting() override {
        ++handsStarting;
        cardsOut = false;
        handOver = false;
        winners.clear();
        foldWinner.reset();
    }
    void cardDealt(int seat, int card, bool faceUp, bool last) override {
        if (faceUp) faceUpCards.push_back({seat, card});
        // The flag counts on a face-down card too, even though that card is not recorded.
        if (last) cardsOut = true;
    }
    void humanToAct(const poker::HumanTurn& t) override {
        // A second offer overwrites the first, so only humanTurns tells two offers from one.
        turn = t;
        ++humanTurns;
    }
    void humanTurnClosed() override { turn.reset(); }
    void humanTimedOut(poker::Action action) override { timedOut.push_back(action); }
    void winnersAnnounced(const std::vector<poker::WinnerShown>& shown) override {
        winners = shown;
        handOver = true;
    }
    void foldWinAnnounced(int seat, std::uint64_t amount, std::uint64_t stackAfter) override {
        foldWinner = FoldWin{seat, amount, stackAfter};
        handOver = true;
    }
    void humanProfileChanged(const poker::PlayerInfo& profile) override { humanProfile = profile; }
    void levelReached(int level, std::uint64_t bonus) override { levels.push_back({level, bonus}); }
    void freeChipsOffered(int level) override { freeChipsOffers.push_back(level); }
    void getChipsShown(bool shown) override { getChips.push_back(shown); }
    void tableMessage(poker::TableMessage message) override { messages.push_back(message); }
    void noHumanModeChanged(bool on) override { unseen.push_back(on); }

    struct FaceUp {
        int seat;
        int card;
    };
    struct FoldWin {
        int seat;
        std::uint64_t amount;
        std::uint64_t stackAfter;
    };
    struct Level {
        int level;
        std::uint64_t bonus;
    };

    std::vector<poker::SeatShown> seated;
    std::vector<int> left;
    std::vector<int> sittingOut;
    std::vector<FaceUp> faceUpCards;
    int handsStarting = 0;
    bool cardsOut = false;
    // Set by either kind of ending; winners or foldWinner tells which.
    bool handOver = false;
    std::optional<poker::HumanTurn> turn;
    int humanTurns = 0;
    std::vector<poker::Action> timedOut;  // the clock's moves for the human
    std::vector<poker::WinnerShown> winners;
    std::optional<FoldWin> foldWinner;
    std::optional<poker::PlayerInfo> humanProfile;
    std::vector<Level> levels;
    std::vector<int> freeChipsOffers;
    std::vector<bool> getChips;  // each change of the way to get chips
    std::vector<poker::TableMessage> messages;
    std::vector<bool> unseen;
};

}  // namespace tabletest
