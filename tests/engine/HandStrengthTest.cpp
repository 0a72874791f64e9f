// The hand estimates against plain references written here: every opponent pair evaluated
// with the general evaluator, every turn and river visited in both orders, the counters
// kept as the definition states them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SeatSituation.h"
#include "engine/BoardPairValues.h"
#include "engine/HandEstimator.h"
#include "engine/Player.h"
#include "engine/OpponentModel.h"
#include "engine/OpponentWeights.h"
#include "handeval/handeval.h"
#include "stage/base/Log.h"

namespace poker {
namespace {

// Turns a rank and a suit letter into a card number from 0 to 51, as suit times 13 plus rank. "2h"
// is 0, "Ah" is 12, "2d" is 13 and "As" is 3 * 13 + 12 = 51. Both letters must come from the two
// strings, in exactly this case.
int card(const std::string& text) {
    const std::string ranks = "23456789TJQKA";
    const std::string suits = "hdcs";
    return static_cast<int>(suits.find(text[1]) * 13 + ranks.find(text[0]));
}

// Steps three characters at a time, two for the card and one for the space, so cards must be
// separated by exactly one space. The condition i + 1 < size lets the last card do without a
// trailing space, and an empty list gives the mask as it was built, which stands for the board
// before the flop.
StdDeck_CardMask cards(const std::string& list) {
    StdDeck_CardMask mask;
    for (size_t i = 0; i + 1 < list.size(); i += 3) mask |= handeval::cardMask(card(list.substr(i, 2)));
    return mask;
}

std::uint32_t value(StdDeck_CardMask mask) {
    return handeval::evaluate(mask, handeval::numCards(mask));
}

// Goes through each pair of unseen cards once, as high > low, and sums the weights of the pairs
// beaten plus half of those tied. The divisor is the number of pairs and not the sum of the
// weights, so weights below 1 lower the result. The tests compare doubles for exact equality, so
// another order of additions could change the last bit and fail them.
double referenceStrength(StdDeck_CardMask hole, StdDeck_CardMask board, const std::vector<float>* weights) {
    const StdDeck_CardMask mine = hole | board;
    const std::uint32_t myValue = value(mine);
    double ahead = 0.0;
    double tied = 0.0;
    int count = 0;
    for (int high = 51; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low) {
            if (handeval::containsCard(mine, high) || handeval::containsCard(mine, low)) continue;
            const std::uint32_t theirs = value(handeval::cardMask(low) | handeval::cardMask(high) | board);
            // Weights sit in a 52 by 52 layout indexed by low * 52 + high, and only entries with
            // low < high are read.
            const double w = weights ? (*weights)[static_cast<size_t>(low * 52 + high)] : 1.0;
            if (myValue > theirs) ahead += w;
            if (myValue == theirs) tied += w;
            ++count;
        }
    }
    return (ahead + tied / 2) / count;
}

// 0 is ahead, 1 tied, 2 behind. The numbers serve as indexes into the hp tables below, so they
// cannot be changed on their own.
int standingOf(std::uint32_t mine, std::uint32_t theirs) {
    if (mine > theirs) return 0;
    if (mine == theirs) return 1;
    return 2;
}

// Counts, for each opponent pair, how the standing now turns into the standing after the cards to
// come: hp[now][then], with hpTotal[now] as the row sum. On the flop seven cards are known, which
// leaves 45 * 44 = 1980 ordered turn and river draws per pair. On the turn 44 river cards are
// left.
void referencePotential(StdDeck_CardMask hole, StdDeck_CardMask board, GameState state, double& positive,
                        double& negative) {
    const StdDeck_CardMask mine = hole | board;
    const std::uint32_t myValue = value(mine);
    int hp[3][3] = {};
    int hpTotal[3] = {};
    for (int high = 51; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low) {
            if (handeval::containsCard(mine, high) || handeval::containsCard(mine, low)) continue;
            const StdDeck_CardMask pair = handeval::cardMask(low) | handeval::cardMask(high);
            const int now = standingOf(myValue, value(pair | board));
            const StdDeck_CardMask used = mine | pair;
            if (state == FLOP) {
                for (int t = 0; t < 52; ++t) {
                    if (handeval::containsCard(used, t)) continue;
                    // The river runs over all cards again and not just those above t, so each two
                    // cards are counted in both orders. This doubles the counts as well as the
                    // totals.
                    for (int r = 0; r < 52; ++r) {
                        if (r == t || handeval::containsCard(used, r)) continue;
                        const StdDeck_CardMask more = handeval::cardMask(t) | handeval::cardMask(r);
                        const int then = standingOf(value(hole | board | more), value(pair | board | more));
                        ++hp[now][then];
                        ++hpTotal[now];
                    }
                }
            } else if (state == TURN) {
                for (int t = 0; t < 52; ++t) {
                    if (handeval::containsCard(used, t)) continue;
                    const StdDeck_CardMask more = handeval::cardMask(t);
                    const int then = standingOf(value(hole | board | more), value(pair | board | more));
                    ++hp[now][then];
                    ++hpTotal[now];
                }
            } else if (state == RIVER) {
                ++hp[now][now];
                ++hpTotal[now];
            }
        }
    }
    // The conversion to int drops a half: 10 behind and 3 tied give 11, not 11.5. The estimator is
    // compared exactly, so this rounding is part of the definition. If 2 of those move from behind
    // to ahead, 1 from behind to tied and 1 from tied to ahead, the result is (2 + 0.5 + 0.5) /
    // 11.
    const int dP = static_cast<int>(hpTotal[2] + hpTotal[1] * 0.5);
    positive = dP == 0 ? 0.0 : (hp[2][0] + hp[2][1] * 0.5 + hp[1][0] * 0.5) / dP;
    // The mirror image for losing ground: the divisor starts from the pairs now beaten, and ahead
    // to behind counts in full, while a move into or out of a tie counts half.
    const int dN = static_cast<int>(hpTotal[0] + hpTotal[1] * 0.5);
    negative = dN == 0 ? 0.0 : (hp[0][2] + hp[1][2] * 0.5 + hp[0][1] * 0.5) / dN;
}

