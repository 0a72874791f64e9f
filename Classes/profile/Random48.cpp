/*
 * Guards the C library's process-wide lrand48 state with one mutex, so seeding and drawing through
 * these functions cannot overlap across threads.
 */
#include "profile/Random48.h"

#include <cstdlib>
#include <mutex>

namespace poker {
namespace {

std::mutex randomMutex;

}  // namespace

void seedRandom48(long seed) {
    std::lock_guard<std::mutex> lock(randomMutex);
    srand48(seed);
}

long drawRandom48() {
    std::lock_guard<std::mutex> lock(randomMutex);
    return lrand48();
}

double drawFraction48() {
    // Dividing by 2^31 keeps the result below 1.
    return static_cast<double>(drawRandom48()) / 2147483648.0;
}

}  // namespace poker
