#include "monsters/BaseMonster.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/ProgressTimer.h"
#include "frame/GameManager.h"
#include "monsters/MonsterHost.h"
#include "monsters/MonsterList.h"

using engine::Sprite;
using engine::Vec2;

namespace {

struct StateLook {
    const char* animation; // after the node name; null: the state starts no animation
    bool mirrored;
};

// Body animation of each state, indexed by state; the animation's action is tagged with the state.
constexpr StateLook kStateLooks[] = {
    {nullptr, false},    // idle
    {"runright", false}, // walking right
    {"runleft", true},   // walking left: the side frames, mirrored
    {"runup", false},    // walking up
    {"rundown", false},  // walking down
    {"attack", true},    // fighting, mirrored
    {"attack", false},   // fighting
    {nullptr, false},    // dead: the death code plays the body itself
    {nullptr, false},    // held: the body stops on its frame
};
constexpr int kStateCount = static_cast<int>(sizeof(kStateLooks) / sizeof(kStateLooks[0]));

// A leg climbing or falling by more than this walks up or down, however far it also goes sideways.
constexpr float kVerticalLegThreshold = 5.0f;
constexpr float kDecalFadeTime = 1.0f;

// The two holds: the marker over the body, where it sits (a fraction of the body's height), and the
// animations it plays when the hold starts and ends.
constexpr BaseMonster::HoldLook kStunLook = {"stun_small_0001.png", 0.6f, "stunned_creep", "stunned_creep"};
constexpr BaseMonster::HoldLook kFreezeLook = {"freeze_creep_0007.png", 0.25f, "freeze_creep", "refreeze_creep"};

} // namespace

const BaseMonster::HoldLook BaseMonster::kFlyingFreezeLook = {"freeze_creepFlying_0009.png", 0.25f,
                                                              "freeze_creepFlying", "refreeze_creepFlying"};

// ---------------------------------------------------------------------------------------------------
// Creation

bool BaseMonster::checkPath(const MonsterPath& path, int waveCode) {
    if (isWalkablePath(path)) return true;
    engine::Log::error("monster of code %d not made: its path has %zu points and no first leg", waveCode, path.size());
    return false;
}

bool BaseMonster::initOnPath(MonsterPath path, const MonsterStats* stats, int startIndex) {
    if (!init()) return false;
    setPointsVector(std::move(path));
    applyStats(*stats);
    // A start on the last point or beyond would end the walk at once.
    const int last = static_cast<int>(pointsVector.size()) - 2;
    pointIndex = std::clamp(startIndex, 0, std::max(last, 0));
    runNextPoint();
    return true;
}

bool BaseMonster::init() {
    return Sprite::init();
}

bool BaseMonster::initWithStats(const MonsterStats& stats, bool withBlood) {
    if (!BaseMonster::init()) return false;
    setMonsterType(stats.monsterName);
    setName(stats.stem());
    body = Sprite::createWithSpriteFrameName(stats.firstFrame());
    addChild(body);
    createAndSetHpBar();

    if (withBlood) {
        Sprite* blood = Sprite::createWithSpriteFrameName(MonsterRoster::splatFrame(stats.blood));
        const engine::Size bodySize = body->getContentSize();
        blood->setPosition(bodySize.width / 2, bodySize.height / 2);
        body->addChild(blood);
        blood->setVisible(false);
        bloodSprite = blood;
    }

    shownState = kStateIdle;
    scheduleUpdate();
    setListener();
    return true;
}

void BaseMonster::applyStats(const MonsterStats& stats) {
    setMaxHp(stats.hp);
    setCurrHp(stats.hp);
    setMoney(stats.money);
    if (stats.force != 0) setForce(stats.force);
    setArmor(stats.armor);
    setAttackBySoldier(stats.attackBySoldier);
    setAttackByTower(stats.attackByTower);
    setRunSpeed(stats.runSpeed);
}

