/*
 * Sets its target visible when execute runs; the factory returns an autoreleased action.
 */
#include "stage/actions/Show.h"

#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

Show* Show::create() { return adopt(new Show()).autorelease(); }

void Show::execute() { getTarget()->setVisible(true); }

}  // namespace stage
