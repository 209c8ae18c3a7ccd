/*
 * Drives the hero through scheduled callbacks, one phase handing over to the next. Birth or a move
 * order starts a repeating search; a monster found there is walked to and then fought once a
 * second, until the target is lost, the monster falls or the hero dies. Losing or killing the
 * target leads to runToLocation, which starts the search again, while death leaves just the
 * respawn scheduled. The methods write state, and update compares it with shownState to change the
 * body's animation. The monster is held through the weak nearestMonster and let go on a move, a
 * skill or death, and before a new one is sought.
 */
#include "units/BaseHero.h"

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/SoundManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "monsters/MonsterList.h"
#include "units/BaseSoldier.h"
#include "units/HeroHost.h"

using engine::Vec2;

namespace {

engine::Animation* namedAnimation(const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
    return animation && animation->getDuration() > 0 ? animation : nullptr;
}

// The formation around a move's destination, by the number of followers of the latest summoning.
struct Formation {
    int count;
    Vec2 offsets[BaseHero::kMaxFollowers];
};
// There is no entry for 0 or 1 followers; sendFollowers then leaves their locations unchanged.
constexpr Formation kFormations[] = {
    {2, {Vec2(35, 30), Vec2(-35, 30)}},
    {3, {Vec2(35, 30), Vec2(-35, 30), Vec2(0, -50)}},
    {4, {Vec2(30, 0), Vec2(-30, 0), Vec2(0, 50), Vec2(0, -50)}},
    {5, {Vec2(35, 30), Vec2(-35, 30), Vec2(0, 60), Vec2(35, -50), Vec2(-35, -50)}},
};

} // namespace

bool BaseHero::init() {
    if (!Sprite::init()) return false;
    nearestMonster.reset();
    return true;
}

bool BaseHero::setUpHero(const HeroRow& heroRow, Vec2 p) {
    row = &heroRow;
    body = engine::Sprite::createWithSpriteFrameName(row->bodyFrame);
    if (!body) body = engine::Sprite::create();
    if (!body) return false;
    addChild(body);
    createAndSetHpBar();
    shownState = kHeroCreated;
    scheduleUpdate();
    setListener();
    heroName = row->heroName;
    location = p;
    resetStats();
    attSpeed = row->attSpeed;
    regenSpeed = row->regenSpeed;
    respawnTime = row->respawnTime;
    // With state and shownState equal, update leaves the picture alone until birth has set the
    // idle state.
    state = kHeroCreated;
    homePoint = p;
    birth(p);
    return true;
}

// Serves creation and respawn alike, so a hero that comes back starts again at level 1 with no
// experience.
void BaseHero::resetStats() {
    maxHp = row->maxHp;
    currHp = row->maxHp;
    force = row->force;
    armor = row->armor;
    runSpeed = row->runSpeed;
    level = 1;
    currEXP = 0;
    neededExp = hero_stats::kStartNeededExp;
    isMaxLevel = false;
    resetSkillFields();
}

void BaseHero::birth(Vec2 p) {
    SoundManager::playDKReady();
    setPosition(p);
    engine::FiniteTimeAction* arrival = nullptr;
    if (engine::Animation* animation = namedAnimation(row->birthAnimation))
        arrival = engine::Animate::create(animation);
    // A zero delay stands in for a missing animation, so the sequence still reaches the callback
    // that sets idle.
    if (!arrival) arrival = engine::DelayTime::create(0);
    body->runAction(engine::Sequence::create(arrival, engine::CallFunc::create([this] { setState(kHeroIdle); })));
    schedule(&BaseHero::lookingForMonsters, kLookInterval, engine::Scheduler::kRepeatForever, kLookInterval);
}

// --- selection ---

void BaseHero::setListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (!isVisible() || !body) return false;
        const Vec2 p = body->convertToNodeSpace(touch->getLocation());
        const engine::Size size = body->getContentSize();
        return engine::Rect(0, 0, size.width, size.height).containsPoint(p);
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        setIsActive(true);
        if (auto* host = dynamic_cast<HeroHost*>(getParent())) host->heroSelected();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, body);
    touchListener = listener;
}

// --- moves ---

float BaseHero::caculateTime(Vec2 point) const {
    // kWalkSpeed sets the pace and runSpeed has no part in it: 250 units take 2.5 seconds.
    return getPosition().distance(point) / kWalkSpeed;
}

