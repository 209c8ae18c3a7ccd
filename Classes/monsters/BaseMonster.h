#pragma once
// Base of every enemy: walks its path leg by leg on its animated body, shows a life bar, opens its
// information bar when tapped, takes a life at the exit, can be hurt, stunned, frozen and slowed, and dies
// with its reward. The monster node itself stays at the map's origin; its position is its body's. A killed
// monster leaves the map once its decal has faded.
#include <string>

#include <new>

#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"
#include "monsters/Hit.h"
#include "monsters/MonsterPath.h"
#include "monsters/MonsterRoster.h"

namespace engine {
class Event;
class FiniteTimeAction;
class ProgressTimer;
class Touch;
} // namespace engine

class MonsterList;

enum MonsterState : int {
    kStateIdle = 0,
    kStateWalkRight = 1,
    kStateWalkLeft = 2,
    kStateWalkUp = 3,
    kStateWalkDown = 4,
    kStateFightMirrored = 5,
    kStateFight = 6,
    kStateDead = 7,
    kStateHeld = 8, // frozen or stunned
};

// Kind number that picks the name and portrait of the information bar.
using MonsterName = int;

class BaseMonster : public engine::Sprite {
public:
    static constexpr float kFreezeTime = 8.0f;
    // Slows may take the speed to zero or below; legs still walk at this speed so they always end.
    static constexpr float kMinRunSpeed = 1.0f;
    static constexpr int kMagicResDefault = 10;

    // How a hold shows: marker picture, its height on the body (fraction), start and end animations.
    struct HoldLook {
        const char* frame;
        float heightFactor;
        const char* startAnimation;
        const char* endAnimation;
    };

    bool init() override;

    // --- reactions to attackers ---
    virtual void getHurt();
    virtual void death();
    virtual void explosion();

    // --- fields ---
    virtual MonsterPath getPointsVector() const { return pointsVector; }
    virtual void setPointsVector(MonsterPath points) { pointsVector = std::move(points); }
    virtual bool getAttackBySoldier() const { return attackBySoldier; }
    virtual void setAttackBySoldier(bool value) { attackBySoldier = value; }
    virtual MonsterName getMonsterType() const { return monsterType; }
    virtual void setMonsterType(MonsterName value) { monsterType = value; }
    virtual bool getAttackByTower() const { return attackByTower; }
    virtual void setAttackByTower(bool value) { attackByTower = value; }
    // Engaged: a soldier or hero holds the monster in melee (see engage).
    virtual bool getIsAttacking() const { return engagedBy.get() != nullptr; }
    virtual float getRunSpeed() const { return runSpeed; }
    virtual void setRunSpeed(float value) { runSpeed = value; }
    virtual float getMaxHp() const { return maxHp; }
    // Current hit points never exceed the maximum.
    virtual void setMaxHp(float value);
    virtual float getCurrHp() const { return currHp; }
    // Stored within 0 and the maximum.
    virtual void setCurrHp(float value);
    virtual float getForce() const { return force; }
    virtual void setForce(float value) { force = value; }
    virtual float getArmor() const { return armor; }
    virtual void setArmor(float value) { armor = value; }
    virtual float getHpPercentage() const { return hpPercentage; }
    virtual void setHpPercentage(float value) { hpPercentage = value; }
    virtual MonsterState getState() const { return state; }
    virtual void setState(MonsterState value) { state = value; }
    virtual int getMoney() const { return money; }
    virtual void setMoney(int value) { money = value; }
    virtual int getMagicRes() const { return magicRes; }
    virtual void setMagicRes(int value) { magicRes = value; }
    virtual engine::ProgressTimer* getHpBar() const { return hpBar; }

    // --- walking ---
    virtual void stopWalking();
    virtual void restartWalking();
    virtual void slowRunSpeed(float duration, float amount);
    virtual void frozen();
    virtual void refrozen(float dt);
    virtual void stunned(float seconds);
    virtual void restunned(float dt);
    virtual bool getIsSlowed() const { return isSlowed; }
    virtual void setIsSlowed(bool value) { isSlowed = value; }