void BaseMonster::createAndSetHpBar() {
    const engine::Size bodySize = body->getContentSize();
    hpBarBg = Sprite::createWithSpriteFrameName("lifebar_bg_small.png");
    hpBarBg->setPosition(bodySize.width / 2, bodySize.height);
    body->addChild(hpBarBg);

    hpBar = engine::ProgressTimer::create(Sprite::createWithSpriteFrameName("lifebar_small.png"));
    hpBar->setType(engine::ProgressTimer::Type::Bar);
    hpBar->setMidpoint(Vec2(0, 0.5f));
    hpBar->setBarChangeRate(Vec2(1, 0));
    hpBar->setPercentage(hpPercentage);
    const engine::Size bgSize = hpBarBg->getContentSize();
    hpBar->setPosition(bgSize.width / 2, bgSize.height / 2);
    hpBarBg->addChild(hpBar);
}

void BaseMonster::setListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, body);
}

bool BaseMonster::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !body) return false;
    const Vec2 p = body->convertTouchToNodeSpace(touch);
    return engine::Rect(Vec2(), body->getContentSize()).containsPoint(p);
}

void BaseMonster::onTouchEnded(engine::Touch*, engine::Event*) {
    if (auto* host = dynamic_cast<MonsterHost*>(getParent())) host->showMonsterInfo(this);
}

MonsterList* BaseMonster::liveMonsters() const {
    auto* host = dynamic_cast<const MonsterHost*>(getParent());
    return host ? host->liveMonsters() : nullptr;
}

void BaseMonster::bringIn(BaseMonster* newcomer) const {
    engine::Node* map = getParent();
    if (!map || !newcomer) return;
    map->addChild(newcomer);
    if (MonsterList* live = liveMonsters()) live->add(newcomer);
}

// ---------------------------------------------------------------------------------------------------
// Hit points

void BaseMonster::setMaxHp(float value) {
    maxHp = value;
    if (currHp > maxHp) currHp = maxHp;
}

void BaseMonster::setCurrHp(float value) {
    currHp = std::clamp(value, 0.0f, std::max(maxHp, 0.0f));
}

float BaseMonster::hpAfterPhysicalHit(float damage, float armourTerm) const {
    if (!(damage - armourTerm > 0)) return currHp;
    // Evaluated in the weapons' own order: hit points less the damage, plus what the armour takes off.
    return std::clamp((currHp - damage) + armourTerm, 0.0f, currHp);
}

float BaseMonster::hpAfterMagicHit(float damage, float resistance) const {
    const float lost = damage - damage * resistance;
    if (!(lost > 0)) return currHp;
    return std::clamp(currHp - lost, 0.0f, currHp);
}

bool BaseMonster::takeHit(const Hit& hit) {
    float hp = currHp;
    switch (hit.kind) {
    case HitKind::Physical:
        hp = hpAfterPhysicalHit(hit.damage, getArmor() * hit.armourFactor);
        break;
    case HitKind::Magic:
        hp = hpAfterMagicHit(hit.damage, static_cast<float>(getMagicRes()) / 100.0f * hit.armourFactor);
        break;
    case HitKind::Pure:
        hp = hpAfterMagicHit(hit.damage, 0);
        break;
    }
    const bool down = applyHp(hp);
    if (hit.hurt) getHurt();
    if (down) {
        if (hit.blast)
            explosion();
        else
            death();
    }
    return down;
}

bool BaseMonster::applyHp(float hp) {
    setCurrHp(hp);
    if (hpBar) hpBar->setPercentage(maxHp > 0 ? currHp / maxHp * 100.0f : 0.0f);
    return currHp <= 0;
}

// ---------------------------------------------------------------------------------------------------
// Walking

Vec2 BaseMonster::currPoint() const {
    if (pointsVector.empty()) return body ? body->getPosition() : Vec2();
    const size_t last = pointsVector.size() - 1;
    return pointsVector[std::min(static_cast<size_t>(std::max(pointIndex, 0)), last)];
}

