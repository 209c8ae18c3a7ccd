/*
 * Turns touches on the battle map into panning, taps, hero orders, rally points and the dropping
 * of spells, items and soldiers. The pan listener is armed in init; the others are armed on
 * request and removed once a touch has done their work. Each listener is held in a slot, and each
 * arming step empties its slot first, so a mode never has two. Touch points are converted to this
 * layer's space. Effects join either the layer or its parent, the map, which is also asked for
 * monsters and the road mask and told which mode was used.
 */
#include "battle/TouchLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "battle/RallyCircle.h"
#include "battle/TouchLayerHost.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "frame/HitDetectHelper.h"
#include "frame/MyAnimation.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "projectiles/Dynamite.h"
#include "projectiles/FireBall.h"
#include "projectiles/Freeze.h"
#include "towers/BaseTower.h"
#include "units/ReinforceSoldier1.h"
#include "units/ReinforceSoldier2.h"
#include "units/SoldierStats.h"

using engine::Vec2;

namespace {

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

TouchLayer* TouchLayer::create() {
    return engine::autoreleased(new (std::nothrow) TouchLayer(), &TouchLayer::init);
}

bool TouchLayer::init() {
    if (!Layer::init()) return false;
    winSize = engine::Director::getInstance()->getWinSize();
    soldierListener = nullptr;
    freezeListener = nullptr;
    dynamiteListener = nullptr;
    fireBallListener = nullptr;
    readReinforceLevel();
    buildRallyFlagAnimation();
    rallyPlaced = false;
    setTouchShield();
    isDragging = false;
    return true;
}

// The tier is stored here, and dropReinforcements applies the stored value without asking the
// upgrades again.
void TouchLayer::readReinforceLevel() {
    reinforceLevel = star_upgrades::levelOf(star_upgrades::kReinforcements);
}

// Stored in the shared cache under the name that addRallyFlag looks up. When no animation can be
// made nothing is stored, and addRallyFlag copes with the gap.
void TouchLayer::buildRallyFlagAnimation() {
    engine::Animation* flag = MyAnimation::getInstance()->createAnimation("rally_feedback_00%02d.png", 1, 30, 0.04f);
    if (flag) engine::AnimationCache::getInstance()->addAnimation(flag, "rally_flag");
}

MonsterList* TouchLayer::liveMonsters() const {
    TouchLayerHost* map = host();
    return map ? map->liveMonsters() : nullptr;
}

// Null when the layer has no parent or the parent is not a host, so each caller tests the result
// before using it.
TouchLayerHost* TouchLayer::host() const {
    return dynamic_cast<TouchLayerHost*>(getParent());
}

// --- panning and taps ---

void TouchLayer::setTouchShield() {
    removeTouchShield();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Kept so that the handlers can switch swallowing during a touch and removeTouchShield can
    // find the listener again.
    panListener = listener;
}

void TouchLayer::removeTouchShield() {
    disarm(panListener);
}

// Looks at one move step, not at the whole way since the touch began. Either axis is enough, and
// the fraction is cut off, so a step must exceed the threshold by a full point to count.
bool TouchLayer::isDragMove(Vec2 delta) {
    // Whole points, counted in floating point: a touch far off the screen must not pass through int.
    return std::fabs(std::trunc(delta.x)) > static_cast<float>(kDragThreshold) ||
           std::fabs(std::trunc(delta.y)) > static_cast<float>(kDragThreshold);
}

// Keeps each coordinate between window size minus map size and 0. With a window 960 wide and a map
// 1200 wide, x stays within -240 to 0: a pan to 30 ends at 0 and one to -300 ends at -240. The
// lower bound is applied last, so it wins if the map is smaller than the window.
Vec2 TouchLayer::clampMapPosition(Vec2 position, const engine::Size& window, const engine::Size& map) {
    position.x = std::min(position.x, 0.0f);
    position.x = std::max(position.x, window.width - map.width);
    position.y = std::min(position.y, 0.0f);
    position.y = std::max(position.y, window.height - map.height);
    return position;
}

void TouchLayer::panBy(Vec2 delta) {
    engine::Node* map = getParent();
    if (!map) return;
    // The layer has the map image's size, so the map's edges never come inside the window, whatever the art.
    map->setPosition(clampMapPosition(map->getPosition() + delta, winSize, getContentSize()));
}

bool TouchLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claimed without swallowing: the spots, towers, monsters and flags below see the touch too. A drag is
    // the current touch's own: one that never ended must not swallow this touch's end.
    panListener->setSwallowTouches(false);
    isDragging = false;
    return true;
}

void TouchLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const Vec2 delta = touch->getDelta();
    // Once set, the flag holds until the touch ends, so a drag that slows down is still a drag.
    // Steps too small to set it move the map all the same.
    if (isDragMove(delta)) isDragging = true;
    panBy(delta);
}

void TouchLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // The end of a drag is swallowed, so nothing below takes it for a tap.
    panListener->setSwallowTouches(isDragging);
    if (isDragging) {
        isDragging = false;
        return;
    }
    // Only a touch that never became a drag gets here, so panning leaves the info bars open.
    if (TouchLayerHost* map = host()) map->closeInfoBars();
    isDragging = false;
}

void TouchLayer::onTouchCancelled(engine::Touch*, engine::Event*) {
    // A cancelled touch is neither a tap nor a drag; the next touch starts afresh.
    panListener->setSwallowTouches(false);
    isDragging = false;
}

// --- hero move orders ---

void TouchLayer::moveHero(engine::Node* target) {
    hero = target;
    setMoveHeroPosition();
}

void TouchLayer::setMoveHeroPosition() {
    // Also clears the drag flag, so an earlier order that was never finished leaves nothing
    // behind.
    removeMoveHeroPosition();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onMoveHeroPositionTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onMoveHeroPositionTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onMoveHeroPositionTouchEnded(t, e); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    moveHeroListener = listener;
    moveOrderDragged = false;
}

void TouchLayer::removeMoveHeroPosition() {
    disarm(moveHeroListener);
    moveOrderDragged = false;
}

// An armed order claims the touch and swallows it, which is why the move handler pans the map by
// itself.
bool TouchLayer::onMoveHeroPositionTouchBegan(engine::Touch*, engine::Event*) {
    moveHeroListener->setSwallowTouches(true);
    moveOrderDragged = false;
    return true;
}

void TouchLayer::onMoveHeroPositionTouchMoved(engine::Touch* touch, engine::Event*) {
    const Vec2 delta = touch->getDelta();
    if (isDragMove(delta)) moveOrderDragged = true;
    panBy(delta);
}

void TouchLayer::onMoveHeroPositionTouchEnded(engine::Touch* touch, engine::Event*) {
    // A drag only pans: the order stays armed for the tap that says where the hero goes.
    if (moveOrderDragged) {
        moveOrderDragged = false;
        return;
    }
    const Vec2 point = convertTouchToNodeSpace(touch);
    // If the hero is gone or does not take move orders, no mark appears, but the order still ends
    // and the host is still told below.
    if (auto* target = dynamic_cast<MoveOrderTarget*>(hero.get())) {
        target->runToLocation(point);
        target->setIsActive(false);
        addConfirmPlace(point);
    }
    // Empties moveHeroListener, so nothing after this may use it.
    removeMoveHeroPosition();
    if (auto* host = dynamic_cast<TouchLayerHost*>(getParent())) host->heroMoveGiven();
}

void TouchLayer::addConfirmPlace(Vec2 mapPoint) {
    auto* mark = engine::Sprite::createWithSpriteFrameName(kConfirmFrame);
    mark->setPosition(mapPoint);
    addChild(mark);
    // The sequence removes the mark from the layer once it has faded, so nobody has to keep track
    // of it.
    mark->runAction(engine::Sequence::create(engine::FadeOut::create(kConfirmFadeTime), engine::RemoveSelf::create()));
    SoundManager::playRallyPointPlaced();
}

// --- rally placement ---

float TouchLayer::rallyReach() {
    // The same value scales the ring and limits the accepted distance, so the picture and the rule
    // agree.
    const bool esprit = star_upgrades::bought(barracks_upgrades::kEspritDeCorps, barracks_upgrades::kColumn);
    return esprit ? kEspritDeCorpsRallyRadius : kRallyOuterRadius;
}

void TouchLayer::armRallyPlacement(BaseTower* tower) {
    rallyTower = tower;
    setRallyFlagTouchShield();
}

