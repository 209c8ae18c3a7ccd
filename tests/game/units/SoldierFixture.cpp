/*
 * Adds the desert enemy frames to the tower battlefield and supplies soldiers, placed through
 * standAt, and monsters that walk a two-point road.
 */
#include "tests/game/units/SoldierFixture.h"

#include "engine/assets/SpriteFrameCache.h"
#include "frame/MyAnimation.h"
#include "monsters/MonsterFactory.h"

namespace soldier_testing {

void SoldierTest::SetUp() {
    TowerTest::SetUp();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("enemies_desert-hd.plist");
}

BarrackSoldier* SoldierTest::soldierAt(engine::Vec2 at, int level) {
    BarrackSoldier* soldier = BarrackSoldier::createSoldier(at, level);
    return soldier ? standAt(soldier, at) : nullptr;
}

BaseMonster* SoldierTest::addWalker(engine::Vec2 from) {
    // At 40 points a second the 2000-point road lasts 50 s.
    return map->add(MonsterFactory::createByCode(0, {from, from + engine::Vec2(2000, 0)}), 10);
}

} // namespace soldier_testing
