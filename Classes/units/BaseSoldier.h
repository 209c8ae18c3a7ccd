#pragma once
// Base of every unit that blocks monsters on the road and fights them in melee. It walks to its rally point,
// looks once a second for the first free monster within reach (in the live list's order, not the nearest),
// takes it, runs beside it and exchanges blows with it on its clock until one of the two dies, then walks
// back. Its owner moves its rally point, heals it and replaces it when it has died.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"

namespace engine {
class ProgressTimer;
}

class BaseMonster;
class MonsterList;

enum SoldierState : int {
    kSoldierCreated = 0,
    kSoldierRunning = 1,
    kSoldierFighting = 2,
    kSoldierDead = 3,
    kSoldierIdle = 4,
    kSoldierSkill1 = 5,
    kSoldierSkill2 = 6,
};

class BaseSoldier : public engine::Sprite {
public:
    // A monster is taken when its body is strictly nearer than this to the soldier.
    static constexpr float kEngageRange = 50.0f;
    static constexpr float kLookInterval = 1.0f;
    static constexpr float kExchangeInterval = 1.0f;
    // A walk lasts its length / 100 times this; with "BOOT CAMP" times the second.
    static constexpr float kWalkTimeFactor = 1.25f;
    static constexpr float kBootCampWalkTimeFactor = 0.7f;
    static constexpr float kDeathFadeTime = 1.0f;

    // --- fields ---
    virtual float getMaxHp() const { return maxHp; }
    virtual void setMaxHp(float value) { maxHp = value; }
    virtual float getCurrHp() const { return currHp; }
    virtual void setCurrHp(float value) { currHp = value; }
    virtual float getForce() const { return force; }
    virtual void setForce(float value) { force = value; }
    virtual float getArmor() const { return armor; }
    virtual void setArmor(float value) { armor = value; }
    virtual float getHpPercentage() const { return hpPercentage; }
    virtual void setHpPercentage(float value) { hpPercentage = value; }
    virtual SoldierState getState() const { return state; }
    virtual void setState(SoldierState value) { state = value; }
    virtual engine::ProgressTimer* getHpBar() const { return hpBar; }
    // The rally point, in the space of the soldier's parent.
    virtual engine::Vec2 getLocation() const { return location; }
    virtual void setLocation(engine::Vec2 value) { location = value; }

    // --- life ---
    // Walks to `point` (parent space), cancelling whatever it did, then looks for monsters.
    virtual void runToLocation(engine::Vec2 point);
    // A new barracks level; nothing for soldiers without levels.
    virtual void updateSoldier(int) {}
    virtual void createAndSetHpBar();
    // One look for a monster, on the looking clock.
    virtual void lookingForMonsters(float dt);
    // Takes the first free monster within reach, if any, into `nearestMonster`.
    virtual void checkNearestMonster();
    // Goes for the monster just taken.
    virtual void attack();
    virtual void stopSoldierAnimation();
    // Turns the body towards the held monster; true when the monster is on the left (or straight above).
    virtual bool checkDirectionForMonster();
    // Runs beside the held monster and starts the exchange clock on arrival.
    virtual void runToMonster();
    // One exchange of blows, on the exchange clock.
    virtual void attackMonster(float dt);
    // The per-frame step: starts the body animation of a state that changed.
    void update(float dt) override;

    // Seconds of the straight line from the soldier to `point` (parent space) at 100 points a second.
    float caculateTime(engine::Vec2 point) const;

    // --- what owners use ---
    // Moves the rally point; a living soldier lets its monster go and runs there at once.
    void rallyTo(engine::Vec2 point);
    // Full hit points and a full life bar.
    void heal();
    // Lets the held monster go, if this soldier holds it and it lives; forgets it in every case.
    void releaseMonster();
    // Takes over the fight of `from`, a living soldier still holding a living monster; false otherwise.
    bool takeOverFight(BaseSoldier* from);

    bool isDead() const { return state == kSoldierDead; }
    BaseMonster* getNearestMonster() const { return nearestMonster.get(); }
    BaseMonster* getRangedMonster() const { return rangedMonster.get(); }
    // Where the soldier stands on the map.
    engine::Vec2 mapPosition() const;
    // The live monsters of the battle the soldier stands in, from its host; null on any other parent.
    MonsterList* liveMonsters() const;
    engine::Sprite* getBody() const { return body; }
    engine::Sprite* getHpBarBg() const { return hpBarBg; }
    int getShownState() const { return shownState; }
    int getComboStep() const { return comboStep; }

protected:
    BaseSoldier() = default;
    bool init() override;

    // What one exchange does besides the hit points: the soldier's (and maybe the monster's) state is set,
    // and the blow's damage, whether the monster strikes back and whether the soldier heals are given.
    struct Blow {
        float damage = 0;
        bool monsterStrikes = true;
        bool healsSelf = false;
    };
    // The class's blow in an exchange with `monster`; `monsterHeld` is whether it was frozen or stunned when
    // the exchange began. The base gives a plain blow of `force`.
    virtual Blow strike(BaseMonster& monster, bool monsterHeld);
    // After both sides' hit points are set in an exchange.
    virtual void afterExchange(float monsterHp, float soldierHp);
    // The looping animation of state 1, 2, 5 or 6, or "" for none; the picture of the idle state.
    virtual std::string stateAnimation(SoldierState) const { return ""; }
    virtual std::string idleFrame() const { return ""; }
    virtual std::string deathAnimation() const { return ""; }

    // Starts the exchange clock, the first exchange after `delay` (0: one interval).
    void startExchange(float interval, float delay);
    // The held monster turns to face the soldier on `side` (the result of checkDirectionForMonster), unless
    // it is frozen or stunned: a held monster keeps its state until its hold ends.
    void faceMonster(BaseMonster& monster, bool side);
    // The fight is over without this soldier's death: the clock stops and a living soldier walks back.
    void endFight();
    // Hit points 0: the soldier stops everything, lets its monster go, plays its death and fades out.
    virtual void die();
    void showHp();
    // The life bar's background at `heightFactor` of the body's height.
    void buildHpBar(float heightFactor);
    // Within reach of the held monster: standing beside it.
    bool withinReach(const BaseMonster& monster) const;
    float walkTime(engine::Vec2 point) const;
    // Seconds of the run to a monster just taken; the base walks at its usual pace.
    virtual float approachTime(engine::Vec2 point) const { return walkTime(point); }
    // The death has been played and the body has faded out.
    virtual void onFadedOut() {}

    float maxHp = 0;
    float currHp = 0;
    float force = 0;
    float armor = 0;
    float hpPercentage = 100;
    SoldierState state = kSoldierCreated;
    engine::ProgressTimer* hpBar = nullptr;
    engine::Vec2 location;
    engine::Sprite* body = nullptr;
    // Not owning: reads as null once the monster is destroyed. Cleared when the soldier dies.
    engine::WeakPtr<BaseMonster> nearestMonster;
    engine::WeakPtr<BaseMonster> rangedMonster;
    engine::Sprite* hpBarBg = nullptr;
    int shownState = kSoldierCreated;
    int comboStep = 0;
};
