#pragma once
// Leaderboards of one services object: submissions, score summaries and the screen of
// all boards. Lives inside its GameServices and must not be used after it. Summary
// callbacks run on the caller's thread, or on another thread when a test holds them back.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gpg/Types.h"

namespace gpg {

class LeaderboardManager {
public:
    struct FetchScoreSummaryResponse {
        ResponseStatus status = ResponseStatus::ERROR_INTERNAL;
        ScoreSummary data;
    };
    using FetchScoreSummaryCallback = std::function<void(const FetchScoreSummaryResponse&)>;
    using ShowAllUICallback = std::function<void(UIStatus)>;

    explicit LeaderboardManager(int servicesSerial) : serial_(servicesSerial) {}
    LeaderboardManager(const LeaderboardManager&) = delete;
    LeaderboardManager& operator=(const LeaderboardManager&) = delete;

    void SubmitScore(const std::string& leaderboardId, std::uint64_t score);
    void FetchScoreSummary(const std::string& leaderboardId, LeaderboardTimeSpan span,
                           LeaderboardCollection collection, FetchScoreSummaryCallback callback);
    void ShowAllUI(ShowAllUICallback callback);

private:
    int serial_;
};

}  // namespace gpg
