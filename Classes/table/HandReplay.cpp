/*
 * Cuts a hand record into a list of steps once, at construction, and answers every later call from
 * that list and the record. stateAt rebuilds the table from the starting stacks by applying the
 * steps up to the one asked for, so nothing is remembered between calls and steps can be asked for
 * in any order. showStep turns one step into view calls, taking stacks, pots and cards from the
 * rebuilt states where the record alone does not give them. Bets reach the pots through collect,
 * which either works the pots out from the chips put in or copies the recorded ones.
 */
#include "table/HandReplay.h"

#include <algorithm>
#include <utility>

#include "profile/NumberFormat.h"

namespace poker {

namespace {

// Indexed by the street's value, so the order must follow PREFLOP to RIVER.
constexpr const char* kStreetNames[4] = {"Pre-flop", "Flop", "Turn", "River"};

// How many board cards a street has shown once it is dealt.
std::size_t boardSizeOf(GameState street) {
    switch (street) {
        case FLOP: return 3;
        case TURN: return 4;
        case RIVER: return 5;
        default: return 0;
    }
}

}  // namespace

const ReplaySeat* ReplayState::seat(int seatNumber) const {
    // Searched by number because a seat's number need not be its place in the list. The pointer
    // lasts only as long as `seats` is left unchanged.
    for (const ReplaySeat& s : seats)
        if (s.seat == seatNumber) return &s;
    return nullptr;
}

unsigned long long ReplayState::chipsOnTable() const {
    unsigned long long sum = 0;
    for (const ReplaySeat& s : seats) sum += s.stack + s.bet;
    for (std::uint64_t p : pots) sum += p;
    return sum;
}

// The parameter has been moved from once the body runs, so the seats are read from record_.
// avatars_ gets one entry per seat in the same order, which showStep relies on when it indexes
// both with one counter.
HandReplay::HandReplay(HandRecord record, const AvatarOf& avatarOf) : record_(std::move(record)) {
    // Asked once, so that every showing of the table has the same pictures.
    for (const SeatRecord& s : record_.seats) avatars_.push_back(avatarOf ? avatarOf(s) : PlayerInfo{}.avatar);
    buildSteps();
}

// Streets in order, each with its moves and then its returns; the blinds before the deal.
void HandReplay::buildSteps() {
    // This step and the deal are added for every record, so steps_ is never empty after
    // construction and `steps_.size() - 1` in stateAt and showUpTo cannot wrap.
    steps_.push_back({ReplayStepKind::SEATS, 0, PREFLOP});
    std::size_t blinds = 0;
    // Only the unbroken run of blinds at the front counts. The counter stops at the first ordinary
    // move, where the street loop below starts, so no blind becomes a step twice.
    while (blinds < record_.actions.size() && record_.actions[blinds].blind) {
        steps_.push_back({ReplayStepKind::ACTION, blinds, PREFLOP});
        ++blinds;
    }
    // With two blinds the steps are 0 for the seats, 1 and 2 for the blinds and 3 for the deal, so
    // the first move is step 4.
    steps_.push_back({ReplayStepKind::DEAL, 0, PREFLOP});
    for (int s = PREFLOP; s <= RIVER; ++s) {
        const GameState street = static_cast<GameState>(s);
        if (street != PREFLOP) {
            // A street needs its full board: with three cards the flop is added, then the turn
            // fails (3 < 4) and ends the list. This also keeps apply from copying past the end of
            // the board.
            if (record_.board.size() < boardSizeOf(street)) break;
            steps_.push_back({ReplayStepKind::STREET, 0, street});
        }
        // The record's moves are scanned once per street and keep their order within it. The index
        // stored is the one in the whole actions list, not in the street.
        for (std::size_t i = blinds; i < record_.actions.size(); ++i)
            if (record_.actions[i].street == street) steps_.push_back({ReplayStepKind::ACTION, i, street});
        for (std::size_t i = 0; i < record_.returns.size(); ++i)
            if (record_.returns[i].street == street) steps_.push_back({ReplayStepKind::RETURN, i, street});
    }
    // Read before the closing steps are added, so the showdown and the pots carry the street the
    // hand ended on.
    const GameState last = steps_.back().street;
    if (record_.wentToShowdown) steps_.push_back({ReplayStepKind::SHOWDOWN, 0, last});
    for (std::size_t i = 0; i < record_.pots.size(); ++i) steps_.push_back({ReplayStepKind::POT, i, last});
}

std::size_t HandReplay::firstStepOf(ReplayStepKind kind, GameState street) const {
    for (std::size_t k = 0; k < steps_.size(); ++k) {
        // Only STREET steps are told apart by street; for other kinds the argument is ignored and
        // the first match wins.
        if (steps_[k].kind != kind) continue;
        if (kind != ReplayStepKind::STREET || steps_[k].street == street) return k;
    }
    return steps_.size();
}

std::string HandReplay::seatName(int seat) const {
    const SeatRecord* s = record_.seat(seat);
    // Seats count from 0 but are shown from 1, so an unknown seat 3 reads "Seat 4".
    return s ? s->name : "Seat " + std::to_string(seat + 1);
}

std::string HandReplay::describe(std::size_t k) const {
    // A step past the end gives an empty text here, whereas stateAt falls back to the last step.
    if (k >= steps_.size()) return {};
    const ReplayStep& step = steps_[k];
    switch (step.kind) {
        case ReplayStepKind::SEATS: return "Hand #" + std::to_string(record_.number);
        case ReplayStepKind::DEAL: return "The deal";
        case ReplayStepKind::STREET: return kStreetNames[step.street];
        case ReplayStepKind::SHOWDOWN: return "Showdown";
        case ReplayStepKind::RETURN: {
            const UncalledReturned& r = record_.returns[step.index];
            return formatNumberWithCommas(r.amount) + " returned to " + seatName(r.seat);
        }
        case ReplayStepKind::POT: {
            const PotAwarded& p = record_.pots[step.index];
            std::string who;
            for (std::size_t i = 0; i < p.winners.size(); ++i) {
                // Three winners read "A, B and C": the second name gets a comma before it, the
                // third, being last, gets "and".
                if (i) who += i + 1 == p.winners.size() ? " and " : ", ";
                who += seatName(p.winners[i].seat);
            }
            std::string text = who + (p.winners.size() > 1 ? " split " : " wins ") + formatNumberWithCommas(p.amount);
            if (p.index > 0) text += " (side pot " + std::to_string(p.index) + ")";
            return text;
        }
        case ReplayStepKind::ACTION: break;
    }
    const ActionTaken& a = record_.actions[step.index];
    const std::string name = seatName(a.seat);
    if (a.blind) {
        // Only the very first action can be the small blind, and only from that seat; any other
        // blind reads as the big one.
        return name + (a.seat == record_.smallBlindSeat && step.index == 0 ? " posts the small blind " : " posts the big blind ") +
               formatNumberWithCommas(a.roundTotal);
    }
    switch (a.action) {
        case FOLD: return name + " folds";
        case CHECK: return name + " checks";
        // A call names the chips added, the other bids the round total. With 100 already in,
        // matching 300 reads "calls 200", while raising to 300 reads "raises to 300".
        case CALL: return name + " calls " + formatNumberWithCommas(a.added);
        case BET: return name + " bets " + formatNumberWithCommas(a.roundTotal);
        case RAISE: return name + " raises to " + formatNumberWithCommas(a.roundTotal);
        case ALL_IN: return name + " is all in for " + formatNumberWithCommas(a.roundTotal);
    }
    return name;
}

// A fold win's first pot takes the last round's bets in (a bet that came back has left
// its label on the felt all the same); so does any pot the table has not collected yet.
bool HandReplay::collectsBeforePaying(const ReplayStep& step, const ReplayState& before) const {
    if (step.index == 0 && !record_.wentToShowdown) return true;
    bool betsOut = false;
    for (const ReplaySeat& s : before.seats) betsOut = betsOut || s.bet > 0;
    // From this pot on, `record_.pots.size() - step.index` pots should still lie in the middle.
    // With three recorded, the second needs two; fewer means they were not collected. The index is
    // always below the size, so the subtraction cannot wrap.
    return betsOut || before.pots.size() < record_.pots.size() - step.index;
}

bool HandReplay::isLastCollection(std::size_t k) const {
    for (std::size_t j = k + 1; j < steps_.size(); ++j) {
        const ReplayStepKind kind = steps_[j].kind;
        if (kind == ReplayStepKind::STREET || kind == ReplayStepKind::SHOWDOWN) return false;
    }
    return true;
}

void HandReplay::collect(ReplayState& state, bool last) const {
    for (ReplaySeat& s : state.seats) s.bet = 0;
    // A record without pots falls through, so its chips still show as pots worked out below.
    if (last && !record_.pots.empty()) {
        state.pots.clear();
        for (const PotAwarded& p : record_.pots) state.pots.push_back(p.amount);
        return;
    }
    // A pot per all-in level of a seat still in the hand, and one over them all.
    std::vector<unsigned long long> levels;
    for (const ReplaySeat& s : state.seats)
        if (!s.folded && s.stack == 0 && s.putIn > 0) levels.push_back(s.putIn);
    std::sort(levels.begin(), levels.end());
    // Two seats all in for the same amount share one level.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    state.pots.clear();
    unsigned long long below = 0;
    // Adds the slice of every seat's chips between `below` and `top`, folded seats included. With
    // one seat all in for 100 and two others in for 300, the first layer is 3 x 100 = 300 and the
    // next 0 + 200 + 200 = 400. Levels must come in rising order, since each call moves `below`
    // up.
    auto layer = [&](unsigned long long top) {
        unsigned long long amount = 0;
        for (const ReplaySeat& s : state.seats) amount += std::min(s.putIn, top) - std::min(s.putIn, below);
        if (amount > 0) state.pots.push_back(amount);
        below = top;
    };
    for (unsigned long long level : levels) layer(level);
    unsigned long long most = 0;
    for (const ReplaySeat& s : state.seats) most = std::max(most, s.putIn);
    // Chips above the highest all-in form the last pot. With nobody all in, `below` is still 0 and
    // this one layer holds everything.
    if (most > below) layer(most);
}

ReplayState HandReplay::stateAt(std::size_t k, bool showAll) const {
    ReplayState state;
    for (const SeatRecord& r : record_.seats) {
        ReplaySeat s;
        s.seat = r.seat;
        s.name = r.name;
        s.human = r.human;
        s.stack = r.startStack;
        state.seats.push_back(s);
    }
    const std::size_t last = std::min(k, steps_.size() - 1);
    // Every call starts again from the starting stacks, so each step must be applied once and in
    // order.
    for (std::size_t j = 0; j <= last; ++j) apply(state, j, showAll);
    state.step = last;
    return state;
}

void HandReplay::apply(ReplayState& state, std::size_t k, bool showAll) const {
    const ReplayStep& step = steps_[k];
    // Cleared at each step, so only a move leaves an acting seat behind.
    state.actingSeat = -1;
    auto seatOf = [&](int seat) -> ReplaySeat* {
        for (ReplaySeat& s : state.seats)
            if (s.seat == seat) return &s;
        return nullptr;
    };
    switch (step.kind) {
        case ReplayStepKind::SEATS: break;
        case ReplayStepKind::DEAL:
            for (ReplaySeat& s : state.seats) {
                // The state's seats were made from the record's, so this lookup finds one.
                const SeatRecord* r = record_.seat(s.seat);
                s.cards[0] = r->cards[0];
                s.cards[1] = r->cards[1];
                // A negative card marks a seat that was not dealt in; it stays face down even with
                // showAll.
                s.faceUp = s.cards[0] >= 0 && (showAll || s.human);
            }
            break;
        case ReplayStepKind::ACTION: {
            const ActionTaken& a = record_.actions[step.index];
            state.actingSeat = a.seat;
            if (ReplaySeat* s = seatOf(a.seat)) {
                // The stack is taken from the record, while bet and putIn grow by the chips added:
                // a blind of 50 raised to 300 adds 250, which makes the bet 300.
                s->stack = a.stackAfter;
                s->putIn += a.added;
                s->bet += a.added;
                if (a.action == FOLD) {
                    s->folded = true;
                    s->faceUp = showAll;  // off the table, or left face up to be seen
                }
            }
            break;
        }
        case ReplayStepKind::RETURN: {
            const UncalledReturned& r = record_.returns[step.index];
            if (ReplaySeat* s = seatOf(r.seat)) {
                // The amounts are unsigned, so the return is capped at what the seat has put in,
                // and again at its bet, to keep either from wrapping below zero.
                const unsigned long long back = std::min(r.amount, s->putIn);
                s->stack = r.stackAfter;
                s->putIn -= back;
                s->bet -= std::min(back, s->bet);
            }
            break;
        }
        case ReplayStepKind::STREET:
            collect(state, isLastCollection(k));
            state.street = step.street;
            // Copied from the start of the record's board, not appended, so the result depends on
            // the street alone.
            state.board.assign(record_.board.begin(),
                               record_.board.begin() + static_cast<std::ptrdiff_t>(boardSizeOf(step.street)));
            break;
        case ReplayStepKind::SHOWDOWN:
            collect(state, true);
            state.showdown = true;
            for (const ShownHand& shown : record_.showdown)
                if (ReplaySeat* s = seatOf(shown.seat)) s->faceUp = !s->folded && s->cards[0] >= 0;
            break;
        case ReplayStepKind::POT: {
            // Decided on the table before this pot is paid, the same state showStep passes in, so
            // both reach the same answer.
            if (collectsBeforePaying(step, state)) collect(state, true);
            const PotAwarded& p = record_.pots[step.index];
            for (const PotShare& w : p.winners)
                if (ReplaySeat* s = seatOf(w.seat)) s->stack += w.amount;
            // The paid pot is the front one because the POT steps follow the record's order, as
            // the collected pots do.
            if (!state.pots.empty()) state.pots.erase(state.pots.begin());
            break;
        }
    }
}

void HandReplay::showUpTo(ReplayView& view, std::size_t k, bool showAll) const {
    const std::size_t last = std::min(k, steps_.size() - 1);
    for (std::size_t j = 0; j <= last; ++j) showStep(view, j, showAll);
}

void HandReplay::showStep(ReplayView& view, std::size_t k, bool showAll) const {
    if (k >= steps_.size()) return;
    const ReplayStep& step = steps_[k];
    // Both states are rebuilt from the first step, so the work of showUpTo grows with the square
    // of the step count. Step 0 has no step before it and starts from an empty state.
    const ReplayState before = k ? stateAt(k - 1, showAll) : ReplayState{};
    const ReplayState after = stateAt(k, showAll);
    switch (step.kind) {
        case ReplayStepKind::SEATS:
            for (std::size_t i = 0; i < record_.seats.size(); ++i) {
                const SeatRecord& r = record_.seats[i];
                SeatShown shown;
                shown.seat = r.seat;
                // The human is shown under id 0, whatever profile id the record holds.
                shown.profile.id = r.human ? 0 : r.profileId;
                shown.profile.name = r.name;
                shown.profile.cash = r.startStack;
                shown.profile.ai = !r.human;
                shown.profile.style = r.style;
                shown.profile.avatar = avatars_[i];
                view.seatTaken(shown);
            }
            view.handStarting();
            // A negative seat means the hand had no such role, and the call is left out.
            if (record_.buttonSeat >= 0) view.dealerShown(record_.buttonSeat);
            if (record_.smallBlindSeat >= 0) view.smallBlindShown(record_.smallBlindSeat);
            if (record_.bigBlindSeat >= 0) view.bigBlindShown(record_.bigBlindSeat);
            return;
        case ReplayStepKind::DEAL: {
            // Two rounds over the seats dealt in, as the game deals.
            std::vector<const ReplaySeat*> dealt;
            for (const ReplaySeat& s : after.seats)
                if (s.cards[0] >= 0) dealt.push_back(&s);
            for (int round = 0; round < 2; ++round) {
                for (std::size_t i = 0; i < dealt.size(); ++i) {
                    // True for one card only: with three seats dealt in, the sixth. A view can
                    // take it as the end of the deal.
                    const bool lastCard = round == 1 && i + 1 == dealt.size();
                    view.cardDealt(dealt[i]->seat, dealt[i]->cards[round], dealt[i]->faceUp, lastCard);
                }
            }
            return;
        }
        case ReplayStepKind::ACTION: {
            const ActionTaken& a = record_.actions[step.index];
            view.currentSeatShown(a.seat);
            view.bidShown(a.seat, a.action, a.roundTotal);
            view.stackShown(a.seat, a.stackAfter);
            return;
        }
        case ReplayStepKind::RETURN: {
            const UncalledReturned& r = record_.returns[step.index];
            view.stackShown(r.seat, r.stackAfter);
            return;
        }
        case ReplayStepKind::STREET: {
            view.potsCollected(after.pots);
            view.streetShown(step.street);
            // Only the new cards are passed: from flop to turn `from` is 3, which leaves one card.
            const std::size_t from = before.board.size();
            view.boardCardsShown(step.street, std::vector<int>(after.board.begin() + static_cast<std::ptrdiff_t>(from),
                                                               after.board.end()));
            return;
        }
        case ReplayStepKind::SHOWDOWN:
            view.potsCollected(after.pots);
            for (const ShownHand& shown : record_.showdown) {
                const ReplaySeat* s = after.seat(shown.seat);
                if (!s || s->folded) continue;
                view.holeCardsTurned(shown.seat, true);
                view.handRankShown(shown.seat, shown.handType);
            }
            return;
        case ReplayStepKind::POT: {
            if (collectsBeforePaying(step, before)) {
                // The bets of a fold win go in as its first pot is paid.
                std::vector<std::uint64_t> all = after.pots;
                // after.pots has already lost the pot being paid, so it is put back in front to
                // show the full middle before the announcement. A single pot of 400 leaves
                // after.pots empty and shows as one pot of 400.
                all.insert(all.begin(), record_.pots[step.index].amount);
                view.potsCollected(all);
            }
            const PotAwarded& p = record_.pots[step.index];
            if (!p.showdown && p.winners.size() == 1) {
                const ReplaySeat* s = after.seat(p.winners[0].seat);
                // The stack comes from the state after the step, so it already includes the win.
                view.foldWinAnnounced(p.winners[0].seat, p.winners[0].amount, s ? s->stack : 0);
            } else {
                std::vector<WinnerShown> winners;
                for (const PotShare& w : p.winners) {
                    WinnerShown shown;
                    shown.seat = w.seat;
                    shown.amount = w.amount;
                    // Each pot is its own step, so a seat that wins two pots is announced twice,
                    // each time with that pot's share alone.
                    shown.pots = {PotTaken{p.index, w.amount}};
                    const ReplaySeat* s = after.seat(w.seat);
                    shown.stackAfter = s ? s->stack : 0;
                    shown.human = s && s->human;
                    for (const ShownHand& h : record_.showdown) {
                        // A winner who is not among the shown hands keeps the default hand fields.
                        if (h.seat != w.seat) continue;
                        shown.handType = h.handType;
                        shown.handValue = h.handValue;
                        shown.cards = h.bestCards;
                    }
                    winners.push_back(shown);
                }
                view.winnersAnnounced(winners);
            }
            return;
        }
    }
}

}  // namespace poker
