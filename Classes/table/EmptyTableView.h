#pragma once
// A table view that shows nothing: the self-play command and soaks drive a session with it
// and follow the hand through the session's observers and reads.

#include "table/TableView.h"

namespace poker {

class EmptyTableView final : public TableView {};

}  // namespace poker
