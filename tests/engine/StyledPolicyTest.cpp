// The styles' decisions: a table of situations with the move each style must make when the
// dice favour every chance (u = 0) and when they favour none (u just below 1), the chance
// of each move of the mixed decisions measured over many dice against what the style's
// record says, and the helpers the seat feeds the decision with (position, draws).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Cards.h"
#include "SeatSituation.h"
#include "engine/DrawOuts.h"
#include "engine/PlayingStyle.h"
#include "engine/StyledPolicy.h"
#include "profile/Random48.h"
#include "profile/StyleNames.h"

namespace poker {
namespace {

using enginetest::mask;

constexpr unsigned long long kBlind = 100;

const char* nameOf(Action action) {
    static const char* const names[] = {"FOLD", "CHECK", "CALL", "BET", "RAISE", "ALL_IN"};
    return names[action];
}

const PlayingStyle& style(const std::string& key) {
    const PlayingStyle* found = PlayingStyles::find(key);
    EXPECT_NE(found, nullptr) << key;
    return found ? *found : PlayingStyles::classic();
}

// Situations, named as in the table below. Nine seats able to act pre-flop; `behind` is
// the number acting after the seat after the flop (8: first, 0: the button).
BettingSituation preflop(double strength, int behind, unsigned long long maxBid, unsigned long long myBid,
                         unsigned long long pot) {
    BettingSituation s;
    s.activePlayers = 9;
    s.street = PREFLOP;
    s.strength = strength;
    s.maxBid = maxBid;
    s.myBid = myBid;
    s.totalPot = pot;
    s.potOdds = BettingPolicy::potOdds(maxBid, pot);
    s.cash = 10000;
    s.minBid = kBlind;
    s.seatsBehind = behind;
    return s;
}

BettingSituation afterFlop(double strength, int players, unsigned long long maxBid, unsigned long long pot,
                           int outs = 0, GameState street = FLOP) {
    BettingSituation s;
    s.activePlayers = players;
    s.street = street;
    s.strength = strength;
    s.maxBid = maxBid;
    s.totalPot = pot;
    s.potOdds = BettingPolicy::potOdds(maxBid, pot);
    s.cash = 10000;
    s.minBid = kBlind;
    s.seatsBehind = 0;
    s.drawOuts = outs;
    return s;
}

// Strengths: the pre-flop table's AA, a middling ace (the best 20%), a weak offsuit hand.
constexpr double kPremium = 0.85;
constexpr double kMiddling = 0.575;
constexpr double kWeak = 0.42;

const std::map<std::string, BettingSituation>& situations() {
    static const std::map<std::string, BettingSituation> table = {
        // Pre-flop, unraised: the big blind to call (pot 150 = the blinds).
        {"premium early", preflop(kPremium, 8, kBlind, 0, 150)},
        {"premium late", preflop(kPremium, 0, kBlind, 0, 150)},
        {"middling early", preflop(kMiddling, 8, kBlind, 0, 150)},
        {"middling late", preflop(kMiddling, 0, kBlind, 0, 150)},
        {"near the rock's threshold late", preflop(0.61, 0, kBlind, 0, 150)},
        {"weak early", preflop(kWeak, 8, kBlind, 0, 150)},
        {"weak late", preflop(kWeak, 0, kBlind, 0, 150)},
        {"weak in the big blind", preflop(kWeak, 7, kBlind, kBlind, 250)},
        // Pre-flop, facing a raise to 300 (pot 450).
        {"premium facing a raise", preflop(kPremium, 4, 300, 0, 450)},
        {"middling facing a raise early", preflop(kMiddling, 8, 300, 0, 450)},
        {"weak facing a raise late", preflop(kWeak, 0, 300, 0, 450)},
        // After the flop, heads-up unless named; pot 1000.
        {"made hand, nothing owed", afterFlop(0.92, 2, 0, 1000)},
        {"made hand, cheap bet", afterFlop(0.92, 2, 200, 1200)},
        {"made hand, expensive bet", afterFlop(0.92, 2, 1500, 2500)},
        {"draw, nothing owed", afterFlop(0.35, 2, 0, 1000, 9)},
        {"draw, cheap bet", afterFlop(0.35, 2, 200, 1200, 9)},
        {"draw, expensive bet", afterFlop(0.35, 2, 3000, 4000, 9)},
        {"air, nothing owed", afterFlop(0.2, 2, 0, 1000)},
        {"air, cheap bet", afterFlop(0.2, 2, 100, 1100)},
        {"air, expensive bet", afterFlop(0.2, 2, 1000, 2000)},
        {"air into five opponents", afterFlop(0.2, 6, 0, 1000)},
        {"top pair into five opponents", afterFlop(0.8, 6, 0, 1000)},
        {"short stack calls all in", [] {
             BettingSituation s = afterFlop(0.92, 2, 1500, 2500);
             s.cash = 900;
             return s;
         }()},
    };
    return table;
}

Action decideWith(const PlayingStyle& style, const BettingSituation& s, double u, unsigned long long& amount) {
    Action action = FOLD;
    amount = 0;
    StyledPolicy::decide(style, s, [u] { return u; }, action, amount);
    return action;
}

constexpr double kAll = 0.0;         // every chance comes up
constexpr double kNone = 0.9999999;  // no chance below 1 comes up

struct ActionCase {
    const char* situation;
    const char* style;
    double u;
    Action expected;
};

TEST(StyledPolicyTest, ActionInEachSituation) {
    const std::vector<ActionCase> cases = {
        // A premium hand always enters; it raises when the raise chance comes up.
        {"premium early", "tag", kAll, RAISE}, {"premium early", "tag", kNone, CALL},
        {"premium early", "loose-passive", kNone, CALL}, {"premium early", "rock", kAll, RAISE},
        {"premium late", "lag", kAll, RAISE}, {"premium late", "tight-passive", kNone, CALL},
        // A middling hand: too weak early for the tight styles, enough late or for the loose.
        {"middling early", "tag", kAll, FOLD}, {"middling early", "rock", kAll, FOLD},
        {"middling early", "tight-passive", kAll, FOLD}, {"middling early", "loose-passive", kNone, CALL},
        {"middling late", "tag", kAll, RAISE}, {"middling late", "tag", kNone, CALL},
        {"middling late", "lag", kNone, CALL}, {"middling late", "rock", kAll, FOLD},
        // A weak hand folds, except as a steal from late position by the styles that steal.
        {"weak early", "tag", kAll, FOLD}, {"weak early", "lag", kAll, FOLD},
        {"weak early", "loose-passive", kAll, FOLD},
        {"weak late", "tag", kAll, RAISE}, {"weak late", "tag", kNone, FOLD},
        {"weak late", "lag", kAll, RAISE}, {"weak late", "rock", kAll, FOLD},
        {"weak late", "tight-passive", kAll, FOLD}, {"weak late", "loose-passive", kAll, FOLD},
        // The big blind with nothing to pay never folds.
        {"weak in the big blind", "rock", kNone, CHECK}, {"weak in the big blind", "lag", kNone, CHECK},
        // Facing a raise: a premium hand re-raises or calls, a middling one folds early for
        // the tight styles, a weak one folds unless the light re-raise comes up.
        {"premium facing a raise", "tag", kAll, RAISE}, {"premium facing a raise", "tag", kNone, CALL},
        {"premium facing a raise", "loose-passive", kNone, CALL},
        {"middling facing a raise early", "tag", kAll, FOLD}, {"middling facing a raise early", "rock", kAll, FOLD},
        {"weak facing a raise late", "lag", kAll, RAISE}, {"weak facing a raise late", "lag", kNone, FOLD},
        {"weak facing a raise late", "rock", kAll, FOLD},
        // After the flop: a made hand bets or checks, and calls any price it beats.
        {"made hand, nothing owed", "tag", kAll, BET}, {"made hand, nothing owed", "tag", kNone, CHECK},
        {"made hand, nothing owed", "loose-passive", kNone, CHECK},
        {"made hand, cheap bet", "rock", kNone, CALL}, {"made hand, cheap bet", "tag", kAll, RAISE},
        {"made hand, expensive bet", "tight-passive", kNone, CALL},
        // A draw semi-bluffs when the chance comes up and calls a price its outs pay for.
        {"draw, nothing owed", "lag", kAll, BET}, {"draw, nothing owed", "lag", kNone, CHECK},
        {"draw, cheap bet", "tag", kNone, CALL}, {"draw, cheap bet", "rock", kNone, CALL},
        {"draw, cheap bet", "lag", kAll, RAISE},
        {"draw, expensive bet", "tag", kNone, FOLD}, {"draw, expensive bet", "rock", kNone, FOLD},
        // Air bluffs at the style's rate, folds to a bet unless it is cheap for a loose style.
        {"air, nothing owed", "lag", kAll, BET}, {"air, nothing owed", "rock", kNone, CHECK},
        {"air, cheap bet", "tag", kNone, FOLD}, {"air, cheap bet", "rock", kNone, FOLD},
        {"air, cheap bet", "loose-passive", kNone, CALL},
        {"air, expensive bet", "tag", kNone, FOLD}, {"air, expensive bet", "loose-passive", kNone, FOLD},
        {"air, expensive bet", "loose-passive", kAll, CALL},
        // No bluff into five opponents; a pair is not strong against five either.
        {"air into five opponents", "lag", kAll, CHECK}, {"top pair into five opponents", "tag", kNone, CHECK},
        // A call that takes the whole stack is an all-in.
        {"short stack calls all in", "tight-passive", kNone, ALL_IN},
    };
    for (const ActionCase& c : cases) {
        unsigned long long amount = 0;
        const Action action = decideWith(style(c.style), situations().at(c.situation), c.u, amount);
        EXPECT_EQ(std::string(nameOf(action)), nameOf(c.expected)) << c.situation << " / " << c.style << " / u " << c.u;
    }
}

TEST(StyledPolicyTest, AmountsGoWithTheMove) {
    struct AmountCase {
        const char* situation;
        const char* style;
        double u;
        unsigned long long amount;
    };
    const std::vector<AmountCase> cases = {
        // An unraised pot is raised to three big blinds at least.
        {"premium early", "tag", kAll, 300},
        {"premium early", "tag", kNone, kBlind},
        // A re-raise goes to three times the raise.
        {"premium facing a raise", "tag", kAll, 900},
        // After the flop the bet is a share of the pot (tight-aggressive: the pot, loose-
        // aggressive: 0.8 of it) in whole big blinds; a call is the bet.
        {"made hand, nothing owed", "tag", kAll, 1000},
        {"made hand, nothing owed", "lag", kAll, 800},
        {"made hand, cheap bet", "rock", kNone, 200},
        // A raise of a 200 bet into 1200: by the style's share of 1400, in whole big blinds.
        {"made hand, cheap bet", "tag", kAll, 200 + 1400},
        {"made hand, cheap bet", "lag", kAll, 200 + 1100},
        // All in: the stack plus the round total.
        {"short stack calls all in", "tight-passive", kNone, 900},
    };
    for (const AmountCase& c : cases) {
        unsigned long long amount = 0;
        const Action action = decideWith(style(c.style), situations().at(c.situation), c.u, amount);
        EXPECT_EQ(amount, c.amount) << c.situation << " / " << c.style << " (" << nameOf(action) << ")";
    }
}

// The share of each move over many decisions with the game's random sequence.
std::map<Action, double> measure(const PlayingStyle& style, const BettingSituation& s, int decisions) {
    seedRandom48(20);
    std::map<Action, double> shares;
    for (int i = 0; i < decisions; ++i) {
        Action action = FOLD;
        unsigned long long amount = 0;
        StyledPolicy::decide(style, s, &drawFraction48, action, amount);
        shares[action] += 1.0 / decisions;
    }
    return shares;
}

TEST(StyledPolicyTest, MixedChancesOverManyDice) {
    constexpr int kDecisions = 40000;
    struct ChanceCase {
        const char* situation;
        const char* style;
        Action action;
        double (*expected)(const PlayingStyle&, const BettingSituation&);
    };
    const std::vector<ChanceCase> cases = {
        // A premium hand enters always and raises at the style's raise rate.
        {"premium early", "tag", RAISE, [](const PlayingStyle& p, const BettingSituation&) { return p.openRaise; }},
        {"premium early", "loose-passive", CALL,
         [](const PlayingStyle& p, const BettingSituation&) { return 1 - p.openRaise; }},
        // A hand inside the blend below the threshold enters with its clearing chance.
        {"near the rock's threshold late", "rock", FOLD,
         [](const PlayingStyle& p, const BettingSituation& s) {
             return 1 - StyledPolicy::clearChance(s.strength, StyledPolicy::openThreshold(p, s), p.blend);
         }},
        {"middling early", "lag", RAISE,
         [](const PlayingStyle& p, const BettingSituation& s) {
             return StyledPolicy::clearChance(s.strength, StyledPolicy::openThreshold(p, s), p.blend) * p.openRaise;
         }},
        // Steals from the button with a weak hand.
        {"weak late", "lag", RAISE, [](const PlayingStyle& p, const BettingSituation&) { return p.steal; }},
        // Re-raises of a raise with a premium hand; light re-raises with a weak one.
        {"premium facing a raise", "tag", RAISE,
         [](const PlayingStyle& p, const BettingSituation&) { return p.threeBetRate; }},
        {"weak facing a raise late", "lag", RAISE,
         [](const PlayingStyle& p, const BettingSituation&) { return p.threeBetBluff; }},
        // After the flop: value bets, and the bluffs that fill in when the value bet does not come.
        {"made hand, nothing owed", "tight-passive", BET,
         [](const PlayingStyle& p, const BettingSituation&) { return p.betRate + (1 - p.betRate) * p.bluff; }},
        {"air, nothing owed", "tag", BET, [](const PlayingStyle& p, const BettingSituation&) { return p.bluff; }},
        {"draw, nothing owed", "lag", BET,
         [](const PlayingStyle& p, const BettingSituation&) { return p.semiBluff + (1 - p.semiBluff) * p.bluff; }},
        {"made hand, cheap bet", "loose-passive", RAISE,
         [](const PlayingStyle& p, const BettingSituation&) { return p.raiseRate; }},
        {"draw, cheap bet", "lag", RAISE,
         [](const PlayingStyle& p, const BettingSituation&) { return p.semiBluff / 2; }},
        // A calling station's calls at a price its hand does not pay.
        {"air, expensive bet", "loose-passive", CALL,
         [](const PlayingStyle& p, const BettingSituation&) { return p.stickiness; }},
    };
    for (const ChanceCase& c : cases) {
        const PlayingStyle& s = style(c.style);
        const BettingSituation& situation = situations().at(c.situation);
        const double expected = c.expected(s, situation);
        // The move must be a real mix here, or the case measures nothing.
        EXPECT_GT(expected, 0.0) << c.situation << " / " << c.style;
        EXPECT_LT(expected, 1.0) << c.situation << " / " << c.style;
        const double measured = measure(s, situation, kDecisions)[c.action];
        // Five standard errors of a share over kDecisions draws.
        const double tolerance = 5 * std::sqrt(expected * (1 - expected) / kDecisions);
        EXPECT_NEAR(measured, expected, tolerance) << c.situation << " / " << c.style << " / " << nameOf(c.action);
    }
}

TEST(StyledPolicyTest, StylesAreFoundByNameOrKey) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Classic", "Classic"}, {"classic", "Classic"}, {"TAG", "Tight-aggressive"},
        {"tight-aggressive", "Tight-aggressive"}, {"lag", "Loose-aggressive"}, {"Tight-passive", "Tight-passive"},
        {"loose-passive", "Loose-passive"}, {"ROCK", "Rock"},
    };
    for (const auto& [text, name] : cases) {
        const PlayingStyle* found = PlayingStyles::find(text);
        ASSERT_NE(found, nullptr) << text;
        EXPECT_EQ(std::string(found->name), name) << text;
    }
    EXPECT_EQ(PlayingStyles::find("maniac"), nullptr);
    EXPECT_EQ(PlayingStyles::find(""), nullptr);
    EXPECT_TRUE(PlayingStyles::classic().classic);
    for (const PlayingStyle& s : PlayingStyles::all()) {
        if (&s != &PlayingStyles::classic()) {
            EXPECT_FALSE(s.classic) << s.name;
        }
    }
}

