/*
 * A step that hides its target through setVisible(false) and leaves opacity alone.
 */
#include "stage/actions/Hide.h"

#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

Hide* Hide::create() { return adopt(new Hide()).autorelease(); }

void Hide::execute() { getTarget()->setVisible(false); }

}  // namespace stage
