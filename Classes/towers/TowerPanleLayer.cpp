#include "towers/TowerPanleLayer.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "towers/BaseBuildIcon.h"
#include "towers/BattleLinks.h"
#include "towers/Circle.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/StarUpgrades.h"
#include "towers/Terrain.h"
#include "towers/TowerType.h"

namespace {

BaseTower* makeArcherTower() {
    return SimpleArrowTowerlvl1::create();
}

// One tower line of the ring. `corner` says where the icon sits: (-1, 1) is upper left, and so on.
// `create` stays null until the line's tower class exists; confirming such a line builds nothing.
struct BuildLine {
    int iconType;
    float cornerX;
    float cornerY;
    int price;
    int discountRow; // -1: no star upgrade lowers the price
    int discountColumn;
    int discountPrice;
    const char* previewFrame;
    float previewY;
    TowerType infoType;
    BaseTower* (*create)();
};

constexpr BuildLine kLines[] = {
    {TowerPanleLayer::kArcherIcon, -1, 1, 70, 1, star_upgrades::kArchers, 50, "tower_preview_archer.png", 25,
     kArcherLvl1, makeArcherTower},
    {TowerPanleLayer::kBarracksIcon, 1, 1, 100, -1, 0, 0, "tower_preview_barrack.png", 25, kBarracksLvl1, nullptr},
    {TowerPanleLayer::kMageIcon, -1, -1, 100, 3, star_upgrades::kMages, 85, "tower_preview_mage.png", 10, kMageLvl1,
     nullptr},
    {TowerPanleLayer::kArtilleryIcon, 1, -1, 120, -1, 0, 0, "tower_preview_artillery.png", 25, kArtilleryLvl1, nullptr},
};

const BuildLine* lineFor(int type) {
    for (const BuildLine& line : kLines)
        if (line.iconType == type) return &line;
    return nullptr;
}

constexpr float kRingStartScale = 0.5f;
constexpr float kOpenSeconds = 0.1f;

} // namespace

TowerPanleLayer* TowerPanleLayer::create() {
    return engine::autoreleased(new (std::nothrow) TowerPanleLayer(), &TowerPanleLayer::init);
}

bool TowerPanleLayer::init() {
    if (!Sprite::init()) return false;
    rangeCircle = Circle::create();
    if (!rangeCircle) return false;
    rangeCircle->setVisible(false);
    addChild(rangeCircle);
    ringSprite = engine::Sprite::createWithSpriteFrameName("gui_ring.png");
    ringSprite->setPosition(engine::Vec2(0, 0));
    ringSprite->setScale(kRingStartScale);
    addChild(ringSprite);
    isBuilt = false;
    return true;
}

murn::Terrain* TowerPanleLayer::getMyTerrain() const {
    return myTerrain.get();
}

void TowerPanleLayer::setMyTerrain(murn::Terrain* spot) {
    myTerrain = spot;
}

int TowerPanleLayer::linePrice(int type) {
    const BuildLine* line = lineFor(type);
    if (!line) return 0;
    if (line->discountRow >= 0 && star_upgrades::bought(line->discountRow, line->discountColumn))
        return line->discountPrice;
    return line->price;
}

BaseBuildIcon* TowerPanleLayer::getIcon(int type) const {
    switch (type) {
    case kArcherIcon:
        return archerIcon;
    case kBarracksIcon:
        return barracksIcon;
    case kMageIcon:
        return mageIcon;
    case kArtilleryIcon:
        return artilleryIcon;
    default:
        return nullptr;
    }
}

void TowerPanleLayer::inAnimation() {
    SoundManager::playTowerMenu();
    ringSprite->runAction(engine::Sequence::create(engine::ScaleTo::create(kOpenSeconds, 1.0f),
                                                   engine::CallFunc::create([this] { addIcons(); })));
}

void TowerPanleLayer::addIcons() {
    engine::Log::debug("lumbermill %d", star_upgrades::value(1, star_upgrades::kArchers));
    const engine::Size ring = ringSprite->getContentSize();
    const float dx = ring.width / 4 + 20;
    const float dy = ring.height / 4 + 30;
    BaseBuildIcon** fields[] = {&archerIcon, &artilleryIcon, &barracksIcon, &mageIcon};
    const int order[] = {kArcherIcon, kArtilleryIcon, kBarracksIcon, kMageIcon};
    for (int i = 0; i < 4; ++i) {
        const BuildLine* line = lineFor(order[i]);
        BaseBuildIcon* icon = BaseBuildIcon::createIcon(line->iconType, linePrice(line->iconType));
        if (!icon) continue;
        icon->setPosition(engine::Vec2(line->cornerX * dx, line->cornerY * dy));
        addChild(icon);
        *fields[i] = icon;
    }
    if (archerIcon) archerIcon->setMoney(linePrice(kArcherIcon));
    for (int type : order)
        if (BaseBuildIcon* icon = getIcon(type)) listenOn(icon);
}

void TowerPanleLayer::listenOn(BaseBuildIcon* icon) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, icon](engine::Touch* touch, engine::Event*) {
        return onIconTouchBegan(icon, touch);
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        if (isBuilt) removeFromParentAndCleanup(true);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, icon);
}

bool TowerPanleLayer::onIconTouchBegan(BaseBuildIcon* icon, engine::Touch* touch) {
    if (isBuilt || !icon->hitsPicture(touch)) return false;
    if (icon->getIsSelected()) {
        if (icon->getIsAble()) addTower(icon->getType());
        return true;
    }
    for (int type : {kArcherIcon, kArtilleryIcon, kBarracksIcon, kMageIcon})
        if (BaseBuildIcon* other = getIcon(type)) other->setNotSelected();
    icon->setSelected();
    addTempTower(icon->getType());
    return true;
}

void TowerPanleLayer::addTempTower(int type) {
    const BuildLine* line = lineFor(type);
    if (!line) return;
    if (tempTowerSprite) tempTowerSprite->removeFromParentAndCleanup(true);
    rangeCircle->setVisible(true);
    tempTowerSprite = engine::Sprite::createWithSpriteFrameName(line->previewFrame);
    tempTowerSprite->setPosition(engine::Vec2(0, line->previewY));
    battle_links::showTowerInfo(this, line->infoType);
    addChild(tempTowerSprite);
}

bool TowerPanleLayer::addTower(int type) {
    const BuildLine* line = lineFor(type);
    murn::Terrain* spot = getMyTerrain();
    if (!line || !spot) return false;
    if (!line->create) {
        engine::Log::debug("no tower of line %d can be built yet; the gold is kept", type);
        return false;
    }
    // The tower is made before anything changes, so a failed factory leaves the spot, ring and gold as they were.
    BaseTower* tower = line->create();
    if (!tower) {
        engine::Log::error("the tower of line %d could not be made; nothing is built", type);
        return false;
    }
    // The gold is checked again now: the icon's look may be a frame old, and another touch may have spent it.
    GameManager* game = GameManager::getInstance();
    const int price = tower->getBuildMoney();
    if (price > game->gold) return false;

    battle_links::removeTowerInfo(this);
    tower->setPosition(engine::Vec2(0, BaseTower::kOffsetOnSpot));
    tower->setTag(spot->getTag());
    tower->setMyTerrain(spot);
    spot->addChild(tower);
    game->gold -= price;
    SoundManager::playTowerBuilding();
    isBuilt = true;
    spot->getTerrainImage()->setVisible(false);
    setVisible(false);
    return true;
}
