#include "engine/TurnClock.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>

namespace poker {
namespace {

class SystemTurnClock final : public TurnClock {
public:
    long long nowSeconds() override { return static_cast<long long>(std::time(nullptr)); }
    void sleepSeconds(long long seconds) override {
        static const std::atomic<bool> never{false};
        sleepSecondsUnlessCut(seconds, never);
    }
    void sleepSecondsUnlessCut(long long seconds, const std::atomic<bool>& cut) override {
        if (seconds <= 0) return;
        std::unique_lock<std::mutex> lock(mutex_);
        // The flag is read under the mutex that wakeSleepers takes: a cut set before the
        // wake-up is never missed.
        wake_.wait_for(lock, std::chrono::seconds(seconds), [&cut] { return cut.load(); });
    }
    void wakeSleepers() override {
        { std::lock_guard<std::mutex> lock(mutex_); }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
};

}  // namespace

TurnClock& TurnClock::system() {
    static SystemTurnClock clock;
    return clock;
}

}  // namespace poker
