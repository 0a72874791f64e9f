#pragma once
// The table the menu prepares while it shows, so that Play only has to put it on screen:
// how it is built, and how an unplayed one is thrown away (its opponents are given back
// to the roster, its schedules, actions and children end).
//
// Main thread only.

#include "stage/base/Ref.h"
#include "stage/scene/Layer.h"

namespace poker {

class MenuTable {
public:
    MenuTable() = delete;

    // A new table, built and dealing its first hand unseen; null when it cannot be built.
    static stage::Ref<stage::Layer> build();
    // Ends a table that was never played. The caller drops its reference afterwards.
    static void discard(stage::Layer* table);
};

}  // namespace poker
