/*
 * Submits scores and opens the leaderboard screen through whatever services the slot holds at the
 * time of the call. A plain submission goes out directly, whereas adding to a score first fetches
 * the current one and submits the sum from the callback, so two overlapping additions can both
 * start from the same old value.
 */
#include "common/Leaderboards.h"

#include <limits>
#include <memory>
#include <utility>

#include "common/GameServicesSlot.h"
#include "platform/gpg/GameServices.h"

namespace zq {

void Leaderboards::sendScore(std::string board, long long score) {
    if (auto services = GameServicesSlot::current()) {
        services->Leaderboards().SubmitScore(board, static_cast<std::uint64_t>(score));
    }
}

void Leaderboards::appendScore(std::string board, long long amount) {
    std::shared_ptr<gpg::GameServices> services = GameServicesSlot::current();
    if (!services) return;
    gpg::LeaderboardManager& manager = services->Leaderboards();
    // The callback holds the services, so a re-created activity cannot free its manager
    // before the summary arrives.
    manager.FetchScoreSummary(
        board, gpg::LeaderboardTimeSpan::ALL_TIME, gpg::LeaderboardCollection::PUBLIC,
        [services, board, amount](const gpg::LeaderboardManager::FetchScoreSummaryResponse& response) {
            if (!gpg::IsSuccess(response.status) || !response.data.Valid()) return;
            const std::uint64_t current = response.data.CurrentPlayerScore().Value();
            services->Leaderboards().SubmitScore(board, saturatedSum(current, amount));
        });
}

void Leaderboards::showUI() {
    if (auto services = GameServicesSlot::current()) services->Leaderboards().ShowAllUI([](gpg::UIStatus) {});
}

std::uint64_t Leaderboards::saturatedSum(std::uint64_t current, long long amount) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    if (amount >= 0) {
        const auto add = static_cast<std::uint64_t>(amount);
        // Compared before adding, since the unsigned sum would wrap: with current at kMax - 2 and
        // an amount of 5 the limit is kMax - 5, so the result is kMax.
        return current > kMax - add ? kMax : current + add;
    }
    // The magnitude of a negative long long, without overflowing at its minimum.
    const std::uint64_t take = static_cast<std::uint64_t>(-(amount + 1)) + 1;
    // For an amount of -5, take is 4 + 1 = 5; a current score of 3 then gives 0, and 8 gives 3.
    return current < take ? 0 : current - take;
}

}  // namespace zq
