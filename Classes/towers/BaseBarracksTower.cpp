/*
 * Construction, healing, rallying and upgrades all work on one list of soldiers. init shows a
 * building site; when its time is up, buildingSmokeAnimation calls initTower, which makes the
 * pictures and soldiers and starts the heal clock. `level` picks the row of kLevels, the door
 * animation and the soldier class, so it has to be right before any of them is used. A soldier is
 * both an entry of `soldiers` and a child of the tower, and code that exchanges one must update
 * both.
 */
#include "towers/BaseBarracksTower.h"

#include <new>

#include "engine/base/Autorelease.h"
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "towers/Construction.h"
#include "towers/TowerCatalogue.h"
#include "units/Assassin.h"
#include "units/BarrackSoldier.h"
#include "units/SoldierStats.h"
#include "units/Templar.h"

using engine::Vec2;

namespace {

// The pictures, kind and sounds of each barracks level: 1 to 3, then the assassins (4) and templars (5).
struct BarracksLevel {
    TowerType type;
    const char* building;
    const char* door;
    // The two sounds may be null, meaning silence, so callers test the pointer before calling.
    void (*readySound)();
    void (*rallySound)();
};

// Row order is level order, because levelRow indexes with level - 1.
constexpr BarracksLevel kLevels[] = {
    {kBarracksLvl1, "tower_barracks_lvl1_layer1_0001.png", "tower_barracks_lvl1_layer2_0001.png",
     SoundManager::playBarrackReady, SoundManager::playBarrackMove},
    {kBarracksLvl2, "tower_barracks_lvl2_layer1_0001.png", "tower_barracks_lvl2_layer2_0001.png",
     SoundManager::playBarrack2Ready, SoundManager::playBarrackMove},
    {kBarracksLvl3, "tower_barracks_lvl3_layer1_0001.png", "tower_barracks_lvl3_layer2_0001.png",
     SoundManager::playBarrack3Ready, SoundManager::playBarrackMove},
    {kAssassin, "tower_assasins_layer1_0001.png", "tower_assasins_layer2_0001.png", nullptr,
     SoundManager::playAssassinMove},
    {kTemplar, "tower_templars_layer1_0001.png", "tower_templars_layer2_0001.png", nullptr, nullptr},
};
constexpr int kLevelCount = static_cast<int>(sizeof(kLevels) / sizeof(kLevels[0]));
constexpr int kLastBasicLevel = 3;

// A level outside the table, such as 0 or 6, falls back to the row of level 1 instead of reading
// past the array.
const BarracksLevel& levelRow(int level) {
    return kLevels[(level >= 1 && level <= kLevelCount ? level : 1) - 1];
}

// Where the three soldiers first stand, in the tower's space, and where they gather around a new rally point.
constexpr Vec2 kFirstPosts[BaseBarracksTower::kSoldierCount] = {{40, -30}, {-40, -30}, {0, -40}};
// Matched to the soldiers by their index in the list, so a soldier's slot decides its side of the
// flag.
constexpr Vec2 kAroundRally[BaseBarracksTower::kSoldierCount] = {{20, -20}, {-20, -20}, {0, 20}};
constexpr Vec2 kTemplarFires[] = {{20, -20}, {-20, -20}};

// A missing or zero-length animation turns into an empty delay, so the result can go straight to
// runAction.
engine::FiniteTimeAction* playOnce(const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
    if (animation && animation->getDuration() > 0) return engine::Animate::create(animation);
    return engine::DelayTime::create(0);
}

bool bought(int row) {
    return star_upgrades::bought(row, barracks_upgrades::kColumn);
}

// A soldier of the specialised barracks waits for its start; a barracks soldier walks from its creation.
void start(BaseSoldier* soldier) {
    if (auto* elite = dynamic_cast<EliteSoldier*>(soldier)) elite->cheakState();
}

} // namespace

BaseBarracksTower* BaseBarracksTower::create() {
    return engine::autoreleased(new (std::nothrow) BaseBarracksTower(), &BaseBarracksTower::init);
}

bool BaseBarracksTower::init() {
    if (!BaseTower::init()) return false;
    takeNumbersOf(kBarracksLvl1);
    addTerrain();
    menuShown = false;
    buildingAnimation();
    return true;
}

void BaseBarracksTower::addTerrain() {
    terrainSprite = engine::Sprite::createWithSpriteFrameName("terrain_barrack_0004.png");
    terrainSprite->setAnchorPoint(Vec2(0.5f, 1.0f));
    addChild(terrainSprite, -1);
}

