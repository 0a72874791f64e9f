#pragma once
// The plain types of the game-services SDK stand-in: statuses, operations, time spans,
// collections, log levels and the score records, with the SDK's values.

#include <cstdint>
#include <string>

namespace gpg {

enum class AuthOperation { SIGN_IN = 1, SIGN_OUT = 2 };

enum class AuthStatus {
    VALID = 1,
    ERROR_INTERNAL = -2,
    ERROR_NOT_AUTHORIZED = -3,
    ERROR_TIMEOUT = -5,
};

enum class ResponseStatus {
    VALID = 1,
    VALID_BUT_STALE = 2,
    ERROR_INTERNAL = -2,
    ERROR_NOT_AUTHORIZED = -3,
    ERROR_TIMEOUT = -5,
};

enum class UIStatus { VALID = 1, ERROR_CANCELED = -6 };

enum class LogLevel { VERBOSE = 1, INFO = 2, WARNING = 3, ERROR = 4 };

enum class LeaderboardTimeSpan { DAILY = 1, WEEKLY = 2, ALL_TIME = 3 };

enum class LeaderboardCollection { PUBLIC = 1, SOCIAL = 2 };

inline bool IsSuccess(AuthStatus status) { return static_cast<int>(status) > 0; }
inline bool IsSuccess(ResponseStatus status) { return static_cast<int>(status) > 0; }
inline bool IsSuccess(UIStatus status) { return static_cast<int>(status) > 0; }

// One player's score on a board.
class Score {
public:
    Score() = default;
    explicit Score(std::uint64_t value) : value_(value), valid_(true) {}
    bool Valid() const { return valid_; }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0;
    bool valid_ = false;
};

// A board's summary for one time span and collection: the current player's score.
class ScoreSummary {
public:
    ScoreSummary() = default;
    ScoreSummary(std::string leaderboardId, Score current)
        : id_(std::move(leaderboardId)), current_(current), valid_(true) {}
    bool Valid() const { return valid_; }
    const std::string& LeaderboardId() const { return id_; }
    const Score& CurrentPlayerScore() const { return current_; }

private:
    std::string id_;
    Score current_;
    bool valid_ = false;
};

}  // namespace gpg