// Weights of an opponent after a few actions, so that strong, middling and weak pairs all
// carry different weights.
std::vector<float> weightsAfter(const std::vector<Action>& actions) {
    std::vector<float> weights = OpponentModel::initialWeights();
    for (Action action : actions) OpponentModel::applyAction(weights, action);
    return weights;
}

// The state must fit the number of board cards, as the tests choose the expected pair count and
// the street to calculate from it.
struct Spot {
    const char* hole;
    const char* board;
    GameState state;
};

// River and turn spots, where the plain count is small.
const std::vector<Spot> kRiverAndTurnSpots = {
    {"Ah Kh", "2h 7h Jh 9c 3d", RIVER},   // nut flush
    {"7c 2d", "As Kd Qh 9s 4c", RIVER},   // nothing
    {"Qs Qd", "Qc 5h 5d 8s 2c", RIVER},   // full house
    {"Td 9d", "Jc 8h 2s 3h", TURN},       // open-ended straight draw
    {"Ah Ad", "Kc Kd 7h 2s", TURN},       // overpair on a paired board
    {"5h 4h", "6h 7h Kc Ks", TURN},       // straight-flush draw
};

// Without weights the sums are whole numbers and halves, which a double holds exactly, so strict
// equality is a fair demand here.
TEST(HandStrengthTest, UniformStrengthIsTheShareOfPairsBeaten) {
    for (const Spot& s : kRiverAndTurnSpots) {
        const HandEstimator estimator(cards(s.hole), cards(s.board));
        EXPECT_EQ(estimator.handStrength(nullptr), referenceStrength(cards(s.hole), cards(s.board), nullptr))
            << s.hole << " / " << s.board;
        // On the river 45 cards are unseen, which makes 45 * 44 / 2 = 990 pairs; on the turn it is
        // 46 * 45 / 2 = 1035.
        EXPECT_EQ(estimator.pairCount(), s.state == RIVER ? 990 : 1035);
    }
}

