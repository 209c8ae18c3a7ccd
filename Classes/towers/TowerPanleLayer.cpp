/*
 * Fills the build ring with a priced icon per catalogue line and turns taps on them into a tower.
 * The base panel calls addIcons once the ring has grown, then routes a first tap to the preview
 * and a second to addTower. Price, preview and build all start from the ring icon number, which
 * the catalogue maps to a line and then to that line's first kind.
 */
#include "towers/TowerPanleLayer.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "towers/BaseBuildIcon.h"
#include "towers/BaseTower.h"
#include "towers/Circle.h"
#include "towers/Terrain.h"
#include "towers/TowerCatalogue.h"

TowerPanleLayer* TowerPanleLayer::create() {
    return engine::autoreleased(new (std::nothrow) TowerPanleLayer(), &TowerPanleLayer::init);
}

// Runs the sprite's own init instead of the base panel's, which would add the ring first; here the
// range circle goes in ahead of the ring and stays hidden until a preview.
bool TowerPanleLayer::init() {
    if (!Sprite::init()) return false;
    rangeCircle = Circle::create();
    if (!rangeCircle) return false;
    rangeCircle->setVisible(false);
    addChild(rangeCircle);
    addRing();
    return true;
}

murn::Terrain* TowerPanleLayer::getMyTerrain() const {
    return myTerrain.get();
}

void TowerPanleLayer::setMyTerrain(murn::Terrain* spot) {
    myTerrain = spot;
}

// Goes from ring icon to line to first kind to price; a number without a line, or a line without a
// first row, gives 0.
int TowerPanleLayer::linePrice(int type) {
    const TowerLineRow* line = tower_catalogue::lineOfRingIcon(type);
    const TowerRow* first = line ? tower_catalogue::find(line->firstKind) : nullptr;
    return first ? tower_catalogue::buildPriceOf(*first) : 0;
}

BaseBuildIcon* TowerPanleLayer::getIcon(int type) const {
    for (BaseBuildIcon* icon : icons)
        if (icon->getType() == type) return icon;
    return nullptr;
}

void TowerPanleLayer::addIcons() {
    engine::Log::debug("lumbermill %d", star_upgrades::value(1, star_upgrades::kArchers));
    const engine::Size ring = ringSize();
    // A quarter of the ring plus a fixed margin: a ring of 160 by 160 gives 60 and 70, which
    // cornerX and cornerY then multiply.
    const float dx = ring.width / 4 + 20;
    const float dy = ring.height / 4 + 30;
    int count = 0;
    const TowerLineRow* lines = tower_catalogue::lines(count);
    std::vector<BaseBuildIcon*> made;
    for (int i = 0; i < count; ++i) {
        BaseBuildIcon* icon = BaseBuildIcon::createIcon(lines[i].ringIcon, linePrice(lines[i].ringIcon));
        // A failed icon is skipped, so the other lines can still be built.
        if (!icon) continue;
        icon->setPosition(engine::Vec2(lines[i].cornerX * dx, lines[i].cornerY * dy));
        addChild(icon);
        made.push_back(icon);
    }
    for (BaseBuildIcon* icon : made)
        listenOn(icon);
}

void TowerPanleLayer::onFirstTap(BaseBuildIcon* icon) {
    deselectAll();
    icon->setSelected();
    addTempTower(icon->getType());
}

void TowerPanleLayer::onSecondTap(BaseBuildIcon* icon) {
    addTower(icon->getType());
}

void TowerPanleLayer::addTempTower(int type) {
    const TowerLineRow* line = tower_catalogue::lineOfRingIcon(type);
    const TowerRow* first = line ? tower_catalogue::find(line->firstKind) : nullptr;
    if (!first || !first->previewFrame) return;
    // One preview stands at a time; the old sprite goes before the pointer to it is overwritten.
    if (tempTowerSprite) tempTowerSprite->removeFromParentAndCleanup(true);
    rangeCircle->setVisible(true);
    tempTowerSprite = engine::Sprite::createWithSpriteFrameName(first->previewFrame);
    tempTowerSprite->setPosition(engine::Vec2(0, first->previewY));
    showInfo(first->type);
    addChild(tempTowerSprite);
}

bool TowerPanleLayer::addTower(int type) {
    const TowerLineRow* line = tower_catalogue::lineOfRingIcon(type);
    murn::Terrain* spot = getMyTerrain();
    if (!line || !spot) return false;
    // The tower is made before anything changes, so a line without a tower class or a failed factory leaves
    // the spot, ring and gold as they were.
    BaseTower* tower = tower_catalogue::create(line->firstKind);
    if (!tower) return false;
    // The gold is checked again now: the icon's look may be a frame old, and another touch may have spent it.
    if (!GameManager::getInstance()->spend(tower->getBuildMoney())) return false;

    // The gold is spent from here on; a refused build has returned earlier, with the preview and
    // the bar still up.
    removeInfo();
    tower->standOn(spot);
    SoundManager::playTowerBuilding();
    spot->getTerrainImage()->setVisible(false);
    finish();
    return true;
}
