/*
 * Holds the current backend in one static slot and numbers backends from 1 as they are
 * constructed.
 */
#include "stage/render/Backend.h"

namespace stage {
namespace {

Backend*& currentSlot() {
    static Backend* backend = nullptr;
    return backend;
}

std::uint64_t nextGeneration() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Backend::Backend() : generation_(nextGeneration()) {}

Backend::~Backend() {
    // A successor may already hold the slot; it stays.
    if (currentSlot() == this) currentSlot() = nullptr;
}

Backend* Backend::current() { return currentSlot(); }

void Backend::setCurrent(Backend* backend) { currentSlot() = backend; }

}  // namespace stage