TEST(HandStrengthTest, WeightedStrengthSumsTheOpponentsWeights) {
    const std::vector<float> calledAndRaised = weightsAfter({CALL, RAISE, CALL});
    const std::vector<float> folded = weightsAfter({FOLD});
    for (const Spot& s : kRiverAndTurnSpots) {
        const HandEstimator estimator(cards(s.hole), cards(s.board));
        for (const std::vector<float>* w : {&calledAndRaised, &folded}) {
            EXPECT_EQ(estimator.handStrength(w->data()), referenceStrength(cards(s.hole), cards(s.board), w))
                << s.hole << " / " << s.board;
        }
        // The mean is taken over the finished strengths, one per opponent, and not over mixed
        // weights. The sum runs in the same order as the list given to meanHandStrength.
        const double mean = (referenceStrength(cards(s.hole), cards(s.board), &calledAndRaised) +
                             referenceStrength(cards(s.hole), cards(s.board), &folded)) /
                            2;
        EXPECT_EQ(estimator.meanHandStrength({calledAndRaised.data(), folded.data()}), mean);
        // With no opponents to average over, the mean falls back to the uniform strength and does
        // not divide by zero.
        EXPECT_EQ(estimator.meanHandStrength({}), estimator.handStrength(nullptr));
    }
}

// The counterpart of weightsAfter for weights kept by band: the same actions in the same order
// must lead to the same pair weights.
OpponentWeights bandWeightsAfter(const std::vector<Action>& actions) {
    OpponentWeights weights;
    for (Action action : actions) weights.apply(action);
    return weights;
}

// Against weights kept by band, the strength is the pair-by-pair one, bit for bit: counted
// per band where the sum cannot round, pair by pair where a weight is too fine for that.
TEST(HandStrengthTest, StrengthAgainstBandWeightsIsThePairByPairStrength) {
    const std::vector<std::vector<Action>> sequences = {
        {},
        {RAISE},
        {CALL, RAISE, CALL},
        {FOLD},
        {CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL},
        {FOLD, BET, BET, BET, CALL, CALL, CALL},  // strong pairs a hair above 0: pair by pair
    };
    // Records whether some weight lies above 0 but below 2 to the power -17. The check at the end
    // then fails if a change to the weights or the sequences leaves the pair-by-pair path
    // untested.
    bool fineWeightSeen = false;
    std::vector<Spot> spots = kRiverAndTurnSpots;
    // The shared list has only turn and river spots, so two flops and an empty board are added to
    // a copy of it.
    spots.push_back({"Jc Td", "9h 8c 2d", FLOP});
    spots.push_back({"Ah 5h", "Kh 8h 8c", FLOP});
    spots.push_back({"7d 7s", "", PREFLOP});
    for (const Spot& spot : spots) {
        SCOPED_TRACE(std::string(spot.hole) + " / " + spot.board);
        const HandEstimator estimator(cards(spot.hole), cards(spot.board));
        std::vector<OpponentWeights> models;
        std::vector<std::vector<float>> pairs;
        for (const std::vector<Action>& sequence : sequences) {
            models.push_back(bandWeightsAfter(sequence));
            pairs.push_back(models.back().pairWeights());
            for (float w : models.back().bands()) fineWeightSeen = fineWeightSeen || (w > 0.0f && w < 0x1p-17f);
            EXPECT_EQ(estimator.bandStrength(&models.back()), estimator.handStrength(pairs.back().data()))
                << sequence.size() << " actions";
        }
        EXPECT_EQ(estimator.bandStrength(nullptr), estimator.handStrength(nullptr));
        // Pointers into models and pairs are collected only now that both are full. Taken in the
        // loop above, they could be left dangling when a later push_back moves the elements.
        std::vector<const OpponentWeights*> byBand;
        std::vector<const float*> byPair;
        for (size_t i = 0; i < models.size(); ++i) {
            byBand.push_back(&models[i]);
            byPair.push_back(pairs[i].data());
        }
        // Both lists name the opponents in the same order, so the two means add the same terms in
        // the same sequence and can be compared exactly.
        EXPECT_EQ(estimator.meanBandStrength(byBand), estimator.meanHandStrength(byPair));
        EXPECT_EQ(estimator.meanBandStrength({}), estimator.handStrength(nullptr));
    }
    EXPECT_TRUE(fineWeightSeen) << "no case takes the pair-by-pair path";
}