Vec2 BaseMonster::nextPoint() {
    if (pointsVector.empty()) return currPoint();
    ++pointIndex;
    if (static_cast<size_t>(pointIndex) >= pointsVector.size()) pointIndex = static_cast<int>(pointsVector.size()) - 1;
    return pointsVector[static_cast<size_t>(pointIndex)];
}

Vec2 BaseMonster::getNextPoint() const {
    const size_t ahead = static_cast<size_t>(std::max(pointIndex, 0)) + 5;
    return ahead < pointsVector.size() ? pointsVector[ahead] : currPoint();
}

float BaseMonster::legSpeed() const {
    return std::max(getRunSpeed(), kMinRunSpeed);
}

void BaseMonster::startLeg(const Vec2& target) {
    const float duration = body->getPosition().distance(target) / legSpeed();
    body->runAction(legWalk(duration, target));
}

engine::Sequence* BaseMonster::legWalk(float duration, const Vec2& target) {
    for (engine::RefPtr<engine::Sequence>& walk : legWalks)
        if (walk && walk->getReferenceCount() == 1) {
            // The first step of a leg's walk is its move.
            if (!static_cast<engine::MoveTo*>(walk->getStep(0))->retarget(duration, target)) return nullptr;
            walk->refreshDuration();
            return walk.get();
        }
    engine::Sequence* walk = engine::Sequence::create(engine::MoveTo::create(duration, target),
                                                      engine::CallFunc::create([this] { runNextPoint(); }));
    if (!walk) return nullptr;
    legWalks[nextLegWalk] = walk;
    nextLegWalk = 1 - nextLegWalk;
    return walk;
}

void BaseMonster::runNextPoint() {
    if (state == kStateDead || !body) return;
    const Vec2 current = currPoint();
    body->setPosition(current);
    const Vec2 target = nextPoint();
    targetPoint = target;
    setMonsterZorder(static_cast<int>(target.y));

    const float dx = target.x - current.x;
    const float dy = target.y - current.y;
    if (std::fabs(dy) > kVerticalLegThreshold)
        setState(dy > 0 ? kStateWalkUp : kStateWalkDown);
    else
        setState(dx >= 0 ? kStateWalkRight : kStateWalkLeft);

    if (target != current)
        startLeg(target);
    else
        reachExit();
}

void BaseMonster::reachExit() {
    engine::RefPtr<BaseMonster> keepAlive(this);
    GameManager::getInstance()->loseLife();
    if (MonsterList* live = liveMonsters()) live->remove(this);
    unscheduleAllCallbacks();
    currHp = 0;
    reachedExit = true;
    // Out of the battle: nothing may pay for it, walk it again or tap it.
    state = kStateDead;
    body->stopAllActions();
    // It stays on the map, hidden: at most the battle's lives ever go through the exit.
    setVisible(false);
}

void BaseMonster::setMonsterZorder(int y) {
    const int band = y / 100;
    if (band >= 0 && band <= 10) setLocalZOrder(10 - band);
}

void BaseMonster::stopMonsterAnimation() {
    for (int tag = kStateWalkRight; tag <= kStateFight; ++tag)
        body->stopAllActionsByTag(tag);
}

void BaseMonster::releaseVanishedHolder() {
    // A holder destroyed without letting go (its tower sold, its battle over) must not leave the monster
    // standing for ever.
    if (engaged && !engagedBy.get()) {
        engaged = false;
        if (isAlive() && state != kStateHeld) restartWalking();
    }
}

void BaseMonster::update(float) {
    releaseVanishedHolder();
    if (shownState == state) return;
    if (state < 0 || state >= kStateCount) return;
    shownState = state;
    if (!kStateLooks[state].animation) return;
    if (state == kStateWalkUp) ELOG("hackyhack: walkup error - %s", (getName() + kStateLooks[state].animation).c_str());
    showStateLook();
}

void BaseMonster::showStateLook() {
    if (state < 0 || state >= kStateCount) return;
    const StateLook& look = kStateLooks[state];
    if (!look.animation) return;
    stopMonsterAnimation();
    body->setFlippedX(look.mirrored);
    const std::string name = getName() + look.animation;
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
    // An animation without frames would loop in no time at all.
    if (!animation || animation->getDuration() <= 0) return;
    engine::Action* loop = engine::RepeatForever::create(engine::Animate::create(animation));
    loop->setTag(state);
    body->runAction(loop);
}

