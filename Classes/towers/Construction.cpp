/*
 * Draws the temporary pictures of building: a scaffold with a filling bar, and a puff of smoke.
 * Both are children of the tower and remove themselves when their actions end, so the caller has
 * nothing to clean up.
 */
#include "towers/Construction.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace construction {

namespace {
constexpr int kSmokeZ = 99;
constexpr float kBarAboveCentre = 10.0f;
} // namespace

void showSite(engine::Node* tower, const char* frame, engine::Vec2 at, float seconds) {
    // The scaffold and its bar hang under this one empty node, so a single removal clears the
    // whole site.
    engine::Sprite* holder = engine::Sprite::create();
    holder->setPosition(at);
    tower->addChild(holder);
    engine::Sprite* site = engine::Sprite::createWithSpriteFrameName(frame);
    holder->addChild(site);
    const engine::Size siteSize = site->getContentSize();
    engine::Sprite* barBack = engine::Sprite::createWithSpriteFrameName("buildbar_bg.png");
    // A picture's children are placed from its lower left corner, so half the size is the centre.
    // On a 60 by 40 scaffold the bar sits at (30, 30).
    barBack->setPosition(engine::Vec2(siteSize.width / 2, siteSize.height / 2 + kBarAboveCentre));
    site->addChild(barBack);

    engine::ProgressTimer* bar =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("buildbar.png"));
    bar->setType(engine::ProgressTimer::Type::Bar);
    // The fixed point at the left edge and a change rate along x alone make the bar grow from left
    // to right at full height.
    bar->setMidpoint(engine::Vec2(0, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setPercentage(0);
    const engine::Size backSize = barBack->getContentSize();
    bar->setPosition(engine::Vec2(backSize.width / 2, backSize.height / 2));
    barBack->addChild(bar);
    // The action runs on a descendant of the holder, so the plain pointer it captures is valid
    // while the action can run.
    bar->runAction(engine::Sequence::create(engine::ProgressTo::create(seconds, 100),
                                            engine::CallFunc::create([holder] { holder->removeFromParent(); })));
}

void puffSmoke(engine::Node* tower) {
    auto* smoke = engine::Sprite::createWithSpriteFrameName("effect_buildSmoke_0001.png");
    tower->addChild(smoke, kSmokeZ);
    smoke->runAction(engine::Sequence::create(
        engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation("build_smoke")),
        engine::RemoveSelf::create()));
}

} // namespace construction