// The shared values of every pair on a board are the evaluator's values of the seven cards,
// in both layouts, and the cache never hands out another board's values. The boards include
// every way a pair can make a flush (one card or two of a suit the board holds three, four
// or five of) and boards whose ranks leave few pairs of a rank.
TEST(HandStrengthTest, BoardPairValuesAreTheEvaluatorsValues) {
    // The empty board and "9h 8c 2d" each appear twice with other boards between, so a board is
    // also asked for again after the cache has served different ones.
    const std::vector<std::string> boards = {"",
                                             "9h 8c 2d",
                                             "Kh 8h 8c 2s",
                                             "2h 7h Jh 9c 3d",
                                             "9h 8c 2d",
                                             "",
                                             "2h 7h Jh",
                                             "Ah Kh Qh Th",
                                             "Kh 8h 3h 2h 9d",
                                             "2s 7s Js 9s 3s",
                                             "9h 9c 9d",
                                             "8h 8d 8c 8s 2h",
                                             "As Ks Qs Js Ts",
                                             "5d 4d 3d 2d Ad",
                                             "Ah Ad Kh Kd Qc"};
    for (const std::string& text : boards) {
        SCOPED_TRACE("board " + text);
        const StdDeck_CardMask board = cards(text);
        const std::shared_ptr<const BoardPairValues> values = BoardPairValues::of(board);
        ASSERT_EQ(values->board(), board);
        // Asking again while the first result is still held must return the same object, not just
        // equal values.
        EXPECT_EQ(BoardPairValues::of(board), values) << "valued twice";
        for (int high = 1; high < 52; ++high) {
            for (int low = 0; low < high; ++low) {
                // A pair that shares a card with the board cannot be held, and the combined mask
                // would have too few cards to compare with.
                if (handeval::containsCard(board, low) || handeval::containsCard(board, high)) continue;
                ASSERT_EQ(values->value(low, high), value(handeval::cardMask(low) | handeval::cardMask(high) | board))
                    << low << "," << high;
            }
        }
        const BoardPairValues::BandOrder& order = BoardPairValues::bandOrder();
        int offBoard[BoardPairValues::kBandGroups] = {};
        // Entry j of the band order names a pair by its index in pairs(), and
        // bandOrderedValues()[j] must be the value of that pair. The loop covers pairs that touch
        // the board as well; for those it only demands that the two layouts agree.
        for (size_t j = 0; j < order.index.size(); ++j) {
            const BoardPairValues::Pair& p = BoardPairValues::pairs()[order.index[j]];
            ASSERT_EQ(values->bandOrderedValues()[j], values->value(p.low, p.high)) << int{p.low} << "," << int{p.high};
            // Counts, for each band group, the pairs that share no card with the board. The group
            // is found through the pair's slot, and offBoardCount must give the same number.
            if ((p.bits & board.bits) == 0) ++offBoard[order.groupOfSlot[p.slot]];
        }
        for (int group = 0; group < BoardPairValues::kBandGroups; ++group) {
            EXPECT_EQ(values->offBoardCount(group), offBoard[group]) << "group " << group;
        }
    }
}

TEST(HandStrengthTest, FlopStrength) {
    const std::vector<float> raised = weightsAfter({RAISE, BET});
    const StdDeck_CardMask hole = cards("Jc Td");
    const StdDeck_CardMask board = cards("9h 8c 2d");
    const HandEstimator estimator(hole, board);
    // Five known cards leave 47, which makes 47 * 46 / 2 = 1081 pairs.
    EXPECT_EQ(estimator.pairCount(), 1081);
    EXPECT_EQ(estimator.handStrength(nullptr), referenceStrength(hole, board, nullptr));
    EXPECT_EQ(estimator.handStrength(raised.data()), referenceStrength(hole, board, &raised));
}

TEST(HandStrengthTest, PotentialOnTheTurnMatchesTheCount) {
    for (const Spot& s : kRiverAndTurnSpots) {
        if (s.state != TURN) continue;
        // Starts at -1, which no potential can be, so an output that handPotential leaves
        // unwritten fails the comparison.
        double positive = -1.0;
        double negative = -1.0;
        HandEstimator(cards(s.hole), cards(s.board)).handPotential(TURN, positive, negative);
        double refPositive = 0.0;
        double refNegative = 0.0;
        referencePotential(cards(s.hole), cards(s.board), TURN, refPositive, refNegative);
        EXPECT_EQ(positive, refPositive) << s.hole << " / " << s.board;
        EXPECT_EQ(negative, refNegative) << s.hole << " / " << s.board;
    }
}

