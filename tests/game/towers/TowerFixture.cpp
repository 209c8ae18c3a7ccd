/*
 * Sets up the battlefield for the tower tests and gives them helpers to put things on it and find
 * them again. SetUp has to run first, because the helpers that place or look up nodes go through
 * the map it creates. Spots, rings and panels are children of the host, while a tower is a child
 * of its spot, so the lookups search different parents. Tags link them: a ring carries its spot's
 * tag, a panel that tag plus BaseTower::kPanelTagOffset.
 */
#include "tests/game/towers/TowerFixture.h"

#include <memory>
#include <new>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Autorelease.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "towers/BaseTower.h"
#include "towers/Terrain.h"
#include "towers/TowerPanleLayer.h"

namespace tower_testing {

namespace {
constexpr const char* kSheets[] = {"towers-hd.plist",
                                   "ingame_gui-hd.plist",
                                   "common_spritesheet_16_na-hd.plist",
                                   "common_spritesheet_16_a_2-hd.plist",
                                   "common_spritesheet_32-hd.plist",
                                   "enemies_desert_3-hd.plist",
                                   "road.plist"};
}

void TowerTest::SetUp() {
    GameTest::SetUp();
    // Set before the loop because the sheets are given by bare file name.
    engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    GameManager::getInstance()->setInstance(1);
    // Only the gold is fixed, at 1000; the lives are passed back as they are.
    GameManager::getInstance()->setFunds(1000, GameManager::getInstance()->getLife());
    engine::Scene* scene = runEmptyScene();
    map = FakeTowerHost::create();
    scene->addChild(map);
}

FakeTowerHost* FakeTowerHost::create() {
    return engine::autoreleased(new (std::nothrow) FakeTowerHost(), &FakeTowerHost::init);
}

bool FakeTowerHost::addPanel(engine::Node* panel) {
    // A null panel is refused with false and the host stays unchanged.
    if (!panel) return false;
    addChild(panel, kPanelZ);
    return true;
}

murn::Terrain* TowerTest::addSpot(int tag, engine::Vec2 at) {
    murn::Terrain* spot = murn::Terrain::createTerrain(1);
    spot->setPosition(at);
    // Rings and panels are found through this tag, so spots on the same map need different ones.
    spot->setTag(tag);
    map->addChild(spot, 5);
    return spot;
}

StandingMonster* TowerTest::addMonster(engine::Vec2 at, float hp, float armour) {
    return map->add(StandingMonster::make(at, hp, armour), 10);
}

void TowerTest::openRing(murn::Terrain* spot) {
    tapAt(spot->getPosition());
    stepSeconds(0.2f);
}

engine::Node* TowerTest::ringOf(const murn::Terrain* spot) const {
    for (engine::Node* child : map->getChildren())
        if (child->getTag() == spot->getTag() && dynamic_cast<TowerPanleLayer*>(child)) return child;
    return nullptr;
}

engine::Node* TowerTest::panelOf(const murn::Terrain* spot) const {
    // The offset sets the panel's tag apart from the spot's and the ring's, so no cast is needed.
    return map->getChildByTag(spot->getTag() + BaseTower::kPanelTagOffset);
}

BaseTower* TowerTest::towerOn(const murn::Terrain* spot) const {
    for (engine::Node* child : spot->getChildren())
        if (auto* tower = dynamic_cast<BaseTower*>(child)) return tower;
    return nullptr;
}

void TowerTest::buyUpgrade(int row, int column) {
    engine::UserDefault::getInstance()->setIntegerForKey(GameManager::getInstance()->keys().upgraded(row, column), 1);
}

} // namespace tower_testing