// --- construction ---

void BaseBarracksTower::buildingAnimation() {
    construction::showSite(this, "tower_constructing_0002.png", Vec2(0, 0), kBuildSeconds);
    // Uses the same duration as the site picture, so the finished tower follows directly on it.
    scheduleOnce(&BaseBarracksTower::buildingSmokeAnimation, kBuildSeconds);
}

void BaseBarracksTower::buildingSmokeAnimation(float) {
    construction::puffSmoke(this);
    SoundManager::playBarrackReady();
    initTower();
    setListener();
}

void BaseBarracksTower::initTower() {
    // Setting this pointer ends the construction: isUnderConstruction tests it, and updateTower
    // and specialise refuse to work before then.
    buildingSprite = engine::Sprite::createWithSpriteFrameName(levelRow(1).building);
    doorSprite = engine::Sprite::createWithSpriteFrameName(levelRow(1).door);
    addChild(buildingSprite);
    addChild(doorSprite);
    for (const Vec2& post : kFirstPosts) {
        BaseSoldier* soldier = makeSoldier(post);
        if (!soldier) {
            engine::Log::error("a barracks soldier could not be made; the heal clock cannot replace it");
            // The list is then shorter for good, as cureSoldiers only replaces entries that exist.
            // Later soldiers also move up one index, and with it to another rally offset.
            continue;
        }
        soldiers.pushBack(soldier);
        addChild(soldier);
    }
    openDoor();
    // Read once, when the building is finished, so the interval of a running clock does not change
    // afterwards. The upgrade shortens the interval from 10 s to 7 s, but the first tick comes
    // after 10 s either way.
    const float interval = bought(barracks_upgrades::kEspritDeCorps) ? kEspritDeCorpsHealInterval : kHealInterval;
    schedule(&BaseBarracksTower::cureSoldiers, interval, engine::Scheduler::kRepeatForever, kFirstHealDelay);
}

void BaseBarracksTower::openDoor() {
    SoundManager::playBarrackOpendoor();
    if (doorSprite) doorSprite->runAction(playOnce(engine::formatString("level%d_barracks_opendoor", level)));
}

void BaseBarracksTower::showLevelPictures() {
    const BarracksLevel& row = levelRow(level);
    if (buildingSprite) buildingSprite->setSpriteFrame(row.building);
    if (doorSprite) doorSprite->setSpriteFrame(row.door);
}

// The class follows the current `level`, which is why specialise changes it before calling. The
// soldier returned is in neither the list nor the scene yet; that is left to the caller.
BaseSoldier* BaseBarracksTower::makeSoldier(Vec2 rally) const {
    switch (level) {
    case kAssassinLevel:
        return Assassin::createAssassin(rally);
    case kTemplarLevel:
        return Templar::createTemplar(rally);
    default:
        return BarrackSoldier::createSoldier(rally, level);
    }
}

// --- the soldiers' clock and their rally point ---

void BaseBarracksTower::cureSoldiers(float) {
    for (size_t i = 0; i < soldiers.size(); ++i) {
        BaseSoldier* soldier = soldiers.at(i);
        // Only idle and dead soldiers are handled; one that is busy in another state is passed
        // over and gets no healing on this tick.
        if (soldier->getState() == kSoldierIdle) {
            soldier->heal();
            continue;
        }
        if (!soldier->isDead()) continue;
        openDoor();
        // A replacement that cannot be made leaves the dead soldier in its place until the next tick.
        BaseSoldier* fresh = makeSoldier(soldier->getLocation());
        if (!fresh) continue;
        // The list still holds the dead soldier while it leaves the scene. Replacing it at the
        // same index keeps the slot, and so the rally offset, for the new one.
        soldier->removeFromParent();
        soldiers.replace(i, fresh);
        addChild(fresh);
        start(fresh);
    }
}

void BaseBarracksTower::setRallyPoint(Vec2 mapPoint) {
    if (void (*sound)() = levelRow(level).rallySound) sound();
    // With the spot at (300, 200) and the tower at its origin, a flag at (400, 250) becomes (100,
    // 50), and the soldiers are sent to (120, 30), (80, 30) and (100, 70).
    const Vec2 rally = mapPointToSoldier(mapPoint);
    for (size_t i = 0; i < soldiers.size() && i < kSoldierCount; ++i)
        soldiers.at(i)->rallyTo(rally + kAroundRally[i]);
}

