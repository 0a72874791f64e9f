#pragma once
// News for the main loop from any thread (the game-services SDK's sign-in outcomes),
// by name and without an object. Until the framework's notification manager takes these
// names, a poster installed here receives them; without one the name is logged.

#include <functional>
#include <string>

namespace zq {

using MainLoopPoster = std::function<void(const std::string& name)>;

// Thread-safe. The poster runs on the posting thread; it must only queue.
void postToMainLoop(const std::string& name);
// Replaces the poster (an empty one restores logging); returns the previous one.
MainLoopPoster setMainLoopPoster(MainLoopPoster poster);

}  // namespace zq