// Profiles store style names; every name they may hold is a style, and every style a name.
TEST(StyledPolicyTest, ProfileStyleNamesAreTheStyles) {
    ASSERT_EQ(PlayingStyles::all().size(), PLAYING_STYLE_NAMES.size());
    for (size_t i = 0; i < PLAYING_STYLE_NAMES.size(); ++i) {
        EXPECT_EQ(std::string(PlayingStyles::all()[i].name), PLAYING_STYLE_NAMES[i]);
    }
}

TEST(StyledPolicyTest, SeatStyleFromProfileAndSetting) {
    struct ProfileCase {
        std::string stored;
        bool mixed;
        std::string plays;
    };
    const std::vector<ProfileCase> cases = {
        {"Rock", false, "Classic"},        {"Rock", true, "Rock"},
        {"Loose-passive", true, "Loose-passive"}, {"", true, "Classic"},
        {"Maniac", true, "Classic"},       {"Tight-aggressive", false, "Classic"},
    };
    for (const ProfileCase& c : cases) {
        EXPECT_EQ(std::string(PlayingStyles::forProfile(c.stored, c.mixed).name), c.plays)
            << c.stored << (c.mixed ? " mixed" : " classic");
    }
}

TEST(StyledPolicyTest, SeatsActingAfter) {
    struct PositionCase {
        int seat;
        int button;
        std::vector<int> active;
        int after;
    };
    const std::vector<PositionCase> cases = {
        {3, 3, {0, 1, 2, 3, 4, 5}, 0},   // the button acts last
        {4, 3, {0, 1, 2, 3, 4, 5}, 5},   // the first seat after it leads
        {0, 3, {0, 1, 2, 3, 4, 5}, 3},   // 1, 2 and the button after it
        {5, 8, {0, 5, 6}, 1},            // wrapping: 0 leads, then 5, then 6
        {6, 8, {0, 5, 6}, 0},            // the button folded: the last seat before it is last
        {2, 2, {2}, 0},                  // alone
        {1, -1, {0, 1, 2}, -1},          // no button known
    };
    for (const PositionCase& c : cases) {
        EXPECT_EQ(StyledPolicy::seatsActingAfter(c.seat, c.button, c.active), c.after)
            << "seat " << c.seat << " button " << c.button;
    }
}

