#include "stage/actions/Show.h"

#include "stage/Node.h"
#include "stage/Ref.h"

namespace stage {

Show* Show::create() { return adopt(new Show()).autorelease(); }

void Show::execute() { getTarget()->setVisible(true); }

}  // namespace stage
