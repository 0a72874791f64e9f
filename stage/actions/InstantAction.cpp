#include "stage/actions/InstantAction.h"

namespace stage {

double InstantAction::advance(double dt) {
    if (isDone()) return dt;
    // Marked first: the work may stop or restart this action (a callback that stops the
    // sequence holding it).
    markDone();
    execute();
    return dt;
}

}  // namespace stage
