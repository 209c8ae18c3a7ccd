/*
 * Runs a build spot: it shows the ground picture, turns taps into opening or closing a build ring,
 * and plays the sale smoke. onTap decides from the picture's visibility and menuShown, which
 * records whether this spot opened a ring. The ring itself lives on the battle's panel layer, not
 * under the spot, so hideUpdateMenu has to find it again by the spot's tag and its type.
 */
#include "towers/Terrain.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "towers/PictureTap.h"
#include "towers/TowerHost.h"
#include "towers/TowerPanleLayer.h"

namespace murn {

namespace {
constexpr const char* kStyleFrames[] = {"build_terrain_0004.png", "build_terrain_0005.png", "build_terrain_0006.png"};
constexpr int kSmokeZ = 99;
} // namespace

const char* Terrain::frameForStyle(int style) {
    // Style 2 reads index 1, build_terrain_0005.png; styles 0 and 7 fall back to index 0.
    return style >= 1 && style <= 3 ? kStyleFrames[style - 1] : kStyleFrames[0];
}

MonsterList* Terrain::liveMonsters() const {
    TowerHost* battle = TowerHost::of(this);
    return battle ? battle->liveMonsters() : nullptr;
}

Terrain* Terrain::createTerrain(int style) {
    return engine::autoreleased(new (std::nothrow) Terrain(), &Terrain::initWithStyle, style);
}

bool Terrain::initWithStyle(int style) {
    if (!Sprite::init()) return false;
    menuShown = false;
    terrainImage = engine::Sprite::createWithSpriteFrameName(frameForStyle(style));
    addChild(terrainImage);

    // Spots never swallow: every spot sees every touch no panel claimed, so opening one ring closes another.
    picture_tap::listen(terrainImage, [this](bool inside) { onTap(inside); });
    return true;
}

void Terrain::onTap(bool onPicture) {
    // A tap on the shown picture opens a closed ring; any other release closes it.
    if (onPicture && terrainImage->isVisible() && !menuShown)
        showUpdateMenu();
    else
        hideUpdateMenu();
}

void Terrain::showUpdateMenu() {
    TowerPanleLayer* ring = TowerPanleLayer::create();
    if (!ring) {
        engine::Log::error("build ring could not be made for spot %d", getTag());
        return;
    }
    ring->setMyTerrain(this);
    // A ring that fails to open leaves menuShown false, so the next tap on the picture tries
    // again.
    if (!ring->open(TowerHost::of(this), getPosition(), getTag())) return;
    menuShown = true;
}

void Terrain::hideUpdateMenu() {
    // Cleared before the layer is looked up, so the spot counts as closed even when there is no
    // battle or no ring to remove.
    menuShown = false;
    TowerHost* battle = TowerHost::of(this);
    engine::Node* layer = battle ? battle->getPanelLayer() : nullptr;
    if (!layer) return;
    // Only a ring goes: other children of the layer may carry the same small tag.
    for (engine::Node* child : layer->getChildren()) {
        if (child->getTag() == getTag() && dynamic_cast<TowerPanleLayer*>(child)) {
            child->removeFromParentAndCleanup(true);
            // Leave at once: the removal changes the child list this loop is walking.
            return;
        }
    }
}

void Terrain::smokeEffect() {
    auto* smoke = engine::Sprite::createWithSpriteFrameName("effect_sellSmoke_0001.png");
    addChild(smoke, kSmokeZ);
    engine::Animation* puff = engine::AnimationCache::getInstance()->getAnimation("sell_smoke");
    // RemoveSelf runs after the last frame, so finished puffs do not pile up on the spot.
    smoke->runAction(engine::Sequence::create(engine::Animate::create(puff), engine::RemoveSelf::create()));
}

} // namespace murn
