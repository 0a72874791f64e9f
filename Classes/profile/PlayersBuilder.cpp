#include "profile/PlayersBuilder.h"

#include "profile/Random.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "profile/StoredJson.h"
#include "profile/StoredName.h"
#include "profile/StoredValueNotice.h"
#include "profile/StyleNames.h"
#include "stage/base/Log.h"
#include "profile/GameStore.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace poker {
namespace {

constexpr const char* LOG_PATH = "Classes/profile/PlayersBuilder";
constexpr const char* PROFILE_KEY_FORMAT = "player%d";
constexpr const char* HUMAN_DEFAULT_NAME = "You";

constexpr int OPPONENT_COUNT = PlayersBuilder::kOpponentCount;
// Opponents above this number draw from the male avatar group.
constexpr int LAST_FEMALE_OPPONENT = 10;
// Avatar pictures are numbered 1 to AVATAR_COUNT.
constexpr int AVATAR_COUNT = 18;

constexpr std::array<const char*, OPPONENT_COUNT> OPPONENT_NAMES{
    "Mary", "Linda", "Susan", "Lisa",  "Nancy",  "Karen",  "Betty",  "Helen", "Sandra", "Sarah",
    "John", "Mark",  "Brian", "Kevin", "Jason", "Jeff",   "Daniel", "Paul",  "Joseph", "James",
};
// Each opponent's own playing style, by profile number (played when the "Opponents"
// setting is Mixed).
constexpr std::array<const char*, OPPONENT_COUNT> OPPONENT_STYLES{
    "Tight-aggressive", "Loose-passive", "Rock",          "Loose-aggressive", "Tight-passive",
    "Loose-passive",    "Tight-aggressive", "Tight-passive", "Loose-aggressive", "Rock",
    "Loose-aggressive", "Tight-passive", "Loose-passive",  "Tight-aggressive", "Rock",
    "Loose-passive",    "Loose-aggressive", "Tight-aggressive", "Rock",        "Tight-passive",
};
constexpr std::array<int, 10> MALE_AVATARS{1, 3, 7, 9, 10, 11, 12, 14, 15, 16};
constexpr std::array<int, 7> FEMALE_AVATARS{2, 4, 5, 6, 8, 13, 18};

// A newcomer's stack is drawn near a reference at least this many times its own chips.
constexpr std::uint64_t RICH_REFERENCE_RATIO = 50;
// ... within this fraction of the reference either side.
constexpr double STACK_SPREAD = 0.3;

const PlayerInfo NEW_PROFILE{};

std::string profileKey(int id) {
    char key[32];
    std::snprintf(key, sizeof key, PROFILE_KEY_FORMAT, id);
    return key;
}

// Empty for a number outside the roster (load has logged it).
std::string opponentName(int id) {
    if (id < 1 || id > OPPONENT_COUNT) return {};
    return OPPONENT_NAMES[static_cast<std::size_t>(id - 1)];
}

}  // namespace

std::string PlayersBuilder::defaultStyle(int id) {
    if (id < 1 || id > OPPONENT_COUNT) return {};
    return OPPONENT_STYLES[static_cast<std::size_t>(id - 1)];
}

namespace {

template <std::size_t N>
std::vector<int> freeOf(const std::array<int, N>& group, const std::multiset<int>& used, int human) {
    std::vector<int> free;
    for (const int avatar : group) {
        if (avatar != human && used.count(avatar) == 0) free.push_back(avatar);
    }
    if (free.empty()) {
        for (const int avatar : group) {
            if (avatar != human) free.push_back(avatar);
        }
    }
    return free;
}

// One line naming the members of a stored profile that were replaced by their defaults.
void tellUnusable(const std::string& key, const std::string& text, const std::vector<std::string>& members) {
    if (members.empty()) return;
    std::string list;
    for (const std::string& m : members) list += (list.empty() ? "" : ", ") + m;
    StoredValueNotice::tell(key, text, "unusable " + list + ": using the default");
}

// A stored name within the name rules: cut when too long, dropped (the default name
// then) when it is not UTF-8.
void fitName(const std::string& key, const std::string& text, std::optional<std::string>& name) {
    if (!name) return;
    const StoredName::Fitted fitted = StoredName::fit(*name);
    if (fitted.verdict == StoredName::Verdict::FITS) return;
    StoredValueNotice::tell(key, text, "name " + StoredName::describe(*name, fitted));
    if (fitted.verdict == StoredName::Verdict::CUT) {
        name = fitted.name;
    } else {
        name.reset();
    }
}

}  // namespace

PlayersBuilder* PlayersBuilder::getInstance() {
    // Made on first use and never destroyed, so it outlives every table that seats from it.
    static PlayersBuilder* const instance = new PlayersBuilder();
    return instance;
}

