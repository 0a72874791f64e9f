#include "scenes/MenuDialogs.h"

#include "stage/base/Log.h"

namespace poker {

bool MenuDialogs::open(MenuDialog kind, stage::Layer*, zq::DialogListener*) {
    stage::log("menu dialog %d is not available", static_cast<int>(kind));
    return false;
}

std::optional<MenuDialog> MenuDialogs::kindOf(const zq::ZQBaseDialog*) { return std::nullopt; }

}  // namespace poker
