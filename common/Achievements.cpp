/*
 * Each call fetches the current services afresh and keeps the result only for that call, so
 * nothing is cached in between.
 */
#include "common/Achievements.h"

#include "common/GameServicesSlot.h"
#include "platform/gpg/GameServices.h"

namespace zq {

void Achievements::unlock(const std::string& id, float) {
    if (auto services = GameServicesSlot::current()) services->Achievements().Unlock(id);
}

void Achievements::showUI() {
    if (auto services = GameServicesSlot::current()) services->Achievements().ShowAllUI([](gpg::UIStatus) {});
}

}  // namespace zq
