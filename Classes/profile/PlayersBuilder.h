#pragma once
// The roster of lasting identities: loads and saves the human's and the twenty computer
// opponents' profiles in the store (key "player%d", a compact JSON document), hands out
// opponents that are not seated yet, keeps two seated opponents from sharing an avatar
// while their group has free ones, and sizes a newcomer's stack to a rich human's.
//
// What a reader might not assume:
//   - A stored profile is read member by member: a member that is missing, of the wrong
//     kind or out of range takes its new-profile value (chips: 0, as an unreadable chip
//     text has always meant), and the profile number is always the one asked for, whatever
//     the document says; so is the computer flag (true exactly for numbers above 0).
//     Text that is not a JSON object loads as a new profile.
//   - The avatars in use are counted, not just listed: when a group has run out and two
//     opponents share an avatar, the avatar stays taken until both have left.
//   - A newcomer's stack near the reference never leaves [reference - 30 %, reference +
//     30 %], also where single-precision drawing would round past the ends or 64 bits
//     would overflow.
//
// A process-wide singleton, made on first use and never destroyed. Main thread only.

#include "profile/PlayerInfo.h"

#include <cstdint>
#include <set>

namespace poker {

class PlayersBuilder {
public:
    // The computer opponents' profile numbers run from 1 to this.
    static constexpr int kOpponentCount = 20;

    static PlayersBuilder* getInstance();

    // The profile stored under "player<id>", or a new one (see the file comment).
    // Writes nothing.
    PlayerInfo load(int id);
    // Writes `info` under "player<info.id>", replacing what was there.
    void save(const PlayerInfo& info);

    PlayerInfo loadHumanPlayerInfo();
    // Marks the human seated and loads its profile into `out`; always true.
    bool buildHumanPlayer(PlayerInfo& out);
    // Seats an opponent drawn from those not seated yet and loads it into `out`; with a
    // `reference` (the human's chips, 0 without a human) 50 or more times the opponent's
    // chips, the opponent's stack is drawn near the reference. False, and `out` untouched,
    // when all twenty are seated.
    bool buildRandomAI(PlayerInfo& out, std::uint64_t reference);
    // Hands the profile's number and avatar back to the pool.
    void setPlayerUnused(const PlayerInfo& info);

    // A free avatar of the male group (true) or the female group.
    int randomAvatar(bool male);
    // Neither taken by a seated opponent nor the human's avatar.
    bool isAvatarFree(int avatar);

    // The stack a newcomer gets near a rich `reference`: low + u x (high - low) in single
    // precision with low and high 30 % below and above the reference, held in [low, high].
    // buildRandomAI draws u = lrand48() / 2^31.
    static std::uint64_t stackNear(std::uint64_t reference, float u);

    // The playing style opponent `id` has when its profile names none (or one not known,
    // which load logs once); empty for the human and for numbers outside the roster.
    static std::string defaultStyle(int id);

    PlayersBuilder(const PlayersBuilder&) = delete;
    PlayersBuilder& operator=(const PlayersBuilder&) = delete;

private:
    PlayersBuilder() = default;

    std::set<int> usedIds;
    std::multiset<int> usedAvatars;
};

}  // namespace poker
