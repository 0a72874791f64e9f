#pragma once
// A HandRecord as the compact JSON document the hands table stores (one line, JsonCpp's
// compact writer). Moves, returns, shown hands and pots are arrays of numbers rather than
// objects, which keeps a hand near 1 KB. The record's `number` is not in the document: it
// is the row's id.
//
// Reading never throws and takes nothing half-way: a document with a member missing, of the
// wrong kind or out of range (a card past 51, a seat past 8) reads as none.

#include <optional>
#include <string>

#include "table/HandRecord.h"

namespace poker {

std::string writeHandRecordJson(const HandRecord& record);
std::optional<HandRecord> readHandRecordJson(const std::string& text);

}  // namespace poker
