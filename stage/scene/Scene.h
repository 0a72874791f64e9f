#pragma once
// The root of what is on screen: the Stage runs one scene at a time. A scene covers the
// design area; its position places its bottom-left corner.

#include "stage/scene/Node.h"

namespace stage {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace stage