    // --- hits ---
    // Applies one hit: the hit points after its kind's defence, the life bar, the blood splat, and death (or
    // the explosion of a blast) when they reach 0. True when the hit brought the monster down.
    bool takeHit(const Hit& hit);

    // Flying ice: the freeze look of the flying kinds.
    static const HoldLook kFlyingFreezeLook;

    // --- melee engagement ---
    // `unit` (a soldier or hero) takes the monster: it stops where it stands and no other unit can take it
    // until `unit` lets go or is gone. False, and nothing changes, when another unit holds it or it is out of
    // the battle.
    bool engage(engine::Node* unit);
    // `unit` lets the monster go: a living monster walks on (a frozen or stunned one when its hold ends).
    // Nothing happens when another unit holds it, or when it is dead or has left at the exit.
    void disengage(engine::Node* unit);
    // The engagement passes from `from` to `to` as it is: the monster stays where it stands. False when
    // `from` does not hold it or it is not alive.
    bool handOver(engine::Node* from, engine::Node* to);
    bool isEngagedBy(const engine::Node* unit) const { return unit && engagedBy.get() == unit; }
    engine::Node* getEngagedBy() const { return engagedBy.get(); }

    // --- damage arithmetic of the hits ---
    // Hit points left after a physical hit of `damage` that armour lowers by `armourTerm` (the weapon says
    // how much of getArmor() counts). Armour can absorb a hit but never heals.
    float hpAfterPhysicalHit(float damage, float armourTerm) const;
    // Hit points left after a magic hit of `damage` of which `resistance` (a fraction) is resisted.
    float hpAfterMagicHit(float damage, float resistance) const;
    // Stores the hit points (clamped), shows them on the life bar; true when the monster is down to 0.
    bool applyHp(float hp);
    // Alive: hit points above zero and not dead.
    bool isAlive() const { return currHp > 0 && state != kStateDead; }

    engine::Vec2 currPoint() const;
    engine::Vec2 nextPoint();
    engine::Vec2 getNextPoint() const;
    void runNextPoint();
    void setMonsterZorder(int y);
    void stopMonsterAnimation();
    void setListener();
    void createAndSetHpBar();
    // The per-frame step: starts the body animation of a state that changed.
    void update(float dt) override;

    int getPointIndex() const { return pointIndex; }
    const engine::Vec2& getTargetPoint() const { return targetPoint; }
    int getShownState() const { return shownState; }
    engine::Sprite* getFreezeMarker() const { return freezeMarker.get(); }
    engine::Sprite* getStunMarker() const { return stunMarker.get(); }
    bool hasReachedExit() const { return reachedExit; }

    // The animated body; its position is the monster's map position.
    engine::Sprite* body = nullptr;

protected:
    BaseMonster() = default;

    // The set-up of a monster kind from its statistics row; `withBlood` adds the hidden blood splat.
    bool initWithStats(const MonsterStats& stats, bool withBlood = true);
    void applyStats(const MonsterStats& stats);

    // The factory of the ordinary kinds: null (logged) for a path that cannot be walked or a failed set-up.
    template <class T> static T* createFromRoster(MonsterPath path) {
        if (!checkPath(path, T::kWaveCode)) return nullptr;
        return engine::autoreleased(new (std::nothrow) T(), &BaseMonster::initOnPath, std::move(path),
                                    &MonsterRoster::kRows[T::kWaveCode], 0);
    }
    // The same for a kind whose row is not in the roster, starting its walk at `startIndex` of the path.
    template <class T> static T* createFromStats(MonsterPath path, const MonsterStats& stats, int startIndex = 0) {
        if (!checkPath(path, stats.waveCode)) return nullptr;
        return engine::autoreleased(new (std::nothrow) T(), &BaseMonster::initOnPath, std::move(path), &stats,
                                    startIndex);
    }
    // The kind's own set-up, then the path and the statistics; the first leg starts at `startIndex`.
    bool initOnPath(MonsterPath path, const MonsterStats* stats, int startIndex);
    static bool checkPath(const MonsterPath& path, int waveCode);