void TouchLayer::setRallyFlagTouchShield() {
    // Takes away the ring and listener of a tower armed earlier, even when the new tower turns out
    // to have no spot and nothing is armed in their place.
    removeRallyFlagTouchShield();
    BaseTower* tower = rallyTower.get();
    const engine::Node* spot = tower ? tower->getParent() : nullptr;
    if (!spot) return;
    // The ring is only a guide: if it cannot be made, the placement is armed without it.
    if (RallyCircle* circle = RallyCircle::create()) {
        // The ring's picture has the plain reach; it grows with the reach that "ESPRIT DE CORPS" gives.
        circle->setScale(rallyReach() / kRallyOuterRadius);
        // The spot's position is used unchanged, which relies on this layer and the spot's parent
        // sharing one coordinate space. onRallyFlagTouchBegan measures its distance on the same
        // footing.
        circle->setPosition(spot->getPosition());
        // The tag is how removeRallyFlagTouchShield finds the ring again.
        circle->setTag(kRallyCircleTag);
        addChild(circle);
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onRallyFlagTouchBegan(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onRallyFlagTouchEnded(t, e); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    rallyListener = listener;
    rallyPlaced = false;
}

bool TouchLayer::onRallyFlagTouchBegan(engine::Touch* touch, engine::Event*) {
    BaseTower* tower = rallyTower.get();
    const engine::Node* spot = tower ? tower->getParent() : nullptr;
    // The tower was sold while the mode was armed: nothing is left to place.
    if (!spot) {
        removeRallyFlagTouchShield();
        // False leaves the touch unclaimed, so it can still serve as a tap or a pan.
        return false;
    }
    const Vec2 point = convertTouchToNodeSpace(touch);
    const float distance = point.distance(spot->getPosition());
    // The point must lie strictly between the two radii: a touch too close to the spot is refused
    // like one too far out, and so is one exactly on either limit.
    if (distance > kRallyInnerRadius && distance < rallyReach()) {
        addRallyFlag(point);
        tower->setRallyPoint(point);
        SoundManager::playRallyPointPlaced();
        // The point is set as the touch begins, but the mode ends with the touch; this flag tells
        // the end handler which of the two results it is finishing.
        rallyPlaced = true;
    } else {
        // The mode stays armed after a refused point, so the player can try again.
        addWrongPlace(point);
    }
    return true;
}

void TouchLayer::onRallyFlagTouchEnded(engine::Touch*, engine::Event*) {
    // After a refused point the ring and listener remain for the next touch.
    if (!rallyPlaced) return;
    removeRallyFlagTouchShield();
    rallyPlaced = false;
}

void TouchLayer::addRallyFlag(Vec2 mapPoint) {
    auto* flag = engine::Sprite::createWithSpriteFrameName(kRallyFlagFrame);
    flag->setPosition(mapPoint);
    addChild(flag);
    // The zero delay gives the sequence a first action when the cache has no animation or one
    // without length; the flag is then removed almost at once.
    engine::FiniteTimeAction* wave = engine::DelayTime::create(0);
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation("rally_flag"))
        if (animation->getDuration() > 0) wave = engine::Animate::create(animation);
    flag->runAction(engine::Sequence::create(wave, engine::RemoveSelf::create()));
}

// Fades and removes itself like the confirm mark, but plays no sound.
void TouchLayer::addWrongPlace(Vec2 mapPoint) {
    auto* cross = engine::Sprite::createWithSpriteFrameName(kWrongPlaceFrame);
    cross->setPosition(mapPoint);
    addChild(cross);
    cross->runAction(engine::Sequence::create(engine::FadeOut::create(kConfirmFadeTime), engine::RemoveSelf::create()));
}

// --- armed one-shot modes ---

void TouchLayer::disarm(ListenerRef& listener) {
    // An empty slot is ignored, so a mode can be removed whether or not it is armed.
    if (!listener) return;
    // The dispatcher lets go while the slot still holds the listener; emptying the slot afterwards
    // is what makes isArmed answer false.
    dispatcher()->removeEventListener(listener.get());
    listener = nullptr;
}

// Ends the five placing modes. Panning and a pending hero order are left armed.
void TouchLayer::removeAllListener() {
    removeFireBallTouchShield();
    removeFreezeTouchShield();
    removeSoldierTouchShield();
    removeRallyFlagTouchShield();
    removeDynamiteTouchShield();
}

void TouchLayer::removeFireBallTouchShield() {
    disarm(fireBallListener);
}

void TouchLayer::removeFreezeTouchShield() {
    disarm(freezeListener);
}

void TouchLayer::removeSoldierTouchShield() {
    disarm(soldierListener);
}

void TouchLayer::removeRallyFlagTouchShield() {
    // Ring and listener go together, so an empty slot means there is no ring to look for.
    if (!rallyListener) return;
    removeChildByTag(kRallyCircleTag, true);
    disarm(rallyListener);
}

void TouchLayer::removeDynamiteTouchShield() {
    disarm(dynamiteListener);
}

// --- spell and item targeting ---

namespace {
// Where each meteor of a volley starts, from the touch point; it lands 320 lower. The first three always
// fall, the next two with HELLFIRE.
const Vec2 kMeteorStarts[] = {{-30, 300}, {0, 350}, {30, 280}, {30, 330}, {0, 290}};
// The base and HELLFIRE counts index kMeteorStarts directly: together they must not exceed its
// five rows, or meteorStarts would read past the end.
constexpr int kBaseMeteors = 3;
constexpr int kHellfireMeteors = 2;
constexpr int kCataclysmMeteors = 4;
} // namespace

// Shared set-up of the four modes that act when the finger lifts. `ended` does the work and also
// decides whether the mode is over.
void TouchLayer::armListener(ListenerRef& slot, void (TouchLayer::*ended)(engine::Touch*, engine::Event*)) {
    disarm(slot);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims each touch wherever it falls; without the claim the end handler would not be called.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this, ended](engine::Touch* t, engine::Event* e) { (this->*ended)(t, e); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    slot = listener;
}

// Only the slot of the chosen mode is emptied first. Another mode that is armed stays so until it
// is removed.
void TouchLayer::arm(TouchMode mode) {
    switch (mode) {
    case TouchMode::Meteors:
        setFireBallTouchShield();
        break;
    case TouchMode::Reinforcements:
        setSoldierTouchShield();
        break;
    case TouchMode::IceBomb:
        setFreezeTouchShield();
        break;
    case TouchMode::SphereBomb:
        setDynamiteTouchShield();
        break;
    }
}

void TouchLayer::setFireBallTouchShield() {
    armListener(fireBallListener, &TouchLayer::onFireBallTouchEnded);
}
void TouchLayer::setSoldierTouchShield() {
    armListener(soldierListener, &TouchLayer::onSoldierTouchEnded);
}
void TouchLayer::setFreezeTouchShield() {
    armListener(freezeListener, &TouchLayer::onFreezeTouchEnded);
}
void TouchLayer::setDynamiteTouchShield() {
    armListener(dynamiteListener, &TouchLayer::onDynamiteTouchEnded);
}

// Only the corner is converted, so the rectangle follows the panning. The size is the director's
// own, which fits as long as the map is drawn at scale 1.
engine::Rect TouchLayer::visibleMapRect() const {
    auto* director = engine::Director::getInstance();
    const Vec2 origin = convertToNodeSpace(director->getVisibleOrigin());
    const engine::Size size = director->getVisibleSize();
    return engine::Rect(origin, size);
}

// A volley has 3 meteors, 5 with HELLFIRE, 7 with CATACLYSM and 9 with both. For a touch at (500,
// 400) the first three start at (470, 700), (500, 750) and (530, 680), and HELLFIRE adds (530,
// 730) and (500, 690).
std::vector<Vec2> TouchLayer::meteorStarts(Vec2 p) const {
    std::vector<Vec2> starts;
    const int count =
        kBaseMeteors + (star_upgrades::bought(FireBall::kHellfire, star_upgrades::kMeteor) ? kHellfireMeteors : 0);
    for (int i = 0; i < count; ++i)
        starts.push_back(p + kMeteorStarts[i]);
    if (star_upgrades::bought(FireBall::kCataclysm, star_upgrades::kMeteor)) {
        // The extra meteors land anywhere in the part of the map the player sees.
        const engine::Rect view = visibleMapRect();
        for (int i = 0; i < kCataclysmMeteors; ++i) {
            const float x = view.origin.x + engine::Random::getInstance().nextFloat() * view.size.width;
            const float y = view.origin.y + engine::Random::getInstance().nextFloat() * view.size.height;
            // The random point is where the meteor should land, so the start is raised by the
            // height of the fall.
            starts.push_back(Vec2(x, y + FireBall::kFallHeight));
        }
    }
    return starts;
}

void TouchLayer::onFireBallTouchEnded(engine::Touch* touch, engine::Event*) {
    SoundManager::playFireballUnleash();
    const Vec2 p = convertTouchToNodeSpace(touch);
    for (const Vec2& start : meteorStarts(p)) {
        FireBall* meteor = FireBall::create();
        if (!meteor) continue;
        // The targets are handed over before shoot starts the fall. The list is null when the
        // layer has no host.
        meteor->setTargets(liveMonsters());
        addChild(meteor);
        meteor->shoot(start);
    }
    // Reported once for the whole volley, not for each meteor.
    if (TouchLayerHost* h = host()) h->touchModeUsed(TouchMode::Meteors);
    removeFireBallTouchShield();
}

void TouchLayer::onFreezeTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::Node* map = getParent();
    Freeze* freeze = Freeze::create();
    // Without a map or a bomb nothing is reported as used, yet the mode is still disarmed below.
    if (map && freeze) {
        SoundManager::playFreeze();
        freeze->setTargets(liveMonsters());
        // The bomb is a child of the map, while its target is given in this layer's space, so the
        // two must share an origin.
        map->addChild(freeze);
        freeze->shoot(convertTouchToNodeSpace(touch));
        if (TouchLayerHost* h = host()) h->touchModeUsed(TouchMode::IceBomb);
    }
    removeFreezeTouchShield();
}

