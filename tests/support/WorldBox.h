#pragma once
// Where a node lies on screen: its content box in world space (axis-aligned around any
// rotation or scale of the node and its ancestors), for tests that check what covers what.

#include "stage/base/Geometry.h"
#include "stage/scene/Node.h"

inline stage::Rect worldBox(const stage::Node* node) {
    return node->getNodeToWorldTransform().apply(stage::Rect(stage::Vec2(), node->getContentSize()));
}

// Whether two boxes share an area (touching edges do not count).
inline bool overlaps(const stage::Rect& a, const stage::Rect& b) {
    return a.intersection(b).size.width > 0 && a.intersection(b).size.height > 0;
}