TEST(StyledPolicyTest, DrawOuts) {
    struct DrawCase {
        const char* hole;
        const char* board;
        int outs;
    };
    const std::vector<DrawCase> cases = {
        {"Ah 7h", "Kh 2h 9c", 9},        // flush draw
        {"9c 8d", "7h 6s 2c", 8},        // open-ended
        {"9c 8d", "Jh 6s 2c", 0},        // nothing: 6 8 9 J needs two cards
        {"9c 8d", "Th 6s 2c", 4},        // inside: a seven
        {"Ac 2d", "3h 4s Kc", 4},        // the wheel's five
        {"Ah 7h", "Kh 2h 9h", 0},        // a made flush draws nothing
        {"9c 8d", "7h 6s 5c", 0},        // a made straight
        {"2c 3d", "Th Js Qc Kd", 0},     // the board's own draw is everybody's (an ace or a nine fills it for all)
        {"Ah 7h", "Kh 2h 9c Td 4s", 0},  // the river: nothing to come
        {"Ac Kd", "", 0},                // before the flop
        {"Ah 5h", "6h 7h 8c", 9},        // flush and open-ended: the larger count
    };
    for (const DrawCase& c : cases) {
        EXPECT_EQ(DrawOuts::count(mask(c.hole), mask(c.board)), c.outs) << c.hole << " on " << c.board;
    }
}

