/*
 * Boils a hand record down to the short texts of one list row, and wraps a hand history so that
 * its pages come out as such rows.
 */
#include "table/HandSummaries.h"

#include "engine/HandName.h"
#include "table/HandHistoryWriter.h"

namespace poker {

HandSummary summarizeHand(const HandRecord& hand) {
    HandSummary s;
    s.number = hand.number;
    const std::vector<std::string> names = historySeatNames(hand);
    // A negative first card means the human was not dealt in, and the cards stay empty.
    if (const SeatRecord* h = hand.humanSeat(); h && h->cards[0] >= 0) {
        s.cards = historyCardText(h->cards[0]);
        s.cards += ' ';
        s.cards += historyCardText(h->cards[1]);
        s.played = true;
    }
    for (std::size_t i = 0; i < hand.board.size(); ++i) {
        if (i) s.board += ' ';
        s.board += historyCardText(hand.board[i]);
    }
    s.result = hand.humanNet;
    // The cards, board and net result are already filled in, so a hand that was left still shows
    // them.
    if (!hand.finished) {
        s.won = "left";
        return s;
    }
    // The main pot's first winner tells what won the hand.
    if (hand.pots.empty() || hand.pots[0].winners.empty()) return s;
    const int winner = hand.pots[0].winners[0].seat;
    for (std::size_t i = 0; i < hand.seats.size(); ++i)
        if (hand.seats[i].seat == winner) s.won = names[i];
    if (!hand.pots[0].showdown) {
        s.won += " (folds)";
        return s;
    }
    for (const ShownHand& shown : hand.showdown)
        if (shown.seat == winner) s.won += ", " + handDescription(shown.handValue);
    if (hand.pots[0].winners.size() > 1) s.won += " (split)";
    return s;
}

HandSummarySource handSummarySource(const HandHistory& history) {
    // The history is held by reference, so it must outlive the returned source.
    return [&history](long long before, bool mineOnly, std::size_t limit) {
        const HandHistory::Page page = history.page(before, mineOnly, limit);
        HandSummaryPage out;
        out.unreadable = page.unreadable;
        out.nextBefore = page.nextBefore;
        for (const HandRecord& h : page.hands) out.hands.push_back(summarizeHand(h));
        return out;
    };
}

}  // namespace poker
