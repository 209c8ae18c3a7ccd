#include "hud/MonsterInfoLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "hud/InfoBarLayout.h"

using engine::Vec2;

// clang-format off
const MonsterInfoLayer::Row MonsterInfoLayer::kRows[kRowCount] = {
    {"portraits_sc_0027.png", "Azurian Soldier"},
    {"portraits_sc_0031.png", "Azurian Axeman"},
    {"portraits_sc_0055.png", "Azurian Zombie"},
    {"portraits_sc_0028.png", "Azurian Warrior"},
    {"portraits_sc_0032.png", "Azurian Mage"},
    {"portraits_sc_0028.png", "Azurian Killer"},
    {"portraits_sc_0036.png", "Scorpion"},
    {"portraits_sc_0035.png", "Tremor"},
    {"portraits_sc_0037.png", "Gargoyle"},
    {"portraits_sc_0038.png", "Big Gargoyle"},
    {"portraits_sc_0034.png", "Wolf"},
    {"portraits_sc_0040.png", "Cosmic Genie"},
    {"portraits_sc_0039.png", "Genie"},
    {"portraits_sc_0044.png", "Cabibal"},
    {"portraits_sc_0050.png", "Gorilla"},
    {"portraits_sc_0045.png", "Hunter"},
    {"portraits_sc_0046.png", "Priest"},
    {"portraits_sc_0048.png", "Magic"},
    {"portraits_sc_0049.png", "Shield"},
    {"portraits_sc_0052.png", "WingRider"},
    {"portraits_sc_0068.png", "Great Ape"},
    {"portraits_sc_0067.png", "Offspring"},
};
// clang-format on
const MonsterInfoLayer::Row MonsterInfoLayer::kFallback = {"portraits_sc_0029.png", ""};

const MonsterInfoLayer::Row& MonsterInfoLayer::rowFor(MonsterName kind) {
    return kind >= 0 && kind < kRowCount ? kRows[kind] : kFallback;
}

namespace {
// Game values are shown truncated toward zero; the cast is bounded so no value can overflow it.
int shown(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -1e9f, 1e9f));
}
} // namespace

MonsterInfoLayer* MonsterInfoLayer::createMonsterInfoLayer(BaseMonster* monster) {
    return engine::autoreleased(new (std::nothrow) MonsterInfoLayer(), &MonsterInfoLayer::initWithMonster, monster);
}

bool MonsterInfoLayer::initWithMonster(BaseMonster* monster) {
    if (!Sprite::init() || !monster) return false;
    background = engine::Sprite::createWithSpriteFrameName(info_bar::kBackgroundFrame);
    shownMonster = monster;
    setMonsterInfo();
    addChild(background, 0);
    schedule(&MonsterInfoLayer::updateMonsterHp, kRefreshInterval);
    return true;
}

void MonsterInfoLayer::setMonsterInfo() {
    BaseMonster* monster = shownMonster.get();
    engine::Sprite* frame = info_bar::addIcon(background, info_bar::kPortraitFrame, Vec2(20, 25));
    engine::Label* name = info_bar::addLabel(background, info_bar::kNameSize, Vec2(60, 25));
    info_bar::addIcon(background, "icon_0006.png", Vec2(280, 25));
    hpLabel = info_bar::addLabel(background, info_bar::kValueSize, Vec2(305, 25));
    info_bar::addIcon(background, "icon_0007.png", Vec2(440, 25));
    engine::Label* damage = info_bar::addLabel(background, info_bar::kValueSize, Vec2(475, 25));
    info_bar::addIcon(background, "icon_0004.png", Vec2(570, 25));
    engine::Label* armour = info_bar::addLabel(background, info_bar::kValueSize, Vec2(605, 25));
    if (!monster) return;

    hpLabel->setString(engine::formatString("%d/%d", shown(monster->getCurrHp()), shown(monster->getMaxHp())));
    damage->setString(engine::formatString("%d", shown(monster->getForce())));
    armour->setString(engine::formatString("%d", shown(monster->getArmor())));
    const Row& row = rowFor(monster->getMonsterType());
    name->setString(row.name);
    info_bar::addPortrait(frame, row.portrait);
}

void MonsterInfoLayer::updateMonsterHp(float) {
    BaseMonster* monster = shownMonster.get();
    if (!monster || monster->getCurrHp() <= 0) {
        unschedule(&MonsterInfoLayer::updateMonsterHp);
        removeFromParentAndCleanup(true);
        return;
    }
    hpLabel->setString(engine::formatString("%d/%d", shown(monster->getCurrHp()), shown(monster->getMaxHp())));
}
