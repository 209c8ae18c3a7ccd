#include "towers/BaseTower.h"

#include <cmath>

#include "engine/base/RefVector.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "towers/BattleLinks.h"
#include "towers/PictureTap.h"
#include "towers/Terrain.h"

bool BaseTower::init() {
    if (!Sprite::init()) return false;
    menuShown = false;
    return true;
}

murn::Terrain* BaseTower::getMyTerrain() const {
    return myTerrain.get();
}

void BaseTower::setMyTerrain(murn::Terrain* spot) {
    myTerrain = spot;
}

void BaseTower::checkNearestMonster() {
    // A copy: hits and deaths during the scan change the live list itself.
    const engine::RefVector<BaseMonster> monsters = GameManager::getInstance()->monsters;
    const engine::Node* spot = getParent();
    BaseMonster* target = nullptr;
    float best = scope;
    if (spot) {
        const engine::Vec2 origin = spot->getPosition();
        for (BaseMonster* monster : monsters) {
            if (!monster->body) continue;
            const engine::Vec2 at = monster->body->getPosition();
            const double dx = double(at.x) - double(origin.x);
            const double dy = double(at.y) - double(origin.y);
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance < best && monster->getAttackByTower()) {
                best = static_cast<float>(distance);
                target = monster;
            }
        }
    }
    nearestMonster = target;
}

void BaseTower::setListener() {
    picture_tap::listen(terrainSprite, [this](bool inside) { onTap(inside); });
}

void BaseTower::onTap(bool onGround) {
    if (onGround) battle_links::showTowerInfo(this, towerType);
    // A tap on the ground opens a closed panel; any other release closes it.
    if (onGround && !menuShown)
        showUpdateMenu();
    else
        hideUpdateMenu();
}

void BaseTower::hideUpdateMenu() {
    menuShown = false;
    murn::Terrain* spot = getMyTerrain();
    engine::Node* layer = battle_links::panelLayerOf(spot ? spot : getParent());
    if (!layer) return;
    const int tag = (spot ? spot->getTag() : getTag()) + kPanelTagOffset;
    if (engine::Node* panel = layer->getChildByTag(tag)) panel->removeFromParentAndCleanup(true);
}

bool BaseTower::attachPanel(engine::Node* panel) {
    murn::Terrain* spot = getMyTerrain();
    if (!panel || !spot) return false;
    panel->setTag(spot->getTag() + kPanelTagOffset);
    panel->setPosition(spot->getPosition());
    return battle_links::addPanel(spot, panel);
}

void BaseTower::sellTower() {
    if (isMageLine(towerType)) GameManager::getInstance()->mageTowers.eraseObject(this);
    if (murn::Terrain* spot = getMyTerrain()) spot->getTerrainImage()->setVisible(true);
    removeTower();
}

void BaseTower::removeTower() {
    battle_links::removeTowerInfo(this);
    if (murn::Terrain* spot = getMyTerrain()) spot->smokeEffect();
    // A replaced mage tower leaves the list too, so the list only ever counts towers on the map.
    if (isMageLine(towerType)) GameManager::getInstance()->mageTowers.eraseObject(this);
    unscheduleAllCallbacks();
    removeAllChildren();
    removeFromParentAndCleanup(true);
}

bool BaseTower::replaceWith(BaseTower* next) {
    murn::Terrain* spot = getMyTerrain();
    if (!next || !spot) return false;
    next->setMyTerrain(spot);
    next->setTag(spot->getTag());
    next->setPosition(engine::Vec2(0, kOffsetOnSpot));
    spot->addChild(next);
    removeTower();
    return true;
}