void BaseMonster::stopWalking() {
    // A walk started this frame has not shown its state yet; the state itself is the walk then.
    resumeState = static_cast<MonsterState>(shownState != kStateIdle ? shownState : state);
    body->stopAllActions();
}

void BaseMonster::restartWalking() {
    if (state == kStateDead) return;
    // A freeze or stun that ends while a unit still holds the monster leaves it standing in its fight.
    if (engaged && engagedBy.get()) {
        shownState = kStateIdle;
        body->stopAllActions();
        setState(kStateFight);
        return;
    }
    shownState = kStateIdle;
    body->stopAllActions();
    setState(resumeState);
    startLeg(targetPoint);
}

// ---------------------------------------------------------------------------------------------------
// Melee engagement

bool BaseMonster::engage(engine::Node* unit) {
    if (!unit || !isAlive() || reachedExit || getIsAttacking()) return false;
    engagedBy = unit;
    engaged = true;
    // A held monster stands already, and the walk it goes back to is remembered.
    if (state != kStateHeld) stopWalking();
    return true;
}

void BaseMonster::disengage(engine::Node* unit) {
    if (!isEngagedBy(unit)) return;
    engagedBy.reset();
    engaged = false;
    if (!isAlive() || reachedExit) return;
    // A held monster walks on when its hold ends.
    if (state != kStateHeld) restartWalking();
}

bool BaseMonster::handOver(engine::Node* from, engine::Node* to) {
    if (!to || !isEngagedBy(from) || !isAlive()) return false;
    engagedBy = to;
    return true;
}

void BaseMonster::slowRunSpeed(float duration, float amount) {
    if (isSlowed) return;
    setIsSlowed(true);
    const float saved = getRunSpeed();
    setRunSpeed(saved - amount);
    runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                       engine::CallFunc::create([this, saved] { setRunSpeed(saved); }),
                                       engine::CallFunc::create([this] { setIsSlowed(false); })));
}

// ---------------------------------------------------------------------------------------------------
// Status effects

engine::FiniteTimeAction* BaseMonster::playOnce(const std::string& name) {
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name))
        if (auto* animate = engine::Animate::create(animation)) return animate;
    return engine::DelayTime::create(0);
}

Sprite* BaseMonster::makeMarker(const char* frame, float heightFactor, const char* animation) {
    Sprite* marker = Sprite::createWithSpriteFrameName(frame);
    const engine::Size bodySize = body->getContentSize();
    marker->setPosition(bodySize.width / 2, bodySize.height * heightFactor);
    body->addChild(marker);
    marker->runAction(playOnce(animation));
    return marker;
}

void BaseMonster::removeMarker(engine::WeakPtr<Sprite>& marker) {
    if (Sprite* shown = marker.get()) {
        shown->stopAllActions();
        shown->removeFromParent();
    }
    marker.reset();
}

void BaseMonster::hold() {
    // A walk restarted this frame has not shown its state yet; the state itself is what to go back to then.
    // An engaged monster already stands; the walk it goes back to was remembered when it was taken.
    if (!engaged) resumeState = static_cast<MonsterState>(shownState != kStateIdle ? shownState : state);
    setState(kStateHeld);
    body->stopAllActions();
}

void BaseMonster::stunned(float seconds) {
    startHold(stunMarker, kStunLook, &BaseMonster::restunned, seconds);
}

void BaseMonster::restunned(float) {
    endHold(stunMarker, kStunLook);
}

void BaseMonster::frozen() {
    freezeWith(kFreezeLook);
}

void BaseMonster::refrozen(float) {
    meltWith(kFreezeLook);
}

void BaseMonster::freezeWith(const HoldLook& look) {
    startHold(freezeMarker, look, &BaseMonster::refrozen, kFreezeTime);
}

