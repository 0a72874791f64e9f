#pragma once
// A seat's lasting identity: the stored profile of the human (id 0) or of one of the
// twenty computer opponents (ids 1 to 20). A plain copyable record.

#include <cstdint>
#include <string>

namespace poker {

struct PlayerInfo {
    int id = 0;
    int avatar = 1;
    std::string name;
    std::uint64_t cash = 1000;
    bool ai = false;
    int level = 1;
    int score = 0;
    int scoreNextLevel = 15;
    // A computer opponent's playing style by name (StyleNames.h); empty for the human.
    std::string style{};

    bool operator==(const PlayerInfo&) const = default;
};

}  // namespace poker