// Replaces the walk, search or fight under way. The search is delayed by the walking time, so it
// begins on arrival. location is not changed here; a caller that wants a new hold point sets it
// too.
void BaseHero::runToLocation(Vec2 target) {
    if (isDead()) return;
    ++moveCount;
    runTarget = target;
    unschedule(&BaseHero::lookingForMonsters);
    unschedule(&BaseHero::attackMonster);
    unschedule(&BaseHero::regeneration);
    // beginSkill drops the per-frame step, so an order given during a skill has to start it again.
    scheduleUpdate();
    // This stops actions on the hero, not on its body, so a skill sequence playing there goes on.
    stopAllActions();
    if (body) body->setFlippedX(!(target.x > getPositionX()));
    setState(kHeroRunning);
    const float duration = caculateTime(target);
    engine::Action* walk = engine::Sequence::create(engine::MoveTo::create(duration, target),
                                                    engine::CallFunc::create([this] { setState(kHeroIdle); }));
    walk->setTag(kMoveTag);
    runAction(walk);
    sendFollowers(target);
    schedule(&BaseHero::lookingForMonsters, kLookInterval, engine::Scheduler::kRepeatForever, duration);
    releaseMonster();
}

void BaseHero::sendFollowers(Vec2 target) {
    const Formation* formation = nullptr;
    // followerCount picks the formation and the list index the place in it. With two followers and
    // a target of (100, 100), they go to (135, 130) and (65, 130).
    for (const Formation& f : kFormations) {
        if (f.count == followerCount) formation = &f;
    }
    for (size_t i = 0; i < followers.size(); ++i) {
        BaseSoldier* follower = followers.at(i);
        if (formation && i < static_cast<size_t>(formation->count))
            follower->setLocation(target + formation->offsets[i]);
        // A dead follower lies where it fell; a living one lets its monster go and walks.
        if (follower->isDead()) continue;
        follower->rallyTo(follower->getLocation());
    }
}

MonsterList* BaseHero::liveMonsters() const {
    auto* host = dynamic_cast<const HeroHost*>(getParent());
    return host ? host->liveMonsters() : nullptr;
}

void BaseHero::releaseMonster() {
    // Only the holder can let go, and only a living monster walks on.
    if (BaseMonster* monster = nearestMonster.get()) monster->disengage(this);
}

// --- the search and the approach ---

void BaseHero::lookingForMonsters(float) {
    // Idle is set again on each tick, yet update acts on a change of state, so a waiting hero's
    // animation and regeneration delay are not restarted.
    setState(kHeroIdle);
    checkNearestMonster();
    BaseMonster* found = nearestMonster.get();
    if (found && found->getCurrHp() > 0) attack();
}

void BaseHero::checkNearestMonster() {
    // The old monster is let go before the pointer is cleared; the other way round there would be
    // nothing left to call disengage on.
    releaseMonster();
    nearestMonster.reset();
    if (const MonsterList* live = liveMonsters())
        nearestMonster = live->engageFirstWithin(getPosition(), kEngageRange, this);
}

void BaseHero::attack() {
    // A further search tick would let the monster go during the approach.
    unschedule(&BaseHero::lookingForMonsters);
    runToMonster();
}

// True means the monster is not to the right and the hero is flipped; it is also the answer when
// there is nothing to compare. The monster's place is read from its body, the hero's from its own
// node.
bool BaseHero::checkDirectionForMonster() {
    BaseMonster* monster = nearestMonster.get();
    if (!monster || !monster->body || !body) return true;
    const bool right = monster->body->getPositionX() > getPositionX();
    body->setFlippedX(!right);
    return !right;
}

void BaseHero::runToMonster() {
    BaseMonster* monster = nearestMonster.get();
    if (!monster || !monster->body || !body) return;
    const bool right = !checkDirectionForMonster();
    const Vec2 m = monster->body->getPosition();
    const engine::Size ms = monster->body->getContentSize();
    const engine::Size hs = body->getContentSize();
    // The side the hero comes from decides the spot: with the monster at x 300 and 40 wide and a
    // hero 60 wide, coming from the left ends at 290, from the right at 310.
    const float x = right ? m.x + ms.width / 2 - hs.width / 2 : m.x - ms.width / 2 + hs.width / 2;
    const Vec2 destination(x, m.y - hs.height / 4);
    setState(kHeroRunning);
    const float duration = caculateTime(destination);
    engine::Action* walk = engine::MoveTo::create(duration, destination);
    walk->setTag(kMoveTag);
    runAction(walk);
    runTarget = destination;
    // The first exchange waits for the walk to end. location keeps the hold point, so a lost
    // target can send the hero back there.
    schedule(&BaseHero::attackMonster, kExchangeInterval, engine::Scheduler::kRepeatForever, duration);
}