PlayerInfo PlayersBuilder::load(int id) {
    if (id < 0 || id > OPPONENT_COUNT) STAGE_LOG_ERROR_AT(LOG_PATH);
    PlayerInfo info = NEW_PROFILE;
    info.id = id;
    // The profile number decides who this is; a document claiming otherwise is wrong.
    info.ai = id > 0;

    const std::string key = profileKey(id);
    const std::string text = GameStore::get().getText(key);
    std::optional<StoredProfile> stored = readProfileJson(text);
    if (!stored && !text.empty()) StoredValueNotice::tell(key, text, "not a readable JSON object: a new profile");
    if (stored) {
        tellUnusable(key, text, stored->unusable);
        fitName(key, text, stored->name);
        info.cash = stored->cash.value_or(0);
        info.level = stored->level.value_or(NEW_PROFILE.level);
        info.score = stored->score.value_or(NEW_PROFILE.score);
        info.scoreNextLevel = stored->scoreNextLevel.value_or(NEW_PROFILE.scoreNextLevel);
    }

    if (!info.ai) {
        if (stored && stored->name) {
            info.name = *stored->name;
        } else {
            info.name = Settings::getNickName();
            if (info.name.empty()) info.name = HUMAN_DEFAULT_NAME;
        }
        info.avatar = Settings::getAvatar();
        return info;
    }

    info.name = stored && stored->name ? *stored->name : opponentName(id);
    info.style = defaultStyle(id);
    if (stored && stored->style) {
        if (isPlayingStyleName(*stored->style)) {
            info.style = *stored->style;
        } else {
            StoredValueNotice::tell(key, text, "unknown style \"" + *stored->style + "\": playing " + info.style);
        }
    }
    const bool keepAvatar = stored && stored->avatar && *stored->avatar >= 1 && *stored->avatar <= AVATAR_COUNT &&
                            isAvatarFree(*stored->avatar);
    info.avatar = keepAvatar ? *stored->avatar : randomAvatar(id > LAST_FEMALE_OPPONENT);
    return info;
}

void PlayersBuilder::save(const PlayerInfo& info) {
    GameStore::get().setText(profileKey(info.id), writeProfileJson(info));
}

PlayerInfo PlayersBuilder::loadHumanPlayerInfo() {
    return load(0);
}

bool PlayersBuilder::buildHumanPlayer(PlayerInfo& out) {
    usedIds.insert(0);
    out = load(0);
    return true;
}

bool PlayersBuilder::buildRandomAI(PlayerInfo& out, std::uint64_t reference) {
    std::vector<int> unused;
    for (int id = 1; id <= OPPONENT_COUNT; ++id) {
        if (usedIds.count(id) == 0) unused.push_back(id);
    }
    if (unused.empty()) return false;

    const int id = unused[static_cast<std::size_t>(random<int>(0, static_cast<int>(unused.size()) - 1))];
    out = load(id);
    usedIds.insert(id);
    usedAvatars.insert(out.avatar);

    if (reference != 0 && out.cash != 0 && reference / out.cash >= RICH_REFERENCE_RATIO) {
        out.cash = stackNear(reference, static_cast<float>(poker::drawRandom48()) / 2147483648.0f);
    }
    return true;
}

std::uint64_t PlayersBuilder::stackNear(std::uint64_t reference, float u) {
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const auto spread = static_cast<std::uint64_t>(STACK_SPREAD * static_cast<double>(reference));
    const std::uint64_t low = reference - spread;
    const std::uint64_t high = reference + std::min(spread, max - reference);
    const float drawn = static_cast<float>(low) + u * static_cast<float>(high - low);
    // Single precision can round past either end, and to 2^64, which does not convert.
    constexpr float beyond = 18446744073709551616.0f;
    std::uint64_t cash = low;
    if (drawn >= beyond) {
        cash = max;
    } else if (drawn > 0.0f) {
        cash = static_cast<std::uint64_t>(drawn);
    }
    return std::clamp(cash, low, high);
}

void PlayersBuilder::setPlayerUnused(const PlayerInfo& info) {
    usedIds.erase(info.id);
    // One seat's claim only: another seated opponent may share the avatar.
    const auto it = usedAvatars.find(info.avatar);
    if (it != usedAvatars.end()) usedAvatars.erase(it);
}

int PlayersBuilder::randomAvatar(bool male) {
    const int human = Settings::getAvatar();
    const std::vector<int> males = freeOf(MALE_AVATARS, usedAvatars, human);
    const std::vector<int> females = freeOf(FEMALE_AVATARS, usedAvatars, human);
    // Both lists are drawn from whichever is asked for, so the sequence of draws is the same.
    const int maleAvatar = males[static_cast<std::size_t>(random<int>(0, static_cast<int>(males.size()) - 1))];
    const int femaleAvatar =
        females[static_cast<std::size_t>(random<int>(0, static_cast<int>(females.size()) - 1))];
    return male ? maleAvatar : femaleAvatar;
}

bool PlayersBuilder::isAvatarFree(int avatar) {
    return usedAvatars.count(avatar) == 0 && avatar != Settings::getAvatar();
}

}  // namespace poker
