/*
 * Finds a tower's target, handles the taps that open and close its panel, and swaps or removes the
 * tower on its spot. A tap reaches onTap, which calls showUpdateMenu or hideUpdateMenu; the
 * upgrade calls read the catalogue row of towerType and pass through replaceBy to replaceWith. The
 * link to the spot ties this together: the battle, the live monsters, the panel's tag and the
 * place of a successor are all found through it. So a tower has to be put on a spot with standOn
 * before its panel or an upgrade can work.
 */
#include "towers/BaseTower.h"

#include <cmath>

#include "engine/base/RefVector.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterList.h"
#include "towers/PictureTap.h"
#include "towers/SimplePanleLayer.h"
#include "towers/SimplePanleLayerWithFlag.h"
#include "towers/Terrain.h"
#include "towers/TowerHost.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"
#include "towers/UpdatePanleLayer2WithFlag.h"
#include "towers/UpdatePanleLayerWithFlag.h"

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

// Spot and monster positions are compared directly, so both must be in the same parent's space.
// The limit starts at the range and shrinks to each closer monster. With a range of 160 and
// monsters at 150, 120 and 120, it goes to 150, then to 120, and the third is not nearer, so the
// first of two equals wins. A monster at exactly 160 is not taken.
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
    // Written even when nothing was found, so a target that has left the range is forgotten.
    nearestMonster = target;
}

// The listener hangs on the ground picture, so terrainSprite must have been made before this call.
void BaseTower::setListener() {
    picture_tap::listen(terrainSprite, [this](bool inside) { onTap(inside); });
}

// The information bar is shown for any tap on the ground, including the one that closes the panel.
void BaseTower::onTap(bool onGround) {
    if (onGround)
        if (TowerHost* battle = getHost()) battle->showTowerInfo(towerType);
    // A tap on the ground opens a closed panel; any other release closes it.
    if (onGround && !menuShown)
        showUpdateMenu();
    else
        hideUpdateMenu();
}

// The flag is cleared before the layer is looked up, so it also drops outside a battle. The tag
// has to match the one showUpdateMenu gives: a spot with tag 3 has its panel at 103. Without a
// spot the tower's own tag serves, which standOn copied from the spot.
void BaseTower::hideUpdateMenu() {
    menuShown = false;
    murn::Terrain* spot = getMyTerrain();
    TowerHost* battle = getHost();
    engine::Node* layer = battle ? battle->getPanelLayer() : nullptr;
    if (!layer) return;
    const int tag = (spot ? spot->getTag() : getTag()) + kPanelTagOffset;
    if (engine::Node* panel = layer->getChildByTag(tag)) panel->removeFromParentAndCleanup(true);
}

// Falls back to the parent when no spot is linked.
TowerHost* BaseTower::getHost() const {
    const murn::Terrain* spot = getMyTerrain();
    return TowerHost::of(spot ? static_cast<const engine::Node*>(spot) : getParent());
}

MonsterList* BaseTower::liveMonsters() const {
    TowerHost* battle = getHost();
    return battle ? battle->liveMonsters() : nullptr;
}

// The spot's picture is restored first, because the tower may be freed once removeTower has taken
// it off its parent.
void BaseTower::sellTower() {
    if (murn::Terrain* spot = getMyTerrain()) spot->getTerrainImage()->setVisible(true);
    removeTower();
}

// The battle and the spot are reached while the tower is still attached. Leaving the parent comes
// last, since it may drop the last reference to this object; nothing may touch the tower's members
// after it.
void BaseTower::removeTower() {
    if (TowerHost* battle = getHost()) battle->removeTowerInfo();
    if (murn::Terrain* spot = getMyTerrain()) spot->smokeEffect();
    unscheduleAllCallbacks();
    removeAllChildren();
    removeFromParentAndCleanup(true);
}

// The order matters: the look depends on the level taken from the row, and the listener needs the
// ground picture that buildLevelLook makes.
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

// A kind without a row leaves the fields as they were. towerType is stored because upgrades and
// panels look the row up again by it.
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

// A negative kind means there is no such successor. A failed creation is caught by replaceWith, so
// the old tower stays.
bool BaseTower::replaceBy(int type) {
    if (type < 0) return false;
    return replaceWith(tower_catalogue::create(type));
}

// The panel gets its tower before it opens. menuShown is set once opening has succeeded, so after
// a failure the next tap on the ground tries again.
void BaseTower::showUpdateMenu() {
    const TowerRow* row = tower_catalogue::find(towerType);
    murn::Terrain* spot = getMyTerrain();
    TowerRingPanel* panel = row && spot ? makePanel(*row) : nullptr;
    if (!panel) return;
    panel->setTower(this);
    if (!panel->open(getHost(), spot->getPosition(), spot->getTag() + kPanelTagOffset)) return;
    menuShown = true;
}

// The current map level decides the locks; a locked choice still gets its panel. A row with a
// panel kind not handled here gives null, and then showUpdateMenu opens nothing.
TowerRingPanel* BaseTower::makePanel(const TowerRow& row) const {
    const int mapLevel = GameManager::getInstance()->currentLevel;
    switch (row.panel) {
    case TowerPanel::Upgrade:
    case TowerPanel::UpgradeWithFlag: {
        UpdatePanleLayer* panel =
            row.panel == TowerPanel::Upgrade ? UpdatePanleLayer::create() : UpdatePanleLayerWithFlag::create();
        if (panel) panel->setCanUpdate(tower_catalogue::isUnlocked(row.next, mapLevel));
        return panel;
    }
    case TowerPanel::Choice:
    case TowerPanel::ChoiceWithFlag: {
        const TowerRow* first = tower_catalogue::find(row.firstChoice);
        const TowerRow* second = tower_catalogue::find(row.secondChoice);
        // Both rows are needed for the icons and prices, so one missing choice means no panel at
        // all.
        if (!first || !second) return nullptr;
        const int firstPrice = choicePrice(*first);
        const int secondPrice = choicePrice(*second);
        UpdatePanleLayer2* panel =
            row.panel == TowerPanel::Choice
                ? UpdatePanleLayer2::createPanle(first->icon, second->icon, firstPrice, secondPrice)
                : UpdatePanleLayer2WithFlag::createPanle(first->icon, second->icon, firstPrice, secondPrice);
        if (!panel) return nullptr;
        panel->setCanUpdate1(tower_catalogue::isUnlocked(row.firstChoice, mapLevel));
        panel->setCanUpdate2(tower_catalogue::isUnlocked(row.secondChoice, mapLevel));
        return panel;
    }
    case TowerPanel::Sell:
        return SimplePanleLayer::create();
    case TowerPanel::SellWithFlag:
        return SimplePanleLayerWithFlag::create();
    }
    return nullptr;
}

// The choice is ignored here: with an upgrade price of 230, both sides of the panel show 230.
int BaseTower::choicePrice(const TowerRow&) const {
    return getUpdateMoney();
}

// The spot must not be null. The link, tag and position are set before addChild, because entering
// the scene can run a kind's onEnter, which may already need them.
void BaseTower::standOn(murn::Terrain* spot) {
    setMyTerrain(spot);
    setTag(spot->getTag());
    setPosition(engine::Vec2(0, heightOnSpot()));
    spot->addChild(this);
}

// Both conditions are checked before anything changes. The successor is put on the spot first,
// while this tower and its link are still there; removeTower then ends this one.
bool BaseTower::replaceWith(BaseTower* next) {
    murn::Terrain* spot = getMyTerrain();
    if (!next || !spot) return false;
    next->standOn(spot);
    removeTower();
    return true;
}