// --- the melee exchange ---

void BaseHero::attackMonster(float) {
    // In one exchange the hero's blow is worked out first, then the monster's, which counts even
    // if the monster has just fallen. Both can therefore go down together, and then the hero gets
    // no experience.
    BaseMonster* monster = nearestMonster.get();
    if (!monster || monster->getCurrHp() <= 0 || !monster->isEngagedBy(this)) {
        // Lost target: back to the hold point.
        unschedule(&BaseHero::attackMonster);
        if (currHp > 0) runToLocation(location);
        return;
    }
    setState(kHeroFighting);
    if (row->fightStopsRegeneration) unschedule(&BaseHero::regeneration);
    const bool held = monster->getState() == kStateHeld;
    // A frozen or stunned monster stays held; it faces the hero when its hold ends.
    const bool onLeft = checkDirectionForMonster();
    if (!held) monster->setState(onLeft ? kStateFight : kStateFightMirrored);
    const float monsterForce = monster->getForce();
    isFighting = true;
    bool down = false;
    // Charged heroes strike once the charge has reached 1. With an attSpeed of 40 each exchange
    // adds about 0.67, so from 0 the first blow falls on the third exchange and later ones on
    // every second; the excess over 1 is dropped.
    if (!row->chargedBlows || attackCharge >= 1) {
        Hit hit;
        hit.damage = force;
        hit.kind = HitKind::Pure;
        down = monster->takeHit(hit);
        attackCharge = 0;
    }
    if (row->chargedBlows) attackCharge += attSpeed / 60.0f;
    float h = currHp;
    // Armour is a percentage: force 20 against armor 25 costs 15 hit points. A held monster does
    // not strike back.
    if (!held) h -= row->armourReducesBlows ? monsterForce - monsterForce * (armor * 0.01f) : monsterForce;
    if (down) {
        isFighting = false;
        attackCharge = 0;
    }
    if (h <= 0) {
        isFighting = false;
        attackCharge = 0;
        h = 0;
    }
    currHp = h;
    showHp();
    if (down) {
        unschedule(&BaseHero::attackMonster);
        if (currHp > 0) {
            gainExp(killExp(*monster));
            // The place of the kill becomes the new hold point. The walk to it has no length, so
            // runToLocation serves to let the monster go, raise moveCount and restart the search
            // without a wait.
            location = getPosition();
            runToLocation(location);
        }
    }
    if (h == 0) die();
}

float BaseHero::killExp(const BaseMonster& monster) const {
    // The first rule that applies wins: half the monster's gold, then a fixed amount, then a share
    // of its maximum hit points. 15 gold gives 7.5.
    if (row->halfGoldExp) return static_cast<float>(monster.getMoney()) * 0.5f;
    if (row->killExp > 0) return row->killExp;
    return static_cast<float>(hero_stats::kKillExpFactor * double(monster.getMaxHp()));
}

void BaseHero::die() {
    shownState = kHeroDead;
    setState(kHeroDead);
    bornAgain = false;
    // Ends the search, the exchange, regeneration and the per-frame step. The respawn has to be
    // scheduled after this line or it would be removed with them.
    unscheduleAllCallbacks();
    stopAllActions();
    if (body) body->stopAllActions();
    // The skill's sequence was just stopped, so its callback will not clear this flag, and a hero
    // left casting could not cast again.
    casting = false;
    if (hpBarBg) hpBarBg->setVisible(false);
    releaseMonster();
    if (body) {
        engine::FiniteTimeAction* fall = nullptr;
        const std::string death = row->deathAnimation ? row->deathAnimation : animationName("_death", false);
        if (engine::Animation* animation = namedAnimation(death)) fall = engine::Animate::create(animation);
        if (!fall) fall = engine::DelayTime::create(0);
        body->runAction(engine::Sequence::create(fall, engine::FadeOut::create(kDeathFadeTime)));
    }
    scheduleOnce(&BaseHero::respawn, respawnTime);
}

