#include "towers/BaseTower.h"

#include <cmath>

#include "engine/base/RefVector.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"
#include "towers/PictureTap.h"
#include "towers/SimplePanleLayer.h"
#include "towers/Terrain.h"
#include "towers/TowerHost.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"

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
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(liveMonsters());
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
    if (onGround)
        if (TowerHost* battle = getHost()) battle->showTowerInfo(towerType);
    // A tap on the ground opens a closed panel; any other release closes it.
    if (onGround && !menuShown)
        showUpdateMenu();
    else
        hideUpdateMenu();
}

void BaseTower::hideUpdateMenu() {
    menuShown = false;
    murn::Terrain* spot = getMyTerrain();
    TowerHost* battle = getHost();
    engine::Node* layer = battle ? battle->getPanelLayer() : nullptr;
    if (!layer) return;
    const int tag = (spot ? spot->getTag() : getTag()) + kPanelTagOffset;
    if (engine::Node* panel = layer->getChildByTag(tag)) panel->removeFromParentAndCleanup(true);
}

TowerHost* BaseTower::getHost() const {
    const murn::Terrain* spot = getMyTerrain();
    return TowerHost::of(spot ? static_cast<const engine::Node*>(spot) : getParent());
}

MonsterList* BaseTower::liveMonsters() const {
    TowerHost* battle = getHost();
    return battle ? battle->liveMonsters() : nullptr;
}

bool BaseTower::attachPanel(TowerRingPanel* panel) {
    murn::Terrain* spot = getMyTerrain();
    TowerHost* battle = getHost();
    if (!panel || !spot || !battle) return false;
    panel->setTag(spot->getTag() + kPanelTagOffset);
    panel->setPosition(spot->getPosition());
    panel->setHost(battle);
    return battle->addPanel(panel);
}

void BaseTower::sellTower() {
    if (murn::Terrain* spot = getMyTerrain()) spot->getTerrainImage()->setVisible(true);
    removeTower();
}

void BaseTower::removeTower() {
    if (TowerHost* battle = getHost()) battle->removeTowerInfo();
    if (murn::Terrain* spot = getMyTerrain()) spot->smokeEffect();
    unscheduleAllCallbacks();
    removeAllChildren();
    removeFromParentAndCleanup(true);
}

bool BaseTower::initReadyLevel(TowerType type, void (*readySound)()) {
    if (!Sprite::init()) return false;
    takeNumbersOf(type);
    buildLevelLook();
    setListener();
    menuShown = false;
    startShooting();
    if (readySound) readySound();
    return true;
}

void BaseTower::takeNumbersOf(TowerType type) {
    const TowerRow* row = tower_catalogue::find(type);
    if (!row) return;
    towerType = row->type;
    level = row->level;
    scope = tower_catalogue::rangeOf(*row);
    force = row->damage;
    updateMoney = tower_catalogue::upgradePriceOf(*row);
    buildMoney = tower_catalogue::buildPriceOf(*row);
}

bool BaseTower::updateTower() {
    const TowerRow* row = tower_catalogue::find(towerType);
    return row && replaceBy(row->next);
}

bool BaseTower::update1() {
    const TowerRow* row = tower_catalogue::find(towerType);
    return row && replaceBy(row->firstChoice);
}

bool BaseTower::update2() {
    const TowerRow* row = tower_catalogue::find(towerType);
    return row && replaceBy(row->secondChoice);
}

bool BaseTower::replaceBy(int type) {
    if (type < 0) return false;
    return replaceWith(tower_catalogue::create(type));
}

void BaseTower::showUpdateMenu() {
    const TowerRow* row = tower_catalogue::find(towerType);
    if (!row) return;
    const int mapLevel = GameManager::getInstance()->currentLevel;
    if (row->next >= 0) {
        UpdatePanleLayer* panel = UpdatePanleLayer::create();
        if (!panel) return;
        panel->setTower(this);
        if (!attachPanel(panel)) return;
        panel->setCanUpdate(tower_catalogue::isUnlocked(row->next, mapLevel));
        panel->inAnimation();
        menuShown = true;
        return;
    }
    const TowerRow* first = tower_catalogue::find(row->firstChoice);
    const TowerRow* second = tower_catalogue::find(row->secondChoice);
    if (!first || !second) {
        // The end of a line: the panel only sells.
        SimplePanleLayer* panel = SimplePanleLayer::create();
        if (!panel) return;
        panel->setTower(this);
        if (!attachPanel(panel)) return;
        panel->inAnimation();
        menuShown = true;
        return;
    }
    // The prices shown and charged are the tower's upgrade price, whatever the icons are made with.
    const int price = getUpdateMoney();
    UpdatePanleLayer2* panel = UpdatePanleLayer2::createPanle(first->icon, second->icon, price, price);
    if (!panel) return;
    panel->setTower(this);
    if (!attachPanel(panel)) return;
    panel->setCanUpdate1(mapLevel >= first->firstMap);
    panel->setCanUpdate2(mapLevel >= second->firstMap);
    panel->inAnimation();
    menuShown = true;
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
