#pragma once
// The addresses of the engine's process-wide objects as the game library sees them. A
// program compares them with its own to prove that it and the library share one engine
// (one scheduler, one store, one Stage), as the build's export rule promises.

namespace zq {

struct EngineSingletons {
    const void* scheduler = nullptr;
    const void* store = nullptr;
    const void* stage = nullptr;
    const void* notifications = nullptr;
};

EngineSingletons engineSingletonsSeenByGame();

}  // namespace zq
