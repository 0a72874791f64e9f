#pragma once
// The JSON documents the store keeps for the game: a profile under "player%d" and the
// best hand's cards under "stats_hand_json". Both are written by JsonCpp's compact
// writer (members in its alphabetical order, no spaces, a final line feed).
//
// Reading never throws: JsonCpp's parser and conversions are guarded here, and a
// member of the wrong kind or out of its range counts as missing.

#include "profile/PlayerInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace poker {

// The members of a stored profile that were present and valid.
struct StoredProfile {
    std::optional<int> id;
    std::optional<bool> ai;
    std::optional<std::string> name;
    std::optional<std::uint64_t> cash;  // "cash": decimal digits within 64 bits
    std::optional<int> avatar;          // any integer; the roster decides which it knows
    std::optional<int> level;           // at least 1
    std::optional<int> score;           // at least 0
    std::optional<int> scoreNextLevel;  // at least 1
    std::optional<std::string> style;   // any text; the roster decides which it knows
    // Members that are there but of the wrong kind or out of range, in the order above.
    std::vector<std::string> unusable;
};

// The stored profile text as a document: none when it is not JSON or not a JSON object.
std::optional<StoredProfile> readProfileJson(const std::string& text);

// {"ai":..,"avatar":..,"cash":"..","id":..,"level":..,"name":"..","score":..,"scoreNextLevel":..}\n,
// with "style":".." among them (after "scoreNextLevel") when the profile has a style.
std::string writeProfileJson(const PlayerInfo& info);

// The most cards a winning combination can hold (two hole cards and five on the board).
inline constexpr std::size_t MAX_BEST_HAND_CARDS = 7;

// "[c1,c2,...]\n" in list order.
std::string writeCardsJson(const std::vector<int>& cards);

// The cards of a stored best hand: a JSON array of at most MAX_BEST_HAND_CARDS distinct
// card indices 0..51. Any other text gives an empty list.
std::vector<int> readCardsJson(const std::string& text);

}  // namespace poker
