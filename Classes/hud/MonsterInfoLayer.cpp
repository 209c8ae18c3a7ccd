/*
 * Builds the strip for one tapped monster from a table of portraits and names indexed by monster
 * kind. initWithMonster stores the monster weakly, fills the strip once and schedules the hit
 * point refresh, which is the only part that changes afterwards. That same refresh removes the
 * strip when the monster is dead or gone.
 */
#include "hud/MonsterInfoLayer.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "hud/InfoBarLayout.h"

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

// A row's position in the table is its kind: 6 gives the Scorpion, 22 is past the end and gives
// the fallback. Inserting or reordering rows would therefore rename monsters.
const MonsterInfoLayer::Row& MonsterInfoLayer::rowFor(MonsterName kind) {
    return kind >= 0 && kind < kRowCount ? kRows[kind] : kFallback;
}

MonsterInfoLayer* MonsterInfoLayer::createMonsterInfoLayer(BaseMonster* monster) {
    return engine::autoreleased(new (std::nothrow) MonsterInfoLayer(), &MonsterInfoLayer::initWithMonster, monster);
}

bool MonsterInfoLayer::initWithMonster(BaseMonster* monster) {
    // Without a monster the creation fails, so callers must expect null.
    if (!Sprite::init() || !monster) return false;
    background = engine::Sprite::createWithSpriteFrameName(info_bar::kBackgroundFrame);
    // Stored before setMonsterInfo, which reads the monster back from here.
    shownMonster = monster;
    setMonsterInfo();
    addChild(background, 0);
    schedule(&MonsterInfoLayer::updateMonsterHp, kRefreshInterval);
    return true;
}

void MonsterInfoLayer::setMonsterInfo() {
    BaseMonster* monster = shownMonster.get();
    const info_bar::Strip strip = info_bar::addStrip(background, info_bar::kUnitValues);
    // Kept because updateMonsterHp rewrites this label; damage and armour are written once and
    // need no pointer.
    hpLabel = strip.values[0];
    if (!monster) return;
    info_bar::showUnitValues(strip, monster->getCurrHp(), monster->getMaxHp(), monster->getForce(),
                             monster->getArmor());
    const Row& row = rowFor(monster->getMonsterType());
    strip.name->setString(row.name);
    info_bar::addPortrait(strip.portraitFrame, row.portrait);
}

void MonsterInfoLayer::updateMonsterHp(float) {
    BaseMonster* monster = shownMonster.get();
    // The monster is looked up afresh on each refresh, as it can vanish between two of them. The
    // return keeps the code below from using a null monster.
    if (!monster || monster->getCurrHp() <= 0) {
        unschedule(&MonsterInfoLayer::updateMonsterHp);
        removeFromParentAndCleanup(true);
        return;
    }
    hpLabel->setString(info_bar::hitPointsText(monster->getCurrHp(), monster->getMaxHp()));
}
