#include "stage/actions/Hide.h"

#include "stage/Node.h"
#include "stage/Ref.h"

namespace stage {

Hide* Hide::create() { return adopt(new Hide()).autorelease(); }

void Hide::execute() { getTarget()->setVisible(false); }

}  // namespace stage
