#pragma once
// The process's one random sequence, the system's lrand48 stream, with every draw
// serialised: seat threads and the main thread both draw, and lrand48 keeps its state in
// one unguarded global. The lock changes nothing in the sequence itself, so a test that
// seeds it sees the plain srand48/lrand48 numbers.
//
// Every draw of the game (deck, seats, roster) goes through here. Code that calls lrand48 directly while a
// seat may be thinking races with it.

namespace poker {

// srand48(seed) under the lock.
void seedRandom48(long seed);
// lrand48() under the lock: 0 .. 2^31 - 1.
long drawRandom48();
// drawRandom48() / 2^31, in [0, 1).
double drawFraction48();

}  // namespace poker
