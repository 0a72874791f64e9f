#include "stage/actions/RemoveSelf.h"

#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

RemoveSelf* RemoveSelf::create(bool cleanup) { return adopt(new RemoveSelf(cleanup)).autorelease(); }

void RemoveSelf::execute() {
    // The action manager holds the node until its pass ends, so it outlives this call.
    getTarget()->removeFromParent(cleanup_);
}

}  // namespace stage