// Follows the same steps as the ice bomb, except that no sound is played here.
void TouchLayer::onDynamiteTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::Node* map = getParent();
    Dynamite* dynamite = Dynamite::create();
    if (map && dynamite) {
        dynamite->setTargets(liveMonsters());
        map->addChild(dynamite);
        dynamite->shoot(convertTouchToNodeSpace(touch));
        if (TouchLayerHost* h = host()) h->touchModeUsed(TouchMode::SphereBomb);
    }
    removeDynamiteTouchShield();
}

// Without a host or a road mask the answer is no, so reinforcements are then refused everywhere.
bool TouchLayer::isOnRoad(const engine::Touch* touch) const {
    TouchLayerHost* h = host();
    engine::Node* road = h ? h->getRoadMask() : nullptr;
    return road && HitDetectHelper::hitTest(road, touch, 0, 0);
}

void TouchLayer::onSoldierTouchEnded(engine::Touch* touch, engine::Event*) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    // A tap off the road shows the cross and leaves the mode armed and unreported, so the player
    // can pick another place.
    if (!isOnRoad(touch)) {
        addWrongPlace(p);
        return;
    }
    SoundManager::playReinforcement();
    // The same mark as in addConfirmPlace, built here because that method would also play the
    // rally sound.
    auto* mark = engine::Sprite::createWithSpriteFrameName(kConfirmFrame);
    mark->setPosition(p);
    addChild(mark);
    mark->runAction(engine::Sequence::create(engine::FadeOut::create(kConfirmFadeTime), engine::RemoveSelf::create()));
    dropReinforcements(p);
    if (TouchLayerHost* h = host()) h->touchModeUsed(TouchMode::Reinforcements);
    removeSoldierTouchShield();
}

