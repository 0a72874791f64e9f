#pragma once
// The game's preferences, kept only in the engine's store: every getter reads the store
// and every setter writes it at once; nothing is cached here. A key never written reads
// as its default, and so does a stored value of the wrong kind or out of the range the
// getter can return.
//
// Departures a reader might not expect:
//   - getMinimumBid accepts only plain decimal digits within 64 bits; anything else
//     (a sign, spaces, trailing letters, an overflow) reads as 50.
//   - getGameSpeed reads a stored number other than 0, 1 or 2 as normal speed.
//   - A stored number the screens cannot show reads as the default: card back outside
//     0..8, card face outside 0..3, avatar outside 1..18, seats outside 2..9, bonus time
//     outside 0..3600 seconds.
//   - getBonusTimeStamp reads a stored time that is not a finite number within the range
//     of int as "never stored" (the current time).
//   - Each stored value read as its default (or cut) says so in one info line per run
//     naming its key (StoredValueNotice).
//   - getNickName cuts a stored name longer than StoredName's rule to its first ten
//     characters (and stores the cut name) and reads one that is not UTF-8 as empty;
//     setNickName refuses such names, so a name it takes reads back unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/GameSpeed.h"
#include "profile/StyleNames.h"

class Settings {
public:
    Settings() = delete;

    static int getCardBackGroupId();
    static void setCardBackGroupId(int id);
    static int getCardFaceGroupId();
    static void setCardFaceGroupId(int id);

    static bool isSFX();
    static void setSFX(bool on);
    static bool isMusic();
    static void setMusic(bool on);

    // Refuses (false, nothing stored) an empty name or one whose upper-case form contains
    // "PLAYER"; stores any other name exactly as typed.
    static bool setNickName(const std::string& name);
    static std::string getNickName();
    static bool isAskedForNick();
    static void setAskedForNick();

    static GameSpeed getGameSpeed();
    static void setGameSpeed(GameSpeed speed);

    static bool isAutoRefill();
    static void setAutoRefill(bool on);

    // "showallhands": every hand that reached a showdown is turned face up once the
    // winner is announced (off: only the winners' and their equals', as always).
    static bool isShowAllHands();
    static void setShowAllHands(bool on);

    static int getAvatar();
    static void setAvatar(int avatar);

    // Seconds left until the chip bonus, as last stored; 3600 when never stored or out of
    // 0..3600.
    static int getBonusTime();
    static void setBonusTime(int seconds);
    // The wall-clock time (seconds since the epoch) stored by setBonusTimeStamp; the
    // current time when never stored.
    static int getBonusTimeStamp();
    static void setBonusTimeStamp();

    static bool isNoTimer();
    static void setNoTimer(bool on);

    // The table's big blind, stored as decimal text so all 64 bits survive.
    static std::uint64_t getMinimumBid();
    static void setMinimumBid(std::uint64_t bigBlind);

    static int getMaxPlayers();
    static void setMaxPlayers(int seats);

    // The application key handed to the ads bridge ("ads_key"): 32 lowercase hexadecimal
    // characters. Never stored, or stored in any other form, it reads as kDefaultAdsKey,
    // the key the build ships with.
    static constexpr std::size_t kAdsKeyLength = 32;
    static constexpr const char* kDefaultAdsKey = "9f3c2a71d04b4e8e86b5c1f07a2d6e93";
    static std::string getAdsKey();
    static void setAdsKey(const std::string& key);

    // The player's lifetime statistics ("stats_" keys; SettingsStats.cpp). A stored count
    // outside 0..INT_MAX, a chip record that is not plain digits and a best-hand value
    // outside 32 bits read as 0; counts stop at INT_MAX.
    static int statsHandsPlayed();
    static void statsIncreaseHandPlayed();
    static int statsHandsWon();
    static void statsIncreaseHandsWon();
    // Chip records that only rise, stored as decimal text so all 64 bits survive.
    static std::uint64_t statsLargestPot();
    static void statsUpdateLargestPotWon(std::uint64_t amount);
    static std::uint64_t statsHighestChipsLevel();
    static void statsUpdateHighestChipsLevel(std::uint64_t chips);
    // The best hand shown down: a value equal to the record or above it replaces the
    // record and its cards. The cards read as empty unless the stored text is a JSON array
    // of at most seven distinct card indices 0..51.
    static std::uint32_t statsBestHandValue();
    static void statsUpdateBestHand(std::uint32_t handValue, const std::vector<int>& cards);
    static std::vector<int> statsBestHand();
    // Back to a new player's standing: the player's profile gets 1000 chips at level 1
    // with no score, and every statistic reads as on a fresh installation.
    static void resetStats();

    // The line under the human's cards (SettingsHandLine.cpp): the best hand's name, on
    // unless switched off, and the chance to win beside it, off unless switched on.
    static bool isHandName();
    static void setHandName(bool on);
    static bool isWinChance();
    static void setWinChance(bool on);

    // "Opponents": every computer opponent plays Classic (the default) or its own style.
    // A stored value that is neither reads as Classic.
    static poker::OpponentsMode getOpponents();
    static void setOpponents(poker::OpponentsMode mode);
};
