/*
 * Runs a melee soldier as two clocks and one per-frame step. runToLocation wipes all running work
 * and arms the looking clock for the end of the walk; a look that takes a monster stops that
 * clock, sends the soldier beside it and arms the exchange clock. attackMonster then settles one
 * exchange per tick, until endFight, a kill or die breaks the loop. These methods only write
 * `state`; update compares it with `shownState` and swaps the body's animation. `nearestMonster`
 * must agree with the monster's own record of who engages it, so it is taken, handed over and
 * released through the monster or its list.
 */
#include "units/BaseSoldier.h"

#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "monsters/MonsterList.h"
#include "units/SoldierHost.h"
#include "units/SoldierStats.h"

using engine::Vec2;

namespace {

// Every state animation runs on the body under a tag from 1 to this.
constexpr int kLastAnimationTag = 8;
constexpr float kHpBarHeight = 2.0f / 3.0f;

engine::Animation* namedAnimation(const std::string& name) {
    if (name.empty()) return nullptr;
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
    // An animation without frames would loop in no time at all.
    return animation && animation->getDuration() > 0 ? animation : nullptr;
}

} // namespace

bool BaseSoldier::init() {
    if (!Sprite::init()) return false;
    nearestMonster.reset();
    rangedMonster.reset();
    return true;
}

// A parent that is no SoldierHost, or no parent at all, leaves the position unconverted, so parent
// space is then taken as map space.
Vec2 BaseSoldier::mapPosition() const {
    if (auto* host = dynamic_cast<const SoldierHost*>(getParent())) return host->soldierPointToMap(getPosition());
    return getPosition();
}

MonsterList* BaseSoldier::liveMonsters() const {
    auto* host = dynamic_cast<const SoldierHost*>(getParent());
    return host ? host->liveMonsters() : nullptr;
}

// --- walking ---

float BaseSoldier::caculateTime(Vec2 point) const {
    return getPosition().distance(point) / 100.0f;
}

float BaseSoldier::walkTime(Vec2 point) const {
    const bool bootCamp = star_upgrades::bought(barracks_upgrades::kBootCamp, barracks_upgrades::kColumn);
    return caculateTime(point) * (bootCamp ? kBootCampWalkTimeFactor : kWalkTimeFactor);
}

void BaseSoldier::runToLocation(Vec2 point) {
    unscheduleAllCallbacks();
    // The wipe above clears every callback, so update is scheduled again here; without it no new
    // state would reach the body.
    scheduleUpdate();
    stopAllActions();
    if (body) body->setFlippedX(!(point.x - getPositionX() > 0));
    setState(kSoldierRunning);
    // A walk of 200 points takes 200 / 100 * 1.25 = 2.5 s, or 1.4 s with the boot camp upgrade.
    // The same duration delays the first look, so a soldier takes no monster on the way.
    const float duration = walkTime(point);
    runAction(engine::Sequence::create(engine::MoveTo::create(duration, point),
                                       engine::CallFunc::create([this] { setState(kSoldierIdle); })));
    schedule(&BaseSoldier::lookingForMonsters, kLookInterval, engine::Scheduler::kRepeatForever, duration);
}

void BaseSoldier::rallyTo(Vec2 point) {
    // The new post is stored even for a dead soldier. A living one must release its monster here,
    // because runToLocation does not do so and the monster would stay engaged by a soldier walking
    // away.
    setLocation(point);
    if (isDead()) return;
    releaseMonster();
    runToLocation(point);
}

// --- the search and the approach ---

void BaseSoldier::lookingForMonsters(float) {
    // When a monster is found, attack overwrites this with the running state in the same call, so
    // update does not show the idle picture in between.
    setState(kSoldierIdle);
    checkNearestMonster();
    BaseMonster* found = nearestMonster.get();
    if (found && found->getCurrHp() > 0) attack();
    BaseMonster* ranged = rangedMonster.get();
    if (ranged && ranged->getCurrHp() > 0) {
        unschedule(&BaseSoldier::lookingForMonsters);
        startExchange(kExchangeInterval, 0);
    }
}

void BaseSoldier::checkNearestMonster() {
    // A monster still held from before is let go, so that it is never forgotten while standing.
    releaseMonster();
    if (const MonsterList* live = liveMonsters())
        nearestMonster = live->engageFirstWithin(mapPosition(), kEngageRange, this);
}

void BaseSoldier::attack() {
    // Looking has to stop before the run: another look would begin with releaseMonster and drop
    // the monster just taken.
    unschedule(&BaseSoldier::lookingForMonsters);
    runToMonster();
}

