#include "scenes/MenuTable.h"

namespace poker {

stage::Ref<stage::Layer> MenuTable::build() {
    return stage::Ref<stage::Layer>(stage::Layer::create());
}

void MenuTable::discard(stage::Layer* table) {
    if (!table) return;
    table->unscheduleAllCallbacks();
    table->unscheduleUpdate();
    table->stopAllActions();
    table->removeAllChildren(/*cleanup=*/true);
}

}  // namespace poker
