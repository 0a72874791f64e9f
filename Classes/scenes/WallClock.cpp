/*
 * Gives the time from a replaceable source, else from std::time.
 */
#include "scenes/WallClock.h"

#include <atomic>
#include <ctime>

namespace poker {
namespace {

std::atomic<WallClock::Source> g_source{nullptr};

}  // namespace

long long WallClock::now() {
    // One load, so the pointer tested is the pointer called.
    const Source source = g_source.load();
    return source ? source() : static_cast<long long>(std::time(nullptr));
}

void WallClock::setSource(Source source) { g_source.store(source); }

}  // namespace poker