// The listener slot itself is the state, so no separate flag can fall out of step with it. Hero
// orders and rally placement are not covered.
bool TouchLayer::isArmed(TouchMode mode) const {
    switch (mode) {
    case TouchMode::Meteors:
        return fireBallListener.get() != nullptr;
    case TouchMode::Reinforcements:
        return soldierListener.get() != nullptr;
    case TouchMode::IceBomb:
        return freezeListener.get() != nullptr;
    case TouchMode::SphereBomb:
        return dynamiteListener.get() != nullptr;
    }
    return false;
}

void TouchLayer::dropReinforcements(Vec2 p) {
    engine::Node* map = getParent();
    if (!map) return;
    // The two stand 15 to either side and 20 above the touch: (300, 200) puts them at (315, 220)
    // and (285, 220).
    ReinforceSoldier* pair[] = {ReinforceSoldier1::createReinforceSoldier(p + Vec2(15, 20), "unit"),
                                ReinforceSoldier2::createReinforceSoldier(p + Vec2(-15, 20), "unit")};
    for (ReinforceSoldier* soldier : pair) {
        // If one soldier cannot be made, the other still arrives.
        if (!soldier) continue;
        // The tier is applied before the soldier joins the map, so it is never there without it.
        soldier->applyTier(reinforceLevel);
        map->addChild(soldier);
    }
}
