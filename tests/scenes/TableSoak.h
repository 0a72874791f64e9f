#pragma once
// A soak through the table: hands played at normal timing with long frames while random
// human input lands at random frames (keys, button presses, the picker, the wheel, the
// options dialog, the leave question answered both ways; a leave builds a fresh table).
// Every frame the chips on the table are balanced against what the table may add (the
// human's refills and free chips, level-up bonuses) and against seats coming and going;
// at every deal no card or bet label of an earlier hand is left on the table.

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "TableFixture.h"
#include "dialogs/DialogGetFreeChips.h"
#include "dialogs/DialogLeaveTable.h"
#include "dialogs/DialogLevelUp.h"
#include "engine/Pot.h"
#include "table/Experience.h"
#include "scenes/GameSceneLayout.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"

class TableSoak : public TableTest {
protected:
    static constexpr float kLongFrame = 0.1f;
    // No hand (deal to deal) may take longer than this many long frames: 150 s of play,
    // room for a full table's announcements, a celebration and dialogs held open.
    static constexpr int kHandFrameBound = 1500;
    // The table's children: its own widgets, nine seats with cards and labels, dialogs.
    static constexpr std::size_t kChildrenBound = 120;

    struct Figures {
        int hands = 0;
        int tables = 1;
        int longestHand = 0;           // frames
        std::size_t mostChildren = 0;
        std::uint64_t granted = 0;     // refills, free chips and level-up bonuses
        int levelUps = 0;
        int refills = 0;
        int dialogsOpened = 0;
        int leavesAnswered[2] = {};    // no, yes
        int humanInputs = 0;
    };

    // Plays `hands` deals; stops at the first fault with a failure that says where.
    Figures soak(int hands, unsigned seed) {
        Figures f;
        std::mt19937 rng(seed);
        Settings::setMaxPlayers(9);
        Settings::setAutoRefill(true);
        arrive();
        if (::testing::Test::HasFatalFailure()) return f;
        rebase();
        int dealsSeen = Settings::statsHandsPlayed();
        int framesThisHand = 0;
        int dialogFrames = 0;
        while (f.hands < hands) {
            randomInput(rng, f);
            if (!table->getGame()) {  // the leave question was answered yes
                rebuild(f);
                if (::testing::Test::HasFatalFailure()) return f;
                dealsSeen = Settings::statsHandsPlayed();
                framesThisHand = 0;
                continue;
            }
            closeDialogs(rng, f, dialogFrames);
            backend.step(kLongFrame);
            ++framesThisHand;
            if (!table->getGame()) continue;  // left in this frame: a fresh table comes next
            f.mostChildren = std::max(f.mostChildren, table->getChildrenCount());
            if (!balance(f)) return f;
            if (table->getChildrenCount() > kChildrenBound) {
                ADD_FAILURE() << "the table holds " << table->getChildrenCount() << " children at hand " << f.hands;
                return f;
            }
            if (Settings::statsHandsPlayed() != dealsSeen) {
                dealsSeen = Settings::statsHandsPlayed();
                ++f.hands;
                f.longestHand = std::max(f.longestHand, framesThisHand);
                framesThisHand = 0;
                if (!noLeftovers(f)) return f;
            }
            if (framesThisHand > kHandFrameBound) {
                ADD_FAILURE() << "hand " << f.hands << " took more than " << kHandFrameBound << " frames";
                return f;
            }
        }
        return f;
    }

private:
    // A player and the profile it plays: a newcomer may be made where a leaver was.
    using SeatKey = std::pair<poker::Player*, int>;
    struct Stake {
        std::uint64_t chips;  // stack and the round's bid
        int level;
        int seat;
    };

    std::uint64_t stakeOf(poker::Player* p) const { return p->cash + table->getGame()->getPlayerBid(p); }
    std::uint64_t pots() const {
        std::uint64_t sum = 0;
        for (const poker::Pot& pot : table->getGame()->pots) sum += pot.amount;
        return sum;
    }
    SeatKey keyOf(poker::Player* p) const {
        poker::PlayerGui* seat = table->getSeat(p->id);
        return {p, seat ? seat->info.id : -1};
    }
    int levelOf(poker::Player* p) const {
        poker::PlayerGui* seat = table->getSeat(p->id);
        return seat ? seat->info.level : 0;
    }
    void rebase() {
        stakes_.clear();
        for (poker::Player* p : table->getGame()->players) stakes_[keyOf(p)] = {stakeOf(p), levelOf(p), p->id};
        pots_ = pots();
    }

