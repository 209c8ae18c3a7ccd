#include "hud/TowerInfoLayer.h"

#include "engine/scene/Label.h"
#include "hud/InfoBarLayout.h"

using engine::Vec2;

// clang-format off
const TowerInfoLayer::Row TowerInfoLayer::kRows[kRowCount] = {
    {"portraits_towers_0001.png", "ARCHER TOWER", "8",  "AVERAGE",   "SHORT"},
    {"portraits_towers_0001.png", "MARKSMEN",     "12", "FAST",      "AVERAGE"},
    {"portraits_towers_0001.png", "SHARPSHOOTER", "16", "FAST",      "LONG"},
    {"portraits_towers_0009.png", "CROSSBOW",     "24", "FAST",      "GREAT"},
    {"portraits_towers_0010.png", "TOTEM TOWER",  "24", "FAST",      "GREAT"},
    {"portraits_towers_0004.png", "BOMBARD",      "20", "VERY SLOW", "SHOT"},
    {"portraits_towers_0004.png", "ARTILLERY",    "30", "VERY SLOW", "AVERAGE"},
    {"portraits_towers_0004.png", "HOWITZER",     "40", "VERY SLOW", "LONG"},
    {"portraits_towers_0011.png", "DWAARP",       "60", "VERY SLOW", "GREAT"},
    {"portraits_towers_0012.png", "MECH",         "30", "FAST",      "GREAT"},
    {"portraits_towers_0002.png", "MILITIA",      "3",  "NONE",      "NONE"},
    {"portraits_towers_0002.png", "FOOTMEN",      "6",  "NONE",      "NONE"},
    {"portraits_towers_0002.png", "KNIGHTS",      "9",  "NONE",      "NONE"},
    {"portraits_towers_0008.png", "ASSASSIN",     "14", "NONE",      "NONE"},
    {"portraits_towers_0007.png", "TEMPLAR",      "20", "NONE",      "NONE"},
    {"portraits_towers_0003.png", "MAGE",         "15", "SLOW",      "SHOT"},
    {"portraits_towers_0003.png", "ADEPTE",       "30", "SLOW",      "AVERAGE"},
    {"portraits_towers_0003.png", "WIZARD",       "60", "SLOW",      "LONG"},
    {"portraits_towers_0006.png", "ARCHMAGE",     "80", "SLOW",      "GREAT"},
    {"portraits_towers_0005.png", "NECROMANCER",  "80", "SLOW",      "GREAT"},
};
// clang-format on

const TowerInfoLayer::Row* TowerInfoLayer::rowFor(int towerType) {
    return towerType >= 0 && towerType < kRowCount ? &kRows[towerType] : nullptr;
}

TowerInfoLayer* TowerInfoLayer::createTowerInfoLayer(int towerType) {
    auto* bar = new TowerInfoLayer();
    if (bar->initWithType(towerType)) {
        bar->autorelease();
        return bar;
    }
    bar->release();
    return nullptr;
}

bool TowerInfoLayer::initWithType(int towerType) {
    if (!Sprite::init()) return false;
    background = engine::Sprite::createWithSpriteFrameName(info_bar::kBackgroundFrame);
    setTowerInfo(towerType);
    addChild(background, 0);
    return true;
}

void TowerInfoLayer::setTowerInfo(int towerType) {
    engine::Sprite* frame = info_bar::addIcon(background, info_bar::kPortraitFrame, Vec2(20, 25));
    engine::Label* name = info_bar::addLabel(background, info_bar::kNameSize, Vec2(60, 25));
    info_bar::addIcon(background, "icon_0007.png", Vec2(300, 25));
    engine::Label* damage = info_bar::addLabel(background, info_bar::kValueSize, Vec2(325, 25));
    info_bar::addIcon(background, "icon_0008.png", Vec2(400, 25));
    engine::Label* speed = info_bar::addLabel(background, info_bar::kValueSize, Vec2(435, 25));
    info_bar::addIcon(background, "icon_0009.png", Vec2(570, 25));
    engine::Label* range = info_bar::addLabel(background, info_bar::kValueSize, Vec2(605, 25));

    const Row* row = rowFor(towerType);
    if (!row) return; // an unknown kind: the strip with its empty places
    name->setString(row->name);
    damage->setString(row->damage);
    speed->setString(row->speed);
    range->setString(row->range);
    info_bar::addPortrait(frame, row->portrait);
}