// One flop is enough for the plain count: 1081 pairs with 1980 draws each are over two million
// run-outs, with two evaluations for each.
TEST(HandStrengthTest, PotentialOnTheFlopMatchesTheCount) {
    const StdDeck_CardMask hole = cards("Ah 5h");
    const StdDeck_CardMask board = cards("Kh 8h 8c");
    double positive = -1.0;
    double negative = -1.0;
    HandEstimator(hole, board).handPotential(FLOP, positive, negative);
    double refPositive = 0.0;
    double refNegative = 0.0;
    referencePotential(hole, board, FLOP, refPositive, refNegative);
    EXPECT_EQ(positive, refPositive);
    EXPECT_EQ(negative, refNegative);
    // The chosen hand can both gain and lose ground, so the equality above is not just zero
    // against zero.
    EXPECT_GT(positive, 0.0);
    EXPECT_GT(negative, 0.0);
}

TEST(HandStrengthTest, NoPotentialOnTheRiverOrBeforeTheFlop) {
    double positive = -1.0;
    double negative = -1.0;
    HandEstimator(cards("Td 9d"), cards("Jc 8h 2s 3h 4d")).handPotential(RIVER, positive, negative);
    EXPECT_EQ(positive, 0.0);
    EXPECT_EQ(negative, 0.0);
    // Set back to -1 so that zeros left from the river call cannot pass for an answer to the
    // second one.
    positive = negative = -1.0;
    HandEstimator(cards("Td 9d"), StdDeck_CardMask{}).handPotential(PREFLOP, positive, negative);
    EXPECT_EQ(positive, 0.0);
    EXPECT_EQ(negative, 0.0);
}

