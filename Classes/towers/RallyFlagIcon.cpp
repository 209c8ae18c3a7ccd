/*
 * Turns a touch on the flag into a request to the panel's parent to arm rally placement, then
 * closes the tower's menu and the panel. A touch is refused when the panel is gone, done or
 * without a tower. The flag reacts to nothing until listen() has been called.
 */
#include "towers/RallyFlagIcon.h"

#include <new>

#include "engine/base/Autorelease.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "towers/BaseTower.h"
#include "towers/RallyHost.h"
#include "towers/TowerRingPanel.h"

RallyFlagIcon* RallyFlagIcon::create(TowerRingPanel* panel) {
    return engine::autoreleased(new (std::nothrow) RallyFlagIcon(), &RallyFlagIcon::initWithPanel, panel);
}

bool RallyFlagIcon::initWithPanel(TowerRingPanel* owner) {
    if (!initWithSpriteFrameName(kFrame)) return false;
    panel = owner;
    return true;
}

void RallyFlagIcon::listen() {
    // A second listener would handle the same touch twice.
    if (listening) return;
    listening = true;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { onTouchEnded(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool RallyFlagIcon::onTouchBegan(engine::Touch* touch) {
    if (!panel || panel->getIsDone() || !panel->getTower()) return false;
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    return engine::Rect(engine::Vec2(), getContentSize()).containsPoint(p);
}

void RallyFlagIcon::onTouchEnded() {
    // Looked up again, because the panel or its tower may have gone since the touch began.
    BaseTower* tower = panel ? panel->getTower() : nullptr;
    if (!tower) return;
    if (auto* host = dynamic_cast<RallyHost*>(panel->getParent())) host->armRallyPlacement(tower);
    tower->setMenuShown(false);
    // The panel goes last: this icon is its child and may be destroyed with it.
    if (TowerRingPanel* owner = panel.get()) owner->removeFromParentAndCleanup(true);
}
