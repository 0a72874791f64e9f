#pragma once
// The gallery's pages: one of each kind of node and action of the engine, laid out on the
// 1024 x 600 design surface. Page 0 holds the exhibits; its button moves to page 1
// through a tile-fade transition, and page 1's button comes back the other way.

#include "stage/scene/Scene.h"

namespace gallery {

inline constexpr int kPageCount = 2;

// Null if the page cannot be built.
stage::Scene* createPage(int page);

}  // namespace gallery