    // Walking speed of the next leg, never zero.
    float legSpeed() const;
    void startLeg(const engine::Vec2& target);
    // The walk of one leg (a move, then the next leg), from the monster's two walks when one is free: the
    // action manager no longer holds it. Null when the duration is not a finite number.
    engine::Sequence* legWalk(float duration, const engine::Vec2& target);
    void reachExit();
    // Enters the held state (frozen or stunned), remembering the state to go back to.
    void hold();
    // Common part of death and explosion; `animation` is what the body plays.
    void dieWith(const std::string& animation);
    // The death of the kinds that leave no decal: the body plays `animation` once, then the monster is
    // hidden and leaves the map. False (nothing done) when it was already dead.
    bool dieWithoutDecal(const std::string& animation);
    // What every death does first: off the live list; unless already dead, hit points 0, the dead state,
    // life bar hidden, body and clocks stopped, the reward paid. False when it was already dead.
    bool beginDeath();
    // The battle's live monsters, from the host the monster lives on; null on any other parent.
    MonsterList* liveMonsters() const;
    // Puts `newcomer` (a minion called, a monster risen) on this monster's map and into the live monsters.
    void bringIn(BaseMonster* newcomer) const;
    // The body's looping animation of the current state (the per-frame step's look), tagged with the state.
    void showStateLook();
    // Notices a holder destroyed without letting go; the monster walks on.
    void releaseVanishedHolder();
    // Ends a running stun at once (marker and clock gone), back in the state it interrupted.
    void clearStun();
    // One play of a named animation; a timed no-op when it is not registered.
    static engine::FiniteTimeAction* playOnce(const std::string& name);
    engine::Sprite* makeMarker(const char* frame, float heightFactor, const char* animation);
    // One hold (stun or freeze) for `seconds`, shown by its marker; `release` ends it.
    void startHold(engine::WeakPtr<engine::Sprite>& marker, const HoldLook& look, void (BaseMonster::*release)(float),
                   float seconds);
    // A freeze or a melt with the given look (the ground ice is the default of frozen and refrozen).
    void freezeWith(const HoldLook& look);
    void meltWith(const HoldLook& look);
    // The end of a hold: the marker plays its end and goes, then the monster walks on.
    void endHold(engine::WeakPtr<engine::Sprite>& marker, const HoldLook& look);
    void removeMarker(engine::WeakPtr<engine::Sprite>& marker);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    MonsterPath pointsVector;
    bool attackBySoldier = true;
    MonsterName monsterType = 0;
    bool attackByTower = true;
    // The unit holding the monster in melee; reads as null once that unit is destroyed.
    engine::WeakPtr<engine::Node> engagedBy;
    // Taken and not let go yet: a holder that vanished without letting go is noticed by the per-frame step.
    bool engaged = false;
    float runSpeed = 0;
    float maxHp = 0;
    float currHp = 0;
    float force = 0;
    float armor = 0;
    float hpPercentage = 100;
    MonsterState state = kStateIdle;
    int money = 0;
    int magicRes = kMagicResDefault;
    engine::ProgressTimer* hpBar = nullptr;
    int pointIndex = 0;
    engine::Sprite* hpBarBg = nullptr;
    engine::Vec2 targetPoint;
    bool isSlowed = false;
    engine::WeakPtr<engine::Sprite> bloodSprite;
    MonsterState resumeState = kStateIdle;
    int shownState = kStateIdle;
    engine::WeakPtr<engine::Sprite> freezeMarker;
    engine::WeakPtr<engine::Sprite> stunMarker;
    bool reachedExit = false;
    // The walks of the legs, reused from leg to leg. Two take turns: the next leg's walk starts from the last
    // step of the walk that ends.
    engine::RefPtr<engine::Sequence> legWalks[2];
    int nextLegWalk = 0;
};
