/*
 * Backs TurnClock with std::time and a blocking thread sleep, through one shared object built on
 * the first call to system().
 */
#include "engine/TurnClock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace poker {
namespace {

class SystemTurnClock final : public TurnClock {
public:
    long long nowSeconds() override { return static_cast<long long>(std::time(nullptr)); }
    void sleepSeconds(long long seconds) override {
        // A zero or negative wait returns at once.
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
    }
};

}  // namespace

TurnClock& TurnClock::system() {
    static SystemTurnClock clock;
    return clock;
}

}  // namespace poker
