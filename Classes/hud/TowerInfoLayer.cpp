/*
 * Builds the information bar of one tower kind: initWithType makes the background, and
 * setTowerInfo lays a strip on it and fills the strip from the tower's catalogue row.
 */
#include "hud/TowerInfoLayer.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/scene/Label.h"
#include "hud/InfoBarLayout.h"
#include "towers/TowerCatalogue.h"

namespace {
// Damage, attack speed and range.
constexpr info_bar::ValuePlaces kValues = {
    {{"icon_0007.png", 300, 325}, {"icon_0008.png", 400, 435}, {"icon_0009.png", 570, 605}}};
} // namespace

TowerInfoLayer* TowerInfoLayer::createTowerInfoLayer(int towerType) {
    return engine::autoreleased(new (std::nothrow) TowerInfoLayer(), &TowerInfoLayer::initWithType, towerType);
}

bool TowerInfoLayer::initWithType(int towerType) {
    if (!Sprite::init()) return false;
    background = engine::Sprite::createWithSpriteFrameName(info_bar::kBackgroundFrame);
    // The background must exist by now, since the strip is laid on it; it joins this node only
    // afterwards.
    setTowerInfo(towerType);
    addChild(background, 0);
    return true;
}

void TowerInfoLayer::setTowerInfo(int towerType) {
    const info_bar::Strip strip = info_bar::addStrip(background, kValues);
    const TowerRow* row = tower_catalogue::find(towerType);
    if (!row) return; // an unknown kind: the strip with its empty places
    strip.name->setString(row->infoName);
    // The indexes follow the order of kValues: 0 damage, 1 attack speed, 2 range.
    strip.values[0]->setString(row->infoDamage);
    strip.values[1]->setString(row->infoSpeed);
    strip.values[2]->setString(row->infoRange);
    info_bar::addPortrait(strip.portraitFrame, row->infoPortrait);
}