bool BaseSoldier::checkDirectionForMonster() {
    BaseMonster* monster = nearestMonster.get();
    if (!monster || !monster->body || !body) return false;
    // Both positions are in map space. A difference of 0 counts as left.
    const float dx = monster->body->getPositionX() - mapPosition().x;
    body->setFlippedX(!(dx > 0));
    return !(dx > 0);
}

void BaseSoldier::runToMonster() {
    BaseMonster* monster = nearestMonster.get();
    if (!monster || !monster->body || !body) return;
    const bool onLeft = checkDirectionForMonster();
    const Vec2 m = monster->body->getPosition();
    const engine::Size ms = monster->body->getContentSize();
    const engine::Size bs = body->getContentSize();
    // Beside the monster, on the side the soldier comes from, a little lower so it stands in front.
    const float x = onLeft ? m.x - ms.width / 2 + bs.width / 2 : m.x + ms.width / 2 - bs.width / 2;
    Vec2 target(x, m.y - bs.height / 4);
    // The spot was worked out in map space, but MoveTo and the walking time use the parent's
    // space.
    if (auto* host = dynamic_cast<const SoldierHost*>(getParent())) target = host->mapPointToSoldier(target);
    setState(kSoldierRunning);
    const float duration = approachTime(target);
    runAction(engine::MoveTo::create(duration, target));
    startExchange(kExchangeInterval, duration);
}

void BaseSoldier::startExchange(float interval, float delay) {
    schedule(&BaseSoldier::attackMonster, interval, engine::Scheduler::kRepeatForever, delay);
}

// With bodies 40 and 20 wide the reach is 50 + (40 + 20) / 2 = 80, and a distance of exactly 80
// still counts.
bool BaseSoldier::withinReach(const BaseMonster& monster) const {
    if (!monster.body || !body) return false;
    // Standing beside it: the two bodies' half widths apart, with the engaging distance to spare.
    const float reach = kEngageRange + (monster.body->getContentSize().width + body->getContentSize().width) / 2;
    return mapPosition().distance(monster.body->getPosition()) <= reach;
}

// --- the exchange ---

void BaseSoldier::faceMonster(BaseMonster& monster, bool side) {
    if (monster.getState() == kStateHeld) return;
    monster.setState(side ? kStateFight : kStateFightMirrored);
}

BaseSoldier::Blow BaseSoldier::strike(BaseMonster&, bool) {
    setState(kSoldierFighting);
    Blow blow;
    blow.damage = force;
    return blow;
}

void BaseSoldier::afterExchange(float, float) {}

void BaseSoldier::attackMonster(float) {
    BaseMonster* monster = nearestMonster.get();
    if (!monster || monster->getCurrHp() <= 0) {
        endFight();
        return;
    }
    // A monster this soldier no longer holds, or one that got away, is no fight of its own.
    if (!monster->isEngagedBy(this) || !withinReach(*monster)) {
        releaseMonster();
        endFight();
        return;
    }
    // Both blows are weighed before either lands: the monster's force counts even when the soldier's blow
    // kills it.
    const bool held = monster->getState() == kStateHeld;
    const float monsterForce = monster->getForce();
    // The hold and the monster's force are read before this call because an overriding strike may
    // change the monster's state.
    const Blow blow = strike(*monster, held);
    float s = currHp;
    // Healing replaces the monster's blow: the soldier ends at full hit points however hard it
    // would have struck. Otherwise 20 hit points against a force of 30 give -10, which is raised
    // to 0 below.
    if (blow.healsSelf) {
        s = maxHp;
        setHpPercentage(100);
    } else if (blow.monsterStrikes && !held) {
        s -= monsterForce;
    }
    if (s <= 0) s = 0;
    setCurrHp(s);
    showHp();
    // Neither side's armour counts in melee.
    Hit hit;
    hit.damage = blow.damage;
    hit.kind = HitKind::Pure;
    // A blow without damage skips takeHit altogether and so cannot bring the monster down.
    const bool down = blow.damage > 0 && monster->takeHit(hit);
    afterExchange(monster->getCurrHp(), s);

    if (down) {
        unschedule(&BaseSoldier::attackMonster);
        // When both fall in the same exchange the soldier does not walk back; die takes over
        // below.
        if (currHp > 0) runToLocation(location);
    }
    // The clamp above makes this exact comparison reliable. Dying comes last because it lets go of
    // the monster that the earlier steps still use.
    if (s == 0) die();
}