TEST(HandStrengthTest, BoardThatDoesNotFitTheStreetGivesNoPotential) {
    double positive = -1.0;
    double negative = -1.0;
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it must not stay installed after this
    // test.
    const stage::LogSink previous = stage::setLogSink(
        [&lines](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    // A turn board passed as the flop: logged, both 0, nothing evaluated beyond seven cards.
    HandEstimator(cards("Td 9d"), cards("Jc 8h 2s 3h")).handPotential(FLOP, positive, negative);
    // The old sink is put back before any check, because a failing ASSERT leaves the function at
    // once and would otherwise leave the capturing sink in place.
    stage::setLogSink(previous);
    EXPECT_EQ(positive, 0.0);
    EXPECT_EQ(negative, 0.0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Classes/engine/HandEstimator function:handPotential"), std::string::npos) << lines[0];
}

// A computer seat on a flop whose two opponents have acted.
struct FlopSeat {
    // The order of these members matters: seat, raiser and caller are taken from table, so table
    // has to be built first.
    enginetest::SeatSituation table{2};
    Player& seat = *table.seat;
    Player* raiser = table.opponents[0].get();
    Player* caller = table.opponents[1].get();
    StdDeck_CardMask hole = cards("Ah 5h");
    StdDeck_CardMask board = cards("Kh 8h 8c");

    // The seat gets the same two cards that hole holds. The tests calculate their references from
    // hole and board while the seat uses its own cards, so the two must be changed together.
    FlopSeat() {
        seat.addHoleCard(card("Ah"));
        seat.addHoleCard(card("5h"));
        table.board = board;
        table.state = FLOP;
        seat.notifyPlayerAction(raiser, RAISE);
        seat.notifyPlayerAction(caller, CALL);
        seat.notifyPlayerAction(&seat, BET);  // its own action: no entry
    }
};

// Each opponent's entry must hold the weights of that opponent's own actions, and calcHandStrength
// must choose the entry by the player it is given. Null asks for the uniform strength.
TEST(HandStrengthTest, SeatStrengthAgainstEachOpponent) {
    FlopSeat f;
    ASSERT_EQ(f.seat.opponentModel.size(), 2u);
    const std::vector<float> raised = weightsAfter({RAISE});
    const std::vector<float> called = weightsAfter({CALL});
    EXPECT_EQ(f.seat.opponentModel.at(f.raiser).pairWeights(), raised);
    EXPECT_EQ(f.seat.opponentModel.at(f.caller).pairWeights(), called);
    EXPECT_EQ(f.seat.calcHandStrength(f.raiser), referenceStrength(f.hole, f.board, &raised));
    EXPECT_EQ(f.seat.calcHandStrength(f.caller), referenceStrength(f.hole, f.board, &called));
    EXPECT_EQ(f.seat.calcHandStrength(nullptr), referenceStrength(f.hole, f.board, nullptr));
    // A seat that has not acted this hand is read with uniform weights.
    Player stranger(&f.table, COMPUTER, 100, 5);
    EXPECT_EQ(f.seat.calcHandStrength(&stranger), referenceStrength(f.hole, f.board, nullptr));
}

// At slow speed the seat adds its chance to improve: mean + (1 - mean) * positive, so a mean of
// 0.6 with a potential of 0.2 gives 0.6 + 0.4 * 0.2 = 0.68. At the other two speeds the mean
// stands alone.
TEST(HandStrengthTest, EffectiveStrengthAtEachSpeed) {
    FlopSeat f;
    const std::vector<float> raised = weightsAfter({RAISE});
    const std::vector<float> called = weightsAfter({CALL});
    const double mean =
        (referenceStrength(f.hole, f.board, &raised) + referenceStrength(f.hole, f.board, &called)) / 2;
    double positive = 0.0;
    double negative = 0.0;
    referencePotential(f.hole, f.board, FLOP, positive, negative);
    // With a potential of zero the slow formula would equal the plain mean, and the speeds could
    // not be told apart.
    ASSERT_GT(positive, 0.0);

    f.seat.speed = GAME_SPEED_SLOW;
    EXPECT_EQ(f.seat.calcEffectiveHandStrength(), mean + (1 - mean) * positive);
    for (const GameSpeed speed : {GAME_SPEED_NORMAL, GAME_SPEED_FAST}) {
        f.seat.speed = speed;
        EXPECT_EQ(f.seat.calcEffectiveHandStrength(), mean) << "speed " << speed;
    }
    double seatPositive = -1.0;
    double seatNegative = -1.0;
    // The speed is still the fast one from the loop, so this also shows that asking for the
    // potential directly does not depend on the speed.
    f.seat.calcHandPotential(seatPositive, seatNegative);
    EXPECT_EQ(seatPositive, positive);
    EXPECT_EQ(seatNegative, negative);

    // A new hand forgets the opponents: the plain uniform strength.
    f.seat.reset();
    // The same cards are dealt again on the same board, so the forgotten opponents are what turns
    // the mean back into the uniform strength.
    f.seat.addHoleCard(card("Ah"));
    f.seat.addHoleCard(card("5h"));
    EXPECT_TRUE(f.seat.opponentModel.empty());
    f.seat.speed = GAME_SPEED_NORMAL;
    EXPECT_EQ(f.seat.calcEffectiveHandStrength(), referenceStrength(f.hole, f.board, nullptr));
}

// An opponent that folded this hand keeps its entry, and the effective strength averages
// over every entry, the folded one included.
TEST(HandStrengthTest, EffectiveStrengthCountsFoldedOpponents) {
    FlopSeat f;
    Player folder(&f.table, COMPUTER, 100, 5);
    f.seat.notifyPlayerAction(&folder, FOLD);
    folder.folded = true;
    ASSERT_EQ(f.seat.opponentModel.size(), 3u);
    const std::map<Player*, std::vector<float>> expectedWeights = {
        {f.raiser, weightsAfter({RAISE})}, {f.caller, weightsAfter({CALL})}, {&folder, weightsAfter({FOLD})}};
    // The sum in the model's own order, so that the mean is bit for bit the same.
    double sum = 0.0;
    // Walks the seat's own model and looks the expected weights up by player, as the order of
    // entries keyed by pointer is not known beforehand and a sum of three doubles can round
    // differently in another order.
    for (const auto& entry : f.seat.opponentModel) {
        sum += referenceStrength(f.hole, f.board, &expectedWeights.at(entry.first));
    }
    const double withFolder = sum / 3;
    const double withoutFolder = (referenceStrength(f.hole, f.board, &expectedWeights.at(f.raiser)) +
                                  referenceStrength(f.hole, f.board, &expectedWeights.at(f.caller))) /
                                 2;
    // Makes sure that the two possible answers differ on this hand; otherwise the last check could
    // not show whether the folded seat was counted.
    ASSERT_NE(withFolder, withoutFolder);
    f.seat.speed = GAME_SPEED_NORMAL;
    EXPECT_EQ(f.seat.calcEffectiveHandStrength(), withFolder);
}

// A seat keeps its estimator through a street; a new street, new cards or a new hand must
// not find the old one.
TEST(HandStrengthTest, TheSeatsEstimateFollowsTheBoardAndItsCards) {
    struct Step {
        const char* hole;
        const char* board;
        GameState state;
    };
    // The steps change one thing after another: nothing, then the board by one card twice, then
    // only the hole cards, then board and street back to a flop. An estimator kept too long would
    // give the strength of the step before.
    const Step steps[] = {
        {"Ah 5h", "Kh 8h 8c", FLOP},       {"Ah 5h", "Kh 8h 8c", FLOP},  // the same street again
        {"Ah 5h", "Kh 8h 8c 2h", TURN},    {"Ah 5h", "Kh 8h 8c 2h 9s", RIVER},
        {"Qs Qd", "Kh 8h 8c 2h 9s", RIVER},  // a new hand on the same cards of the board
        {"Qs Qd", "Jc 4d 3s", FLOP},
    };
    enginetest::SeatSituation table{1};
    Player& seat = *table.seat;
    // At this speed no potential is added, and with no actions seen the model is empty, so the
    // effective strength must equal the uniform reference.
    seat.speed = GAME_SPEED_FAST;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.hole) + " / " + step.board);
        seat.reset();
        seat.addHoleCard(card(std::string(step.hole).substr(0, 2)));
        seat.addHoleCard(card(std::string(step.hole).substr(3, 2)));
        table.board = cards(step.board);
        table.state = step.state;
        EXPECT_EQ(seat.calcEffectiveHandStrength(), referenceStrength(cards(step.hole), cards(step.board), nullptr));
        // Nothing has changed since the line above, so an estimator kept by the seat has to give
        // the same answer again.
        EXPECT_EQ(seat.calcHandStrength(nullptr), referenceStrength(cards(step.hole), cards(step.board), nullptr));
    }
}

