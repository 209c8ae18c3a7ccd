#include "towers/SimpleArrowTowerlvl1.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"

namespace {
constexpr int kSmokeZ = 99;
}

SimpleArrowTowerlvl1* SimpleArrowTowerlvl1::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArrowTowerlvl1(), &SimpleArrowTowerlvl1::init);
}

bool SimpleArrowTowerlvl1::init() {
    if (!Sprite::init()) return false;
    addTerrain();
    buildingAnimation();
    engine::Log::debug("lumbermill %d", star_upgrades::value(1, star_upgrades::kArchers));
    takeNumbersOf(kArcherLvl1);
    menuShown = false;
    return true;
}

void SimpleArrowTowerlvl1::buildingAnimation() {
    engine::Sprite* container = engine::Sprite::create();
    addChild(container);
    engine::Sprite* site = engine::Sprite::createWithSpriteFrameName("tower_constructing_0004.png");
    container->addChild(site);
    const engine::Size siteSize = site->getContentSize();
    engine::Sprite* barBack = engine::Sprite::createWithSpriteFrameName("buildbar_bg.png");
    barBack->setPosition(engine::Vec2(siteSize.width / 2, siteSize.height / 2 + 10));
    site->addChild(barBack);

    engine::ProgressTimer* bar =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("buildbar.png"));
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setMidpoint(engine::Vec2(0, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setPercentage(0);
    const engine::Size backSize = barBack->getContentSize();
    bar->setPosition(engine::Vec2(backSize.width / 2, backSize.height / 2));
    barBack->addChild(bar);
    bar->runAction(engine::Sequence::create(engine::ProgressTo::create(kBuildSeconds, 100),
                                            engine::CallFunc::create([container] { container->removeFromParent(); })));
    scheduleOnce(&SimpleArrowTowerlvl1::buildingSmokeAnimation, kBuildSeconds);
}

void SimpleArrowTowerlvl1::buildingSmokeAnimation(float) {
    auto* smoke = engine::Sprite::createWithSpriteFrameName("effect_buildSmoke_0001.png");
    addChild(smoke, kSmokeZ);
    smoke->runAction(engine::Sequence::create(
        engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation("build_smoke")),
        engine::RemoveSelf::create()));
    SoundManager::playArcherReady();
    initTower(1);
    setListener();
    startShooting();
}