// Through the seat: a style set on the seat decides, Classic (or none) keeps the old policy.
TEST(StyledPolicyTest, SeatWithAStyleUsesIt) {
    struct SeatCase {
        const char* style;  // null: no style set
        const char* hole;
        Action expected;
    };
    const std::vector<SeatCase> cases = {
        // 7-2 offsuit facing the big blind: every style but Classic folds it; Classic, as
        // ever, folds a weak hand unless its dice come above 85 and the odds allow a call.
        {"rock", "7c 2d", FOLD},
        {"lag", "7c 2d", FOLD},
        // Aces never fold facing the big blind.
        {"rock", "Ac Ad", CALL},
        {"loose-passive", "Ac Ad", CALL},
    };
    for (const SeatCase& c : cases) {
        enginetest::SeatSituation table(8);
        table.maxBid = kBlind;
        table.totalPot = 150;
        table.seat->style = c.style ? PlayingStyles::find(c.style) : nullptr;
        for (int cardIndex : enginetest::cards(c.hole)) table.seat->addHoleCard(cardIndex);
        int raises = 0;
        for (long seed = 1; seed <= 200; ++seed) {
            seedRandom48(seed);
            Action action = FOLD;
            unsigned long long amount = 0;
            table.seat->turn(action, amount);
            // A raise stands in for a call where the style raises with the hand.
            if (action == RAISE && c.expected == CALL) {
                ++raises;
                continue;
            }
            ASSERT_EQ(std::string(nameOf(action)), nameOf(c.expected)) << c.style << " " << c.hole << " seed " << seed;
        }
        if (c.expected == CALL) {
            EXPECT_GT(raises, 0) << c.style << " never raised " << c.hole;
        }
    }
}

}  // namespace
}  // namespace poker