void BaseMonster::meltWith(const HoldLook& look) {
    endHold(freezeMarker, look);
}

void BaseMonster::clearStun() {
    if (!stunMarker.get() && !isScheduled(&BaseMonster::restunned)) return;
    unschedule(&BaseMonster::restunned);
    removeMarker(stunMarker);
    if (state == kStateHeld && !freezeMarker.get()) {
        state = resumeState;
        shownState = resumeState;
    }
}

void BaseMonster::startHold(engine::WeakPtr<Sprite>& marker, const HoldLook& look, void (BaseMonster::*release)(float),
                            float seconds) {
    if (state == kStateDead) return;
    // A new hold of the same kind starts its time and marker afresh; one of the other kind keeps its own.
    if (state != kStateHeld) {
        hold();
    } else {
        unschedule(release);
        removeMarker(marker);
    }
    marker = makeMarker(look.frame, look.heightFactor, look.startAnimation);
    scheduleOnce(release, seconds);
}

void BaseMonster::endHold(engine::WeakPtr<Sprite>& marker, const HoldLook& look) {
    Sprite* shown = marker.get();
    if (!shown) {
        restartWalking();
        return;
    }
    engine::WeakPtr<Sprite> ending(shown);
    engine::WeakPtr<Sprite>* slot = &marker;
    shown->runAction(engine::Sequence::create(playOnce(look.endAnimation), engine::CallFunc::create([slot, ending] {
                                                  if (Sprite* m = ending.get()) m->removeFromParent();
                                                  if (slot->get() == ending.get()) slot->reset();
                                              }),
                                              engine::CallFunc::create([this] { restartWalking(); })));
}

// ---------------------------------------------------------------------------------------------------
// Hurt and death

void BaseMonster::getHurt() {
    Sprite* blood = bloodSprite.get();
    if (!blood) return;
    blood->setVisible(true);
    engine::WeakPtr<Sprite> splat(blood);
    blood->runAction(engine::Sequence::create(playOnce("blood_red"), engine::CallFunc::create([splat] {
                                                  if (Sprite* s = splat.get()) s->setVisible(false);
                                              })));
}

void BaseMonster::death() {
    dieWith(getName() + "death");
}

void BaseMonster::explosion() {
    dieWith("explosion_Artillery");
}

bool BaseMonster::beginDeath() {
    if (MonsterList* live = liveMonsters()) live->remove(this);
    if (state == kStateDead) return false;

    // Whoever kills it (a blow, a blast, the item that clears the battle), it is down to 0 for everyone
    // who still points at it.
    currHp = 0;
    if (hpBar) hpBar->setPercentage(0);
    setState(kStateDead);
    if (hpBarBg) hpBarBg->setVisible(false);
    body->stopAllActions();
    unscheduleAllCallbacks();
    GameManager::getInstance()->earn(getMoney());
    return true;
}

bool BaseMonster::dieWithoutDecal(const std::string& animation) {
    engine::RefPtr<BaseMonster> keepAlive(this);
    if (!beginDeath()) return false;
    body->runAction(engine::Sequence::create(playOnce(animation), engine::CallFunc::create([this] {
                                                 setVisible(false);
                                                 removeFromParentAndCleanup(true);
                                             })));
    return true;
}

void BaseMonster::dieWith(const std::string& animation) {
    engine::RefPtr<BaseMonster> keepAlive(this);
    if (!beginDeath()) return;
    Sprite* decal = Sprite::createWithSpriteFrameName("decal_blood_0001.png");
    const engine::Size bodySize = body->getContentSize();
    decal->setPosition(bodySize.width / 2, -bodySize.height / 4);
    body->addChild(decal);

    body->runAction(playOnce(animation));
    decal->runAction(engine::Sequence::create(engine::FadeOut::create(kDecalFadeTime), engine::CallFunc::create([this] {
                                                  // Off the map, so a long battle does not keep every
                                                  // monster it ever killed.
                                                  setVisible(false);
                                                  removeFromParentAndCleanup(true);
                                              })));
}
