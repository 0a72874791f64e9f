/*
 * Builds a root node that is placed by its bottom-left corner, pivots about its centre and takes
 * the design size at creation.
 */
#include "stage/scene/Scene.h"

#include "stage/scene/Stage.h"

namespace stage {

Scene* Scene::create() {
    Ref<Scene> scene = adopt(new Scene());
    if (!scene->init()) return nullptr;
    return scene.autorelease();
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Stage::instance().getDesignSize());
    return true;
}

}  // namespace stage
