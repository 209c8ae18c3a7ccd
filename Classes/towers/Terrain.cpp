#include "towers/Terrain.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "towers/BattleLinks.h"
#include "towers/TowerPanleLayer.h"

namespace murn {

namespace {
constexpr const char* kStyleFrames[] = {"build_terrain_0004.png", "build_terrain_0005.png", "build_terrain_0006.png"};
constexpr int kSmokeZ = 99;
} // namespace

const char* Terrain::frameForStyle(int style) {
    return style >= 1 && style <= 3 ? kStyleFrames[style - 1] : kStyleFrames[0];
}

Terrain* Terrain::createTerrain(int style) {
    auto* spot = new (std::nothrow) Terrain();
    if (spot && spot->initWithStyle(style)) {
        spot->autorelease();
        return spot;
    }
    delete spot;
    return nullptr;
}

bool Terrain::initWithStyle(int style) {
    if (!Sprite::init()) return false;
    menuShown = false;
    terrainImage = engine::Sprite::createWithSpriteFrameName(frameForStyle(style));
    addChild(terrainImage);

    // Spots never swallow: every spot sees every touch no panel claimed, so opening one ring closes another.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  terrainImage);
    return true;
}

void Terrain::onTouchEnded(engine::Touch* touch) {
    const engine::Vec2 p = terrainImage->convertTouchToNodeSpace(touch);
    const engine::Size size = terrainImage->getContentSize();
    const bool inside = engine::Rect(0, 0, size.width, size.height).containsPoint(p);
    if (inside && terrainImage->isVisible()) {
        if (menuShown)
            hideUpdateMenu();
        else
            showUpdateMenu();
    } else {
        hideUpdateMenu();
    }
}

void Terrain::showUpdateMenu() {
    TowerPanleLayer* ring = TowerPanleLayer::create();
    if (!ring) {
        engine::Log::error("build ring could not be made for spot %d", getTag());
        return;
    }
    ring->setPosition(getPosition());
    ring->setTag(getTag());
    ring->setMyTerrain(this);
    if (!battle_links::addPanel(this, ring)) return;
    ring->inAnimation();
    menuShown = true;
}

void Terrain::hideUpdateMenu() {
    menuShown = false;
    engine::Node* layer = battle_links::panelLayerOf(this);
    if (!layer) return;
    // Only a ring goes: other children of the layer may carry the same small tag.
    for (engine::Node* child : layer->getChildren()) {
        if (child->getTag() == getTag() && dynamic_cast<TowerPanleLayer*>(child)) {
            child->removeFromParentAndCleanup(true);
            return;
        }
    }
}

void Terrain::smokeEffect() {
    auto* smoke = engine::Sprite::createWithSpriteFrameName("effect_sellSmoke_0001.png");
    addChild(smoke, kSmokeZ);
    engine::Animation* puff = engine::AnimationCache::getInstance()->getAnimation("sell_smoke");
    smoke->runAction(engine::Sequence::create(engine::Animate::create(puff), engine::RemoveSelf::create()));
}

} // namespace murn
