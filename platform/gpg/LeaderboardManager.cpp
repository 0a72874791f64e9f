/*
 * Answers leaderboard calls from the shared state. A submission is only logged with the owner's
 * serial; it does not change the score a later fetch returns.
 */
#include "platform/gpg/LeaderboardManager.h"

#include <utility>

#include "platform/gpg/StandInState.h"

namespace gpg {

void LeaderboardManager::SubmitScore(const std::string& leaderboardId, std::uint64_t score) {
    std::lock_guard<std::mutex> lock(standIn().mutex);
    standIn().submissions.push_back({serial_, leaderboardId, score});
}

void LeaderboardManager::FetchScoreSummary(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                           LeaderboardCollection collection, FetchScoreSummaryCallback callback) {
    StandInState& s = standIn();
    FetchScoreSummaryResponse response;
    std::unique_lock<std::mutex> lock(s.mutex);
    const bool known = span == LeaderboardTimeSpan::ALL_TIME && collection == LeaderboardCollection::PUBLIC;
    if (known && !s.failingBoards.count(leaderboardId)) {
        const auto it = s.scores.find(leaderboardId);
        response.status = ResponseStatus::VALID;
        // A board without a score still gives a VALID response and a valid summary, but the Score
        // inside is not Valid(), which tells it apart from a real score of 0.
        response.data = ScoreSummary(leaderboardId, it == s.scores.end() ? Score() : Score(it->second));
    } else {
        response.status = ResponseStatus::ERROR_TIMEOUT;
    }
    if (s.holdFetches) {
        // The response is stored with the callback, so score changes made while the fetch is held
        // do not reach it.
        s.heldFetches.push_back([callback = std::move(callback), response] {
            if (callback) callback(response);
        });
        return;
    }
    // The callback may fetch or submit again, which would lock this mutex a second time.
    lock.unlock();
    if (callback) callback(response);
}

void LeaderboardManager::ShowAllUI(ShowAllUICallback callback) {
    {
        std::lock_guard<std::mutex> lock(standIn().mutex);
        ++standIn().leaderboardScreens;
    }
    if (callback) callback(UIStatus::VALID);
}

}  // namespace gpg
