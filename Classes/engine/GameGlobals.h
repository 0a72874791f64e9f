#pragma once
// Process-wide state of the rules engine.

#include <atomic>
#include <mutex>

namespace poker {

// The game lock. A computer seat's turn thread holds it from the start of its decision to
// its announcement; the game's tick only tries it and skips the frame while it is held.
// One mutex for the process, ready before any game exists (constant-initialised), so a
// game made while another game's seat is still thinking cannot disturb the held lock.
extern std::mutex g_mutex;

// Set while the table plays unseen (its first hand before it is shown): the human sits
// out, animations take no time and computer seats answer without their think time.
// Written by the main thread, read by seat threads.
extern std::atomic<bool> NO_HUMAN_MODE;

}  // namespace poker
