// The player's lifetime statistics: the statistics operations of Settings, kept in the
// store next to the settings under "stats_" keys.

#include "profile/Settings.h"

#include "profile/ChipText.h"
#include "profile/PlayersBuilder.h"
#include "profile/PokerStatsStore.h"
#include "profile/StoredJson.h"
#include "profile/GameStore.h"
#include "profile/StoredValueNotice.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

namespace key {
constexpr std::string_view HANDS_PLAYED = "stats_hands_played";
constexpr std::string_view HANDS_WON = "stats_hands_won";
constexpr std::string_view LARGEST_POT = "stats_largest_pot_str";
constexpr std::string_view HIGHEST_CHIPS = "stats_highest_chips_str";
constexpr std::string_view HAND_VALUE = "stats_hand_val";
constexpr std::string_view HAND_CARDS = "stats_hand_json";
}  // namespace key

// What resetStats gives the player's profile: a new player's standing.
constexpr std::uint64_t RESET_CASH = 1000;
constexpr int RESET_LEVEL = 1;
constexpr int RESET_SCORE = 0;
constexpr int RESET_SCORE_NEXT_LEVEL = 15;

stage::Store& store() { return poker::GameStore::get(); }

// A count outside 0..INT_MAX, or not a whole number, is not one the game wrote: it reads as 0.
int readCount(std::string_view k) {
    const std::int64_t v = store().getInteger(k, 0);
    // The same key is read with two different defaults. A readable count answers alike both times;
    // 0 and then 1 means the store handed back the defaults, so nothing usable is there. A missing
    // key stays silent, and only one that is present is reported.
    if (v != store().getInteger(k, 1)) {
        if (store().contains(k))
            poker::StoredValueNotice::tell(k, store().getText(k, "(not a text)"), "not a whole number: using 0");
        return 0;
    }
    if (v < 0 || v > std::numeric_limits<int>::max()) {
        poker::StoredValueNotice::tell(k, std::to_string(v), std::to_string(v) + " is not a count: using 0");
        return 0;
    }
    // The range check above keeps this narrowing exact: 2147483648 has already become 0 by here.
    return static_cast<int>(v);
}

// Counts stop at INT_MAX rather than wrap.
void increaseCount(std::string_view k) {
    const int v = readCount(k);
    // Builds on what readCount accepts, so an unusable stored value is replaced: -5 reads as 0 and
    // the next increase writes 1. At 2147483647 nothing is written.
    if (v < std::numeric_limits<int>::max()) store().setInteger(k, v + 1);
}

// Empty (reset, or never written) reads as 0 without a word.
std::uint64_t readChips(std::string_view k) {
    const std::string text = store().getText(k, "");
    if (text.empty()) {
        // An empty result can be a stored empty text or the default handed back. Asking again with
        // "x" tells them apart: a stored "" still answers "", while "x" under an existing key
        // means the value is no text and is reported.
        if (store().contains(k) && store().getText(k, "x") == "x")
            poker::StoredValueNotice::tell(k, "", "not decimal digits: using 0");
        return 0;
    }
    const std::optional<std::uint64_t> chips = poker::chipsFromText(text);
    if (chips) return *chips;
    poker::StoredValueNotice::tell(k, text, "not decimal digits within 64 bits: using 0");
    return 0;
}

void raiseChipsRecord(std::string_view k, std::uint64_t amount) {
    // Strictly greater, so an equal amount writes nothing. An unreadable record counts as 0 and
    // gives way to the first amount above 0.
    if (amount > readChips(k)) store().setText(k, poker::chipsToText(amount));
}

}  // namespace

int Settings::statsHandsPlayed() { return readCount(key::HANDS_PLAYED); }
void Settings::statsIncreaseHandPlayed() { increaseCount(key::HANDS_PLAYED); }
int Settings::statsHandsWon() { return readCount(key::HANDS_WON); }
void Settings::statsIncreaseHandsWon() { increaseCount(key::HANDS_WON); }

std::uint64_t Settings::statsLargestPot() { return readChips(key::LARGEST_POT); }
void Settings::statsUpdateLargestPotWon(std::uint64_t amount) { raiseChipsRecord(key::LARGEST_POT, amount); }
std::uint64_t Settings::statsHighestChipsLevel() { return readChips(key::HIGHEST_CHIPS); }
void Settings::statsUpdateHighestChipsLevel(std::uint64_t chips) { raiseChipsRecord(key::HIGHEST_CHIPS, chips); }

std::uint32_t Settings::statsBestHandValue() {
    const double v = store().getDouble(key::HAND_VALUE, 0.0);
    // The two-default probe of readCount, for doubles. A stored NaN ends here too, since it is
    // unequal even to itself.
    if (v != store().getDouble(key::HAND_VALUE, 1.0)) {
        if (store().contains(key::HAND_VALUE))
            poker::StoredValueNotice::tell(key::HAND_VALUE, store().getText(key::HAND_VALUE, "(not a text)"),
                                           "not a number: using 0");
        return 0;
    }
    // Not a hand value the game wrote (negative, beyond 32 bits, not a number).
    if (!(v >= 0.0 && v <= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))) {
        poker::StoredValueNotice::tell(key::HAND_VALUE, std::to_string(v),
                                       std::to_string(v) + " is not a hand value: using 0");
        return 0;
    }
    // A fraction is dropped: 12.7 reads as 12.
    return static_cast<std::uint32_t>(v);
}

// Value and cards are written together so that they describe the same hand. The cards should be
// distinct, within 0..51 and no more than MAX_BEST_HAND_CARDS: they are stored unchecked, and
// statsBestHand reads any other list back as empty.
void Settings::statsUpdateBestHand(std::uint32_t handValue, const std::vector<int>& cards) {
    // An equal value replaces the cards too: the latest of equal hands is shown.
    if (handValue < statsBestHandValue()) return;
    // A double holds each 32-bit integer exactly, so the value reads back unchanged and the
    // comparison above stays exact.
    store().setDouble(key::HAND_VALUE, static_cast<double>(handValue));
    store().setText(key::HAND_CARDS, poker::writeCardsJson(cards));
}

std::vector<int> Settings::statsBestHand() {
    const std::string text = store().getText(key::HAND_CARDS);
    std::vector<int> cards = poker::readCardsJson(text);
    // readCardsJson returns an empty list both for bad text and for a stored empty list, so the
    // text itself decides whether there is something to report.
    if (cards.empty() && !text.empty() && text != poker::writeCardsJson({}))
        poker::StoredValueNotice::tell(key::HAND_CARDS, text, "not a JSON list of distinct cards: no best hand");
    return cards;
}

// Loads the whole profile and changes four members before saving, so the rest, such as name and
// avatar, goes back as it was loaded.
void Settings::resetStats() {
    poker::PlayersBuilder* players = poker::PlayersBuilder::getInstance();
    poker::PlayerInfo human = players->loadHumanPlayerInfo();
    human.cash = RESET_CASH;
    human.level = RESET_LEVEL;
    human.score = RESET_SCORE;
    human.scoreNextLevel = RESET_SCORE_NEXT_LEVEL;
    players->save(human);

    store().setInteger(key::HANDS_PLAYED, 0);
    store().setInteger(key::HANDS_WON, 0);
    // Empty text reads as 0 without a notice, so the next amount above 0 sets a new record.
    store().setText(key::LARGEST_POT, "");
    store().setText(key::HIGHEST_CHIPS, "");
    store().setDouble(key::HAND_VALUE, 0.0);
    store().setText(key::HAND_CARDS, "");
    poker::PokerStatsStore::reset();
}