// The exact inverse of mapPointToSoldier; a change to one needs the same change in the other.
// Without a parent the spot counts as the map's origin.
Vec2 BaseBarracksTower::soldierPointToMap(Vec2 local) const {
    const engine::Node* spot = getParent();
    return (spot ? spot->getPosition() : Vec2()) + getPosition() + local;
}

Vec2 BaseBarracksTower::mapPointToSoldier(Vec2 mapPoint) const {
    const engine::Node* spot = getParent();
    return mapPoint - (spot ? spot->getPosition() : Vec2()) - getPosition();
}

// --- upgrades ---

bool BaseBarracksTower::updateTower() {
    // Level 3 is refused here because the way on from it is a choice between update1 and update2.
    if (level >= kLastBasicLevel || isUnderConstruction()) return false;
    // The catalogue's row of the next level: its investment grows by the price of the upgrade.
    const BarracksLevel& row = levelRow(level + 1);
    // Must come before the pictures and soldiers below, which are brought up to date from `level`.
    takeNumbersOf(row.type);
    if (row.readySound) row.readySound();
    showLevelPictures();
    // Basic soldiers are upgraded as the same objects, unlike in specialise, so their places in
    // the list and the scene are untouched.
    for (BaseSoldier* soldier : soldiers)
        soldier->updateSoldier(level);
    menuShown = false;
    return true;
}

bool BaseBarracksTower::update1() {
    return specialise(kAssassinLevel);
}

bool BaseBarracksTower::update2() {
    return specialise(kTemplarLevel);
}

bool BaseBarracksTower::specialise(int newLevel) {
    if (level != kLastBasicLevel || isUnderConstruction()) return false;
    // Every new soldier is made before anything changes, so a failure leaves the barracks as it was.
    const int oldLevel = level;
    // Set early only because makeSoldier reads it; a failure below puts the old value back.
    level = newLevel;
    // These references keep the new soldiers alive until the list and the scene take them, and
    // drop them if the loop gives up halfway.
    std::vector<engine::RefPtr<BaseSoldier>> fresh;
    for (BaseSoldier* old : soldiers) {
        BaseSoldier* made = makeSoldier(old->getLocation());
        if (!made) {
            level = oldLevel;
            engine::Log::error("the barracks soldiers of level %d could not be made; nothing changed", newLevel);
            return false;
        }
        fresh.emplace_back(made);
    }
    // From here on nothing can fail, so the new numbers are taken only once all the soldiers
    // exist.
    takeNumbersOf(levelRow(level).type);
    showLevelPictures();
    if (level == kTemplarLevel) {
        for (const Vec2& at : kTemplarFires) {
            auto* fire = engine::Sprite::createWithSpriteFrameName("TemplarTower_Fire_0001.png");
            fire->setPosition(at);
            addChild(fire);
            // Without a playable loop the fire stays a still picture.
            if (engine::Animation* loop = engine::AnimationCache::getInstance()->getAnimation("level5_barracks_fire"))
                if (loop->getDuration() > 0)
                    fire->runAction(engine::RepeatForever::create(engine::Animate::create(loop)));
        }
    }
    // `fresh` was filled by walking `soldiers`, so both have the same length and order and one
    // index fits both.
    for (size_t i = 0; i < fresh.size(); ++i) {
        BaseSoldier* old = soldiers.at(i);
        BaseSoldier* made = fresh[i].get();
        // The new soldier was made for the old one's post, but appears where the old one stands
        // now, which may be elsewhere while it walks or fights.
        made->setPosition(old->getPosition());
        // Only a living soldier's fight goes on; a dead one's monster was let go when it fell.
        made->takeOverFight(old);
        // Has to follow the takeover: releasing first would leave no fight to hand on.
        old->releaseMonster();
        old->removeFromParent();
        soldiers.replace(i, made);
        addChild(made);
        start(made);
    }
    menuShown = false;
    return true;
}

// --- panels and sale ---

int BaseBarracksTower::choicePrice(const TowerRow& choice) const {
    // What the choice adds to the investment; the icons show that price.
    return tower_catalogue::buildPriceOf(choice) - buildMoney;
}

void BaseBarracksTower::sellTower() {
    // Done before the base sale, so that no monster stays held by a soldier of a sold barracks and
    // no soldier action or timer runs on.
    for (BaseSoldier* soldier : soldiers) {
        soldier->releaseMonster();
        soldier->stopAllActions();
        soldier->unscheduleAllCallbacks();
    }
    BaseTower::sellTower();
}
