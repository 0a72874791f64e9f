/*
 * Gives the engine's shared lock and flag their single definition.
 */
#include "engine/GameGlobals.h"

namespace poker {

std::mutex g_mutex;
std::atomic<bool> NO_HUMAN_MODE{false};

}  // namespace poker