    // The chips now against the chips a frame ago, seats that came and went, and grants.
    bool balance(Figures& f) {
        poker::Game* game = table->getGame();
        std::int64_t before = static_cast<std::int64_t>(pots_), now = static_cast<std::int64_t>(pots());
        std::int64_t grants = 0;
        const std::uint64_t before_pots = pots_;
        std::ostringstream previous;
        for (const auto& [key, stake] : stakes_) previous << " seat " << stake.seat << ": " << stake.chips;
        std::map<SeatKey, Stake> next;
        for (poker::Player* p : game->players) {
            const SeatKey key = keyOf(p);
            next[key] = {stakeOf(p), levelOf(p), p->id};
            auto old = stakes_.find(key);
            if (old == stakes_.end()) continue;  // a newcomer brings its own chips
            // An empty opponent leaves at a deal and the roster may seat the same profile,
            // refilled, where it was freed; only a showdown (pots paid) fills it in place.
            if (p->type != poker::HUMAN && old->second.chips == 0 && pots() >= before_pots) continue;
            before += static_cast<std::int64_t>(old->second.chips);
            now += static_cast<std::int64_t>(next[key].chips);
            if (p->type != poker::HUMAN) continue;
            for (int level = old->second.level + 1; level <= next[key].level; ++level) {
                grants += static_cast<std::int64_t>(poker::Experience::chipsForLevel(level));
                ++f.levelUps;
            }
            // A refill (automatic or the free chips) gives an empty stack the level's chips at
            // a deal; a level-up's bonus, paid at a showdown, can fill an all-in's stack too.
            // A pot paid this frame is no refill, even when the all-in's share happens to be
            // the level's chips.
            const std::uint64_t refill = poker::Experience::chipsForLevel(next[key].level);
            const bool potsPaid = pots() < before_pots;
            if (old->second.chips == 0 && next[key].chips == refill && next[key].level == old->second.level &&
                !potsPaid) {
                grants += static_cast<std::int64_t>(refill);
                ++f.refills;
            }
        }
        stakes_ = std::move(next);
        pots_ = pots();
        f.granted += static_cast<std::uint64_t>(grants);
        if (now == before + grants) return true;
        std::ostringstream seats;
        for (const auto& [key, stake] : stakes_) {
            seats << " seat " << stake.seat << (key.first->type == poker::HUMAN ? " (you)" : "") << ": " << stake.chips;
        }
        ADD_FAILURE() << "chips went from " << before << " (+" << grants << " granted) to " << now << " at hand "
                      << f.hands << "; pots " << pots_ << " before " << before_pots << ";" << seats.str()
                      << "; previously" << previous.str();
        return false;
    }

    // At a deal every card on the table is in a hand or on the board and every bet label
    // is one of this round's.
    bool noLeftovers(const Figures& f) {
        std::size_t cards = 0, labels = 0, tracked = table->getBoardCards().size();
        for (int seat = 0; seat < 9; ++seat) tracked += table->getHoleCards(seat).size();
        for (stage::Node* child : table->getChildren()) {
            if (dynamic_cast<poker::Card*>(child)) ++cards;
            if (dynamic_cast<poker::BidUi*>(child)) ++labels;
        }
        if (cards == tracked && labels <= table->getRoundBids().size()) return true;
        ADD_FAILURE() << "at deal " << f.hands << ": " << cards << " cards (" << tracked << " tracked), " << labels
                      << " bet labels (" << table->getRoundBids().size() << " of this round)";
        return false;
    }

    void randomInput(std::mt19937& rng, Figures& f) {
        std::uniform_int_distribution<int> roll(0, 999);
        const int r = roll(rng);
        if (r < 40) {
            static constexpr stage::Key kKeys[] = {table_layout::FOLD_KEY, table_layout::CHECK_OR_CALL_KEY,
                                                   table_layout::RAISE_KEY, table_layout::ALL_IN_KEY,
                                                   stage::Key::Enter, stage::Key::Up, stage::Key::Down};
            backend.key(kKeys[static_cast<std::size_t>(roll(rng)) % std::size(kKeys)]);
            ++f.humanInputs;
        } else if (r < 80) {
            stage::ControlButton* buttons[] = {table->getCallButton(), table->getCheckButton(), table->getFoldButton(),
                                               table->getRaiseButton()};
            stage::ControlButton* button = buttons[static_cast<std::size_t>(roll(rng)) % std::size(buttons)];
            if (button->isVisible()) backend.tap(centreOf(button));
            ++f.humanInputs;
        } else if (r < 90) {
            backend.wheel(static_cast<float>(roll(rng) % 7 - 3));
            ++f.humanInputs;
        } else if (r < 93 && !dialogUp()) {
            backend.tap(centreOf(table->getOptionsButton()));
            ++f.dialogsOpened;
        } else if (r < 95 && !dialogUp()) {
            backend.backKey();
            ++f.dialogsOpened;
        }
    }

    // Closes what a player would close: the celebration and the free-chips offer at once,
    // the options dialog after a while, the leave question answered no mostly, yes rarely.
    void closeDialogs(std::mt19937& rng, Figures& f, int& dialogFrames) {
        if (!dialogUp()) {
            dialogFrames = 0;
            return;
        }
        ++dialogFrames;
        if (dialogFrames < 6) return;  // opening animations ignore touches
        if (auto* levelUp = findDialog<poker::DialogLevelUp>()) {
            if (levelUp->isListening() && !levelUp->isDismissing()) backend.tap(kEmptyFelt);
            return;
        }
        if (auto* offer = findDialog<poker::DialogGetFreeChips>()) {
            backend.tap(centreOf(offer->getYesButton()));
            return;
        }
        if (auto* leave = findDialog<poker::DialogLeaveTable>()) {
            const bool yes = rng() % 8 == 0;
            ++f.leavesAnswered[yes ? 1 : 0];
            backend.tap(centreOf(yes ? leave->getYesButton() : leave->getNoButton()));
            dialogFrames = 0;
            return;
        }
        if (dialogFrames > 20) {
            for (stage::Node* child : table->getChildren()) {
                if (auto* d = dynamic_cast<zq::ZQBaseDialog*>(child); d && !d->isDismissing()) {
                    d->dismiss(0);
                    break;
                }
            }
            dialogFrames = 0;
        }
    }

    // After a leave: the transition to the menu, then a fresh table as the menu would build.
    void rebuild(Figures& f) {
        frames(40);
        table->removeFromParent();
        table = nullptr;
        scene = stage::Scene::create();
        stage::Stage::instance().replaceScene(scene.get());
        frame();
        ++f.tables;
        arrive();
        rebase();
    }

    std::map<SeatKey, Stake> stakes_;
    std::uint64_t pots_ = 0;
};
