/*
 * Sets up a soldier from its row and supplies the base class with that row's pictures and gold. A
 * creator calls initElite first, may then hand a fight over, and calls cheakState last, since that
 * decides between fighting and walking.
 */
#include "units/EliteSoldier.h"

#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "units/SoldierStats.h"

bool EliteSoldier::initElite(engine::Vec2 rally) {
    if (!BaseSoldier::init()) return false;
    // The body comes before the life bar, because buildHpBar does nothing without one.
    body = engine::Sprite::createWithSpriteFrameName(row->firstFrame);
    addChild(body);
    createAndSetHpBar();
    shownState = kSoldierCreated;
    setLocation(rally);
    setMaxHp(row->hp);
    setCurrHp(row->hp);
    setForce(row->force);
    setState(kSoldierCreated);
    comboStep = row->firstComboStep;
    return true;
}

void EliteSoldier::createAndSetHpBar() {
    buildHpBar(1.0f);
}

void EliteSoldier::cheakState() {
    if (nearestMonster.get()) {
        // This path skips runToLocation, which otherwise schedules update, so it is scheduled
        // here.
        scheduleUpdate();
        startExchange(row->inheritedExchangeInterval, 0);
        return;
    }
    runToLocation(getLocation());
}

void EliteSoldier::afterExchange(float, float) {
    GameManager::getInstance()->earn(row->goldPerExchange);
}

std::string EliteSoldier::stateAnimation(SoldierState s) const {
    switch (s) {
    case kSoldierRunning:
        return row->runAnimation;
    case kSoldierFighting:
        return row->attackAnimation;
    case kSoldierSkill1:
        return row->skill1Animation;
    case kSoldierSkill2:
        return row->skill2Animation;
    default:
        return "";
    }
}

std::string EliteSoldier::idleFrame() const {
    return row->idleFrame;
}

std::string EliteSoldier::deathAnimation() const {
    return row->deathAnimation;
}