void BaseSoldier::endFight() {
    unschedule(&BaseSoldier::attackMonster);
    if (currHp > 0) runToLocation(location);
}

void BaseSoldier::releaseMonster() {
    if (BaseMonster* monster = nearestMonster.get()) monster->disengage(this);
    nearestMonster.reset();
}

// The monster has to accept the change first; if it refuses, both soldiers keep their pointers.
// After a success `from` forgets it, so only the new soldier refers to the monster.
bool BaseSoldier::takeOverFight(BaseSoldier* from) {
    if (!from || from->isDead()) return false;
    BaseMonster* monster = from->nearestMonster.get();
    if (!monster || !monster->handOver(from, this)) return false;
    nearestMonster = monster;
    from->nearestMonster.reset();
    return true;
}

// Marking the state as shown keeps update from touching the body during the fall. The soldier's
// walk and the body's animation are actions on two different nodes, so each is stopped separately.
// Releasing the monster leaves it free to be engaged again.
void BaseSoldier::die() {
    shownState = kSoldierDead;
    setState(kSoldierDead);
    unscheduleAllCallbacks();
    stopAllActions();
    if (body) body->stopAllActions();
    if (hpBarBg) hpBarBg->setVisible(false);
    releaseMonster();
    // Without a body nothing is played and onFadedOut is not called.
    if (!body) return;
    engine::FiniteTimeAction* fall = nullptr;
    if (engine::Animation* animation = namedAnimation(deathAnimation())) fall = engine::Animate::create(animation);
    // A zero delay stands in for a missing death animation, so the fade follows at once.
    if (!fall) fall = engine::DelayTime::create(0);
    body->runAction(engine::Sequence::create(fall, engine::FadeOut::create(kDeathFadeTime),
                                             engine::CallFunc::create([this] { onFadedOut(); })));
}

// --- life bar and pictures ---

void BaseSoldier::heal() {
    setCurrHp(getMaxHp());
    setHpPercentage(100);
    if (hpBar) hpBar->setPercentage(100);
}

void BaseSoldier::showHp() {
    if (hpBar) hpBar->setPercentage(maxHp > 0 ? currHp / maxHp * 100.0f : 0.0f);
}

void BaseSoldier::createAndSetHpBar() {
    buildHpBar(kHpBarHeight);
}

// The body must exist first, since the background is its child and the bar a child of the
// background. Hiding the background therefore hides both.
void BaseSoldier::buildHpBar(float heightFactor) {
    if (!body) return;
    const engine::Size bodySize = body->getContentSize();
    hpBarBg = engine::Sprite::createWithSpriteFrameName("lifebar_bg_small.png");
    hpBarBg->setPosition(bodySize.width / 2, bodySize.height * heightFactor);
    body->addChild(hpBarBg);
    hpBar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("lifebar_small.png"));
    hpBar->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint on the left edge and a change rate along x alone make the bar shrink towards
    // its left end.
    hpBar->setMidpoint(Vec2(0, 0.5f));
    hpBar->setBarChangeRate(Vec2(1, 0));
    hpBar->setPercentage(100);
    const engine::Size bgSize = hpBarBg->getContentSize();
    hpBar->setPosition(bgSize.width / 2, bgSize.height / 2);
    hpBarBg->addChild(hpBar);
}

// Loops carry their state's number as tag, so stopping by tag leaves other actions on the body
// running.
void BaseSoldier::stopSoldierAnimation() {
    if (!body) return;
    for (int tag = 1; tag <= kLastAnimationTag; ++tag)
        body->stopAllActionsByTag(tag);
}

void BaseSoldier::update(float) {
    if (shownState == state || !body) return;
    if (state == kSoldierDead) {
        shownState = state;
        return;
    }
    if (state == kSoldierIdle) {
        shownState = state;
        stopSoldierAnimation();
        const std::string frame = idleFrame();
        if (!frame.empty()) body->setSpriteFrame(frame);
        return;
    }
    const std::string name = stateAnimation(state);
    // A state without an animation is not marked as shown: the previous loop goes on, and the name
    // is asked for again next frame.
    if (name.empty()) return;
    shownState = state;
    stopSoldierAnimation();
    engine::Animation* animation = namedAnimation(name);
    // A name with no usable animation does count as shown; the old loop has stopped and the body
    // keeps its current frame.
    if (!animation) return;
    engine::Action* loop = engine::RepeatForever::create(engine::Animate::create(animation));
    loop->setTag(state);
    body->runAction(loop);
}
