/*
 * Plugs the tower entries into the shared encyclopedia book: the constructor hands over the
 * layout, and the overrides supply the entry objects and picture names. createScene still returns
 * a scene, without the layer, when the layer can't be made.
 */
#include "frontend/Tower.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "frontend/TowerDesc.h"

// The values reach Layout by position, so they must keep the order it expects.
Tower::Tower()
    : EncyclopediaBook(Layout{"tower.xml",
                              0,
                              kEntries,
                              kEntries,
                              "TowerName",
                              {{"AttackSpeed", 0.5f}, {"AttackValue", 0.45f}, {"AttackRange", 0.4f}},
                              "TOWERS",
                              0.3f}) {}

Tower* Tower::create() {
    return engine::autoreleased(new (std::nothrow) Tower(), &Tower::init);
}

engine::Scene* Tower::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Tower* layer = create()) scene->addChild(layer);
    return scene;
}

bool Tower::init() {
    if (!initBook()) return false;
    setName("Tower");
    return true;
}

EncyclopediaEntry* Tower::makeEntry(const std::string& frame) {
    return TowerDesc::createTowerDesc(frame);
}

// The number is padded to two digits after "01": 7 gives "encyclopedia_tower_thumbs_0107.png" and
// 20 gives "encyclopedia_tower_thumbs_0120.png".
std::string Tower::thumbFrame(int number) const {
    return engine::formatString("encyclopedia_tower_thumbs_01%02d.png", number);
}

std::string Tower::portraitFrame(int number) const {
    return engine::formatString("encyclopedia_tower_01%02d.png", number);
}
