#pragma once
// A deformation and tint of everything a node and its subtree draw: 3D waves, an orbiting
// camera, the fading tiles of a scene transition. The draw pass cuts every quad drawn
// under the effect into columns x rows cells and passes each corner through apply().
// Effects are set on a node with Node::setEffect; the actions that animate them change
// their parameters between frames.

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"
#include "stage/base/RefCounted.h"

namespace stage {

class NodeEffect : public RefCounted {
public:
    // How finely each quad is cut so that the displacement can bend it.
    virtual int columns() const { return 1; }
    virtual int rows() const { return 1; }

    // Moves and tints one vertex. `position` is in the space of the node holding the
    // effect, as displayed (after that node's own flips); `color` is the vertex colour
    // about to be drawn.
    virtual void apply(Vec2& position, Color4B& color) const = 0;

protected:
    NodeEffect() = default;
};

}  // namespace stage
