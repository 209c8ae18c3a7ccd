/*
 * Runs a tower panel from opening to removal. Opening hands the panel to the host and grows the
 * ring, and the end of that growth calls the subclass's addIcons, which registers icons through
 * listenOn. A touch on an icon then reaches the subclass's first-tap or second-tap hook, which can
 * use buyUpgrade, sell and finish. The isDone flag closes the cycle: finish sets it, new touches
 * are refused, and the end of the current touch removes the panel.
 */
#include "towers/TowerRingPanel.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "towers/BaseBuildIcon.h"
#include "towers/BaseTower.h"
#include "towers/Circle.h"
#include "towers/TowerHost.h"

namespace {
constexpr float kRingStartScale = 0.5f;
constexpr int kBelowRing = -1;
} // namespace

bool TowerRingPanel::init() {
    if (!Sprite::init()) return false;
    addRing();
    return true;
}

void TowerRingPanel::addRing() {
    ringSprite = engine::Sprite::createWithSpriteFrameName("gui_ring.png");
    ringSprite->setPosition(engine::Vec2(0, 0));
    ringSprite->setScale(kRingStartScale);
    addChild(ringSprite);
    isDone = false;
}

void TowerRingPanel::setHost(TowerHost* value) {
    host = value;
}

// Tag, position and host are set before addPanel, since the host expects a panel already tagged
// and placed; the growth starts only once the panel is accepted.
bool TowerRingPanel::open(TowerHost* battle, engine::Vec2 at, int tag) {
    setTag(tag);
    setPosition(at);
    setHost(battle);
    if (!battle || !battle->addPanel(this)) return false;
    inAnimation();
    return true;
}

bool TowerRingPanel::canTap() const {
    return tower.get() != nullptr;
}

void TowerRingPanel::showInfo(int towerType) {
    if (TowerHost* battle = host.get()) battle->showTowerInfo(towerType);
}

void TowerRingPanel::removeInfo() {
    if (TowerHost* battle = host.get()) battle->removeTowerInfo();
}

BaseTower* TowerRingPanel::getTower() const {
    return tower.get();
}

void TowerRingPanel::setTower(BaseTower* value) {
    tower = value;
}

engine::Size TowerRingPanel::ringSize() const {
    return ringSprite->getContentSize();
}

void TowerRingPanel::inAnimation() {
    SoundManager::playTowerMenu();
    // The ring grows from scale 0.5 to 1 in 0.1 seconds, and addIcons runs after that, not beside
    // it.
    ringSprite->runAction(engine::Sequence::create(engine::ScaleTo::create(kOpenSeconds, 1.0f),
                                                   engine::CallFunc::create([this] { addIcons(); })));
}

void TowerRingPanel::addRangeCircles(float extra) {
    const float scope = tower ? tower->getScope() : 0.0f;
    rangeCircle = Circle::create();
    nextRangeCircle = Circle::create();
    if (!rangeCircle || !nextRangeCircle) return;
    // With a range of 200 and an extra of 20, the scales are 200 and 220 over kUnitRange; without
    // a tower the range counts as 0.
    rangeCircle->setScale(scope / Circle::kUnitRange);
    nextRangeCircle->setScale((scope + extra) / Circle::kUnitRange);
    addChild(rangeCircle, kBelowRing);
    addChild(nextRangeCircle, kBelowRing);
    nextRangeCircle->setVisible(false);
}

void TowerRingPanel::listenOn(BaseBuildIcon* icon) {
    icons.push_back(icon);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, icon](engine::Touch* touch, engine::Event*) { return onTouchBegan(icon, touch); };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // Removal waits for the end of the touch, because removing the panel when it begins would
        // take away the icon and its listener in the middle of their own touch.
        if (isDone) removeFromParentAndCleanup(true);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, icon);
}

bool TowerRingPanel::onTouchBegan(BaseBuildIcon* icon, engine::Touch* touch) {
    // A panel whose tower is gone, or that has done its work, claims nothing.
    if (isDone || !canTap() || !icon->hitsPicture(touch)) return false;
    // A second tap on an icon that is not able does nothing, yet the touch is still claimed.
    if (icon->getIsSelected()) {
        if (icon->getIsAble()) onSecondTap(icon);
    } else {
        onFirstTap(icon);
    }
    return true;
}

void TowerRingPanel::deselectAll() {
    for (BaseBuildIcon* icon : icons)
        icon->setNotSelected();
}

bool TowerRingPanel::buyUpgrade(bool (BaseTower::*step)()) {
    BaseTower* current = tower.get();
    if (!current) return false;
    GameManager* game = GameManager::getInstance();
    // Read before the step, which replaces the tower, so the price is the old level's. With 100
    // gold, a price of 100 passes and 101 is refused.
    const int price = current->getUpdateMoney();
    if (price > game->getGold()) return false;
    // The upgrade sound comes before the step, whose new level plays its own call as it is set up.
    SoundManager::playTowerUpdate();
    if (!(current->*step)()) return false;
    game->spend(price);
    return true;
}

void TowerRingPanel::sell() {
    BaseTower* current = tower.get();
    if (!current) return;
    SoundManager::playTowerSell();
    // The refund is worked out while the tower still stands: an investment of 120 pays back 60.
    GameManager::getInstance()->earn(current->getBuildMoney() / 2);
    current->sellTower();
}

void TowerRingPanel::finish() {
    setVisible(false);
    isDone = true;
}
