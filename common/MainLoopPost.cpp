/*
 * Hands a named piece of news to the installed poster, or to the log when there is none.
 */
#include "common/MainLoopPost.h"

#include <mutex>
#include <utility>

#include "stage/base/Log.h"

namespace zq {
namespace {

std::mutex g_mutex;
MainLoopPoster g_poster;

}  // namespace

void postToMainLoop(const std::string& name) {
    MainLoopPoster poster;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        poster = g_poster;
    }
    // The copy is called after the lock is released, so a poster may post again or replace itself
    // without deadlocking on the mutex.
    if (poster) {
        poster(name);
    } else {
        stage::log("main loop news: %s", name.c_str());
    }
}

MainLoopPoster setMainLoopPoster(MainLoopPoster poster) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::exchange(g_poster, std::move(poster));
}

}  // namespace zq
