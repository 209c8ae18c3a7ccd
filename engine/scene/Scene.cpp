/*
 * Sizes a scene once, from the director's window size at init, and keeps a centred anchor that
 * does not shift its position.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    return autoreleaseIfInit(scene, scene->init());
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
