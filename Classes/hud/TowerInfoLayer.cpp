#include "hud/TowerInfoLayer.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/scene/Label.h"
#include "hud/InfoBarLayout.h"
#include "towers/TowerCatalogue.h"

// clang-format off
const TowerInfoLayer::Row TowerInfoLayer::kRows[kRowCount] = {
    {"portraits_towers_0001.png", "8",  "AVERAGE",   "SHORT"},
    {"portraits_towers_0001.png", "12", "FAST",      "AVERAGE"},
    {"portraits_towers_0001.png", "16", "FAST",      "LONG"},
    {"portraits_towers_0009.png", "24", "FAST",      "GREAT"},
    {"portraits_towers_0010.png", "24", "FAST",      "GREAT"},
    {"portraits_towers_0004.png", "20", "VERY SLOW", "SHOT"},
    {"portraits_towers_0004.png", "30", "VERY SLOW", "AVERAGE"},
    {"portraits_towers_0004.png", "40", "VERY SLOW", "LONG"},
    {"portraits_towers_0011.png", "60", "VERY SLOW", "GREAT"},
    {"portraits_towers_0012.png", "30", "FAST",      "GREAT"},
    {"portraits_towers_0002.png", "3",  "NONE",      "NONE"},
    {"portraits_towers_0002.png", "6",  "NONE",      "NONE"},
    {"portraits_towers_0002.png", "9",  "NONE",      "NONE"},
    {"portraits_towers_0008.png", "14", "NONE",      "NONE"},
    {"portraits_towers_0007.png", "20", "NONE",      "NONE"},
    {"portraits_towers_0003.png", "15", "SLOW",      "SHOT"},
    {"portraits_towers_0003.png", "30", "SLOW",      "AVERAGE"},
    {"portraits_towers_0003.png", "60", "SLOW",      "LONG"},
    {"portraits_towers_0006.png", "80", "SLOW",      "GREAT"},
    {"portraits_towers_0005.png", "80", "SLOW",      "GREAT"},
};
// clang-format on

namespace {
// Damage, attack speed and range.
constexpr info_bar::ValuePlaces kValues = {
    {{"icon_0007.png", 300, 325}, {"icon_0008.png", 400, 435}, {"icon_0009.png", 570, 605}}};
} // namespace

const TowerInfoLayer::Row* TowerInfoLayer::rowFor(int towerType) {
    return towerType >= 0 && towerType < kRowCount ? &kRows[towerType] : nullptr;
}

TowerInfoLayer* TowerInfoLayer::createTowerInfoLayer(int towerType) {
    return engine::autoreleased(new (std::nothrow) TowerInfoLayer(), &TowerInfoLayer::initWithType, towerType);
}

bool TowerInfoLayer::initWithType(int towerType) {
    if (!Sprite::init()) return false;
    background = engine::Sprite::createWithSpriteFrameName(info_bar::kBackgroundFrame);
    setTowerInfo(towerType);
    addChild(background, 0);
    return true;
}

void TowerInfoLayer::setTowerInfo(int towerType) {
    const info_bar::Strip strip = info_bar::addStrip(background, kValues);
    const Row* row = rowFor(towerType);
    if (!row) return; // an unknown kind: the strip with its empty places
    strip.name->setString(tower_catalogue::infoName(towerType));
    strip.values[0]->setString(row->damage);
    strip.values[1]->setString(row->speed);
    strip.values[2]->setString(row->range);
    info_bar::addPortrait(strip.portraitFrame, row->portrait);
}
