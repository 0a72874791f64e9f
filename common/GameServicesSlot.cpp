#include "common/GameServicesSlot.h"

#include <mutex>
#include <utility>

#include "platform/gpg/GameServices.h"

namespace zq {
namespace {

std::mutex g_mutex;
std::shared_ptr<gpg::GameServices> g_services;

}  // namespace

void GameServicesSlot::install(std::unique_ptr<gpg::GameServices> services) {
    std::shared_ptr<gpg::GameServices> old;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        old = std::exchange(g_services, std::shared_ptr<gpg::GameServices>(std::move(services)));
    }
    // `old` is released here, outside the lock, once the new object is in place.
}

void GameServicesSlot::clear() { install(nullptr); }

std::shared_ptr<gpg::GameServices> GameServicesSlot::current() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_services;
}

}  // namespace zq