void BaseHero::respawn(float) {
    scheduleUpdate();
    // The state stays 3 until the birth animation ends and sets 4.
    bornAgain = true;
    resetStats();
    birth(homePoint);
    if (hpBarBg) hpBarBg->setVisible(true);
    if (body) body->runAction(engine::FadeIn::create(kRespawnFadeTime));
    if (hpBar) hpBar->setPercentage(100);
}

void BaseHero::regeneration(float) {
    // regenSpeed is hit points per second: at 5, a tick of 0.1 seconds adds 0.5, capped at the
    // maximum.
    if (currHp < maxHp) currHp = std::min(maxHp, currHp + regenSpeed * kRegenInterval);
    showHp();
}

// --- levels ---

void BaseHero::gainExp(float exp) {
    if (currHp <= 0) return;
    currEXP = static_cast<float>(double(currEXP) + double(exp));
    // Below the top level heroLevelUp sets the experience back to 0, so a surplus is dropped: with
    // 90 of 100, a gain of 50 gives one level and the other 40 are lost.
    if (!isMaxLevel && currEXP >= neededExp) {
        ELOG("level up");
        heroLevelUp();
    }
}

void BaseHero::heroLevelUp() {
    if (row->levelUpStopsAnimation) stopHeroAnimation();
    const int from = static_cast<int>(level);
    if (from >= 1 && from < row->maxLevel && from < hero_stats::kMaxLevel) {
        const int to = from + 1;
        level = static_cast<float>(to);
        currHp = maxHp;
        maxHp += row->hpGrowth;
        force += row->forceGrowth;
        // The factor follows the level being reached: with a switch level of 6, reaching 5 uses
        // the low one and reaching 6 the high one.
        armor += row->armorGrowth * (to < row->armourSwitchLevel ? row->armourFactorLow : row->armourFactorHigh);
        neededExp += hero_stats::kNeededExpIncrement[from];
        currEXP = to == hero_stats::kMaxLevel ? hero_stats::kMaxLevelExp : 0;
        if (to == 5) runSpeed = row->level5RunSpeed;
        onLevelReached(to);
        if (to == row->maxLevel) isMaxLevel = true;
    }
    // The bar shows what the hero has: the level-up leaves it one growth short of the new maximum.
    showHp();
}

// --- the skill ---

bool BaseHero::skill() {
    ELOG("initiate skill");
    return false;
}

bool BaseHero::beginSkill(const std::string& animation, float duration, std::function<void()> atEnd) {
    if (isDead() || casting) return false;
    setState(kHeroSkill);
    stopHeroAnimation();
    releaseMonster();
    engine::FiniteTimeAction* play = nullptr;
    if (engine::Animation* found = namedAnimation(animation)) play = engine::Animate::create(found);
    // A missing animation still lasts the skill's time, so the skill is never lost.
    if (!play) play = engine::DelayTime::create(duration > 0 ? duration : 1.0f);
    auto* sequence = engine::Sequence::create(play, engine::CallFunc::create([this, atEnd] {
                                                  casting = false;
                                                  if (atEnd) atEnd();
                                              }));
    if (duration > 0) sequence->setDuration(duration);
    sequence->setTag(kSkillTag);
    // This drops the per-frame step and the search as well, so atEnd has to lead to finishSkill,
    // which starts them again.
    unscheduleAllCallbacks();
    casting = true;
    body->runAction(sequence);
    return true;
}

void BaseHero::finishSkill(bool keepSkillState) {
    scheduleUpdate();
    // A move order given during the skill is on its way: it ends in idle and looks on arrival itself.
    if (getActionByTag(kMoveTag)) return;
    if (!keepSkillState) setState(kHeroIdle);
    schedule(&BaseHero::lookingForMonsters, kLookInterval, engine::Scheduler::kRepeatForever, kLookInterval);
}