// A seat that can no longer act this hand (folded, all in) decides nothing more: its
// model of the others stands still; a seat that can act follows every action.
TEST(HandStrengthTest, OnlyASeatThatCanStillActFollowsTheOthers) {
    struct Row {
        const char* name;
        bool folded;
        bool allIn;
        bool follows;
    };
    const Row rows[] = {
        {"can act", false, false, true},
        {"folded", true, false, false},
        {"all in", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, since the notification below changes the model and would carry
        // over into the next one.
        FlopSeat f;  // has seen the raiser raise and the caller call
        f.seat.folded = row.folded;
        f.seat.allIn = row.allIn;
        f.seat.notifyPlayerAction(f.raiser, CALL);
        // A seat that no longer follows keeps the entry it had, with the raise still in it; the
        // entry is neither moved on nor removed.
        EXPECT_EQ(f.seat.opponentModel.at(f.raiser).pairWeights(),
                  row.follows ? weightsAfter({RAISE, CALL}) : weightsAfter({RAISE}));
    }
}

// A human seat is told of actions too but builds no entries. For a computer seat, repeated actions
// by one player add up in a single entry, and a player who leaves takes only that entry along.
TEST(HandStrengthTest, OnlyAComputerSeatModelsItsOpponents) {
    FlopSeat f;
    Player human(&f.table, HUMAN, 1000, 0);
    human.notifyPlayerAction(f.raiser, RAISE);
    EXPECT_TRUE(human.opponentModel.empty());
    // A second action moves the same entry on.
    f.seat.notifyPlayerAction(f.raiser, RAISE);
    EXPECT_EQ(f.seat.opponentModel.at(f.raiser).pairWeights(), weightsAfter({RAISE, RAISE}));
    f.seat.notifyPlayerLeave(f.raiser);
    EXPECT_EQ(f.seat.opponentModel.count(f.raiser), 0u);
    EXPECT_EQ(f.seat.opponentModel.size(), 1u);
}

}  // namespace
}  // namespace poker