int BaseHero::blastAround(Vec2 centre, float reach, const std::function<float()>& damage, bool givesExp) {
    // Works on a snapshot, so the loop does not depend on the live list while blows bring monsters
    // down.
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(liveMonsters());
    int hits = 0;
    for (BaseMonster* monster : monsters) {
        if (!monster->body || !monster->isAlive()) continue;
        if (centre.distance(monster->body->getPosition()) > reach) continue;
        SoundManager::playBomb();
        ++hits;
        Hit hit;
        hit.damage = damage();
        hit.kind = HitKind::Pure;
        hit.blast = true;
        const float monsterMaxHp = monster->getMaxHp();
        if (monster->takeHit(hit) && givesExp)
            gainExp(static_cast<float>(hero_stats::kKillExpFactor * double(monsterMaxHp)));
    }
    return hits;
}

std::string BaseHero::animationName(const char* suffix, bool horseAbove4) const {
    std::string name = std::string(row->prefix) + suffix;
    // For a mounted hero "_run" becomes "_runHorse" from level 5 on.
    if (horseAbove4 && row->mounted && level > 4) name += "Horse";
    return name;
}

// --- pictures ---

void BaseHero::stopHeroAnimation() {
    if (!body) return;
    // Tagged actions alone are stopped: the birth, death and fade actions on the body carry no tag
    // and play on.
    for (int tag = 1; tag <= kLastAnimationTag; ++tag) {
        // The skill's own sequence plays to its end: a move order does not lose the skill.
        if (tag == kSkillTag && casting) continue;
        body->stopAllActionsByTag(tag);
    }
}

void BaseHero::createAndSetHpBar() {
    const engine::Size bodySize = body->getContentSize();
    hpBarBg = engine::Sprite::createWithSpriteFrameName("lifebar_bg_small.png");
    if (!hpBarBg) return;
    hpBarBg->setPosition(bodySize.width / 2, bodySize.height * kHpBarHeight);
    body->addChild(hpBarBg);
    hpBar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("lifebar_small.png"));
    hpBar->setType(engine::ProgressTimer::Type::Bar);
    hpBar->setMidpoint(Vec2(0, 0.5f));
    hpBar->setBarChangeRate(Vec2(1, 0));
    hpBar->setPercentage(100);
    const engine::Size bgSize = hpBarBg->getContentSize();
    hpBar->setPosition(bgSize.width / 2, bgSize.height / 2);
    hpBarBg->addChild(hpBar);
}

void BaseHero::showHp() {
    if (hpBar) hpBar->setPercentage(maxHp > 0 ? currHp / maxHp * 100.0f : 0.0f);
}

void BaseHero::update(float) {
    if (state == shownState || !body) return;
    const char* suffix = nullptr;
    int tag = 0;
    switch (state) {
    case kHeroRunning:
        suffix = "_run";
        tag = kRunTag;
        break;
    case kHeroFighting:
        suffix = "_attack";
        tag = kFightTag;
        break;
    case kHeroIdle:
        suffix = "_idle";
        tag = kIdleTag;
        break;
    case kHeroDead:
        // The death and skill sequences are started by die() and beginSkill(), so these two states
        // get no loop here and are marked as shown.
        shownState = state;
        stopHeroAnimation();
        return;
    case kHeroSkill:
        shownState = state;
        return;
    default:
        return;
    }
    shownState = state;
    stopHeroAnimation();
    if (state == kHeroIdle && !row->mounted) {
        // The prototypes stand still in their first picture.
        body->setSpriteFrame(row->bodyFrame);
    } else if (engine::Animation* animation = namedAnimation(animationName(suffix))) {
        engine::Action* loop = engine::RepeatForever::create(engine::Animate::create(animation));
        loop->setTag(tag);
        body->runAction(loop);
    }
    // Regeneration starts on the change to idle, after a delay of 3 seconds; a move order, or a
    // fight when the row says so, stops it.
    if (state == kHeroIdle && currHp < maxHp)
        schedule(&BaseHero::regeneration, kRegenInterval, engine::Scheduler::kRepeatForever, kRegenDelay);
}

void BaseHero::addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const {
    Sprite::addDumpFields(fields);
    // Fractions are cut off: 0.6 hit points show as 0.
    fields.emplace_back("heroLevel", std::to_string(static_cast<int>(level)));
    fields.emplace_back("heroState", std::to_string(static_cast<int>(state)));
    fields.emplace_back("hp", std::to_string(static_cast<int>(currHp)));
    fields.emplace_back("exp", std::to_string(static_cast<int>(currEXP)));
}
