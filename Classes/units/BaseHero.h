#pragma once
// The battle's one hero, commanded by the player: selection by a tap, move orders with the followers in
// formation, the search for a monster to block, the melee exchange once a second, experience and levels
// 1 to 10, regeneration while idle, death and respawn at the level's hero point. What differs between
// heroes is their roster row (HeroStats.h) and their skill (the hero classes).
//
// A hero is a child of the map, so its position is a map position. Its picture is the child `body`.
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Autorelease.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Sprite.h"
#include "units/BaseSoldier.h"
#include "units/HeroStats.h"
#include "units/MoveOrderTarget.h"

namespace engine {
class ProgressTimer;
} // namespace engine

class BaseMonster;
class MonsterList;

class BaseHero : public engine::Sprite, public MoveOrderTarget {
public:
    // Action tags on the body: the loops of the per-frame step, and the skill's sequence.
    static constexpr int kRunTag = 1;
    static constexpr int kFightTag = 2;
    static constexpr int kIdleTag = 4;
    static constexpr int kSkillTag = 5;
    static constexpr int kLastAnimationTag = 8;
    // Tag of the hero's own walk.
    static constexpr int kMoveTag = 9;
    static constexpr float kWalkSpeed = 100;
    static constexpr float kEngageRange = 50;
    static constexpr float kLookInterval = 1.0f;
    static constexpr float kExchangeInterval = 1.0f;
    static constexpr float kRegenInterval = 0.1f;
    static constexpr float kRegenDelay = 3.0f;
    static constexpr float kDeathFadeTime = 1.0f;
    static constexpr float kRespawnFadeTime = 0.3f;
    static constexpr float kHpBarHeight = 0.85f;
    static constexpr int kMaxFollowers = 5;

    // --- statistics ---
    virtual float getMaxHp() const { return maxHp; }
    virtual void setMaxHp(float value) { maxHp = value; }
    virtual float getCurrHp() const { return currHp; }
    virtual void setCurrHp(float value) { currHp = value; }
    virtual float getForce() const { return force; }
    virtual void setForce(float value) { force = value; }
    virtual float getArmor() const { return armor; }
    virtual void setArmor(float value) { armor = value; }
    virtual float getRunSpeed() const { return runSpeed; }
    virtual void setRunSpeed(float value) { runSpeed = value; }
    virtual float getAttSpeed() const { return attSpeed; }
    virtual void setAttSpeed(float value) { attSpeed = value; }
    virtual float getCurrEXP() const { return currEXP; }
    virtual void setCurrEXP(float value) { currEXP = value; }
    virtual float getNeededExp() const { return neededExp; }
    virtual void setNeededExp(float value) { neededExp = value; }
    virtual HeroName getHeroName() const { return heroName; }
    virtual void setHeroName(HeroName value) { heroName = value; }
    virtual HeroState getState() const { return state; }
    virtual void setState(HeroState value) { state = value; }
    virtual float getLevel() const { return level; }
    virtual void setLevel(float value) { level = value; }
    bool getIsActive() const { return isActive; }
    void setIsActive(bool value) override { isActive = value; }
    virtual float getRespawnTime() const { return respawnTime; }
    virtual float getRegenSpeed() const { return regenSpeed; }
    virtual engine::ProgressTimer* getHpBar() const { return hpBar; }
    virtual engine::Vec2 getLocation() const { return location; }
    virtual void setLocation(engine::Vec2 value) { location = value; }
    engine::Vec2 getHomePoint() const { return homePoint; }
    bool getIsMaxLevel() const { return isMaxLevel; }
    float getAttackCharge() const { return attackCharge; }
    engine::Sprite* getBody() const { return body; }
    engine::Sprite* getHpBarBg() const { return hpBarBg; }
    BaseMonster* getNearestMonster() const { return nearestMonster.get(); }
    const HeroRow& getRow() const { return *row; }
    // In state 3 and not being born again: a respawned hero keeps state 3 through its birth animation at
    // home, but takes orders and casts from its respawn on.
    bool isDead() const { return state == kHeroDead && !bornAgain; }
    // The skill's sequence is playing.
    bool isCasting() const { return casting; }

    // --- followers ---
    int getFollowerCount() const { return followerCount; }
    const engine::RefVector<BaseSoldier>& getFollowers() const { return followers; }
    // Counts the hero's moves (and kills); a following soldier acts when it sees a new count.
    unsigned getMoveCount() const { return moveCount; }
    engine::Vec2 getRunTarget() const { return runTarget; }

    // --- orders and the search ---
    // The move order; refused while the hero is dead (its respawn must not be lost).
    void runToLocation(engine::Vec2 target) override;
    virtual void lookingForMonsters(float dt);
    virtual void checkNearestMonster();
    virtual void attack();
    virtual void stopHeroAnimation();
    virtual bool checkDirectionForMonster();
    virtual void runToMonster();
    virtual void attackMonster(float dt);
    virtual void regeneration(float dt);
    virtual void respawn(float dt);
    float caculateTime(engine::Vec2 point) const;
    // The live monsters of the battle the hero stands in, from its host; null on any other parent.
    MonsterList* liveMonsters() const;

    // --- levels ---
    // Adds experience; one level at most when the need is reached (not at level 10).
    void gainExp(float exp);
    // Raises the hero one level (at level 10 only the life bar is refreshed).
    void heroLevelUp();

    // --- the skill ---
    // Casts the hero's skill; false (and nothing happens) while the hero is dead or already casting.
    virtual bool skill();

    void update(float dt) override;
    // The scene dump shows the hero's level, state, hit points and experience.
    void addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const override;

protected:
    BaseHero() = default;

    // The factory of every hero class: set-up, then the roster row of `heroName` and the birth at `p`.
    template <typename T> static T* make(HeroName heroName, engine::Vec2 p) {
        const HeroRow* heroRow = hero_stats::find(heroName);
        if (!heroRow) return nullptr;
        T* hero = engine::autoreleased(new (std::nothrow) T(), &BaseHero::init);
        if (hero && !hero->setUpHero(*heroRow, p)) return nullptr;
        return hero;
    }

    bool init() override;
    // The roster row's set-up: body, life bar, tap listener, per-frame step and the creation numbers, then
    // the birth at `p`.
    bool setUpHero(const HeroRow& heroRow, engine::Vec2 p);
    void birth(engine::Vec2 p);
    void resetStats();
    void createAndSetHpBar();
    void setListener();
    void showHp();
    void die();
    void releaseMonster();
    // The experience a melee kill of `monster` gives.
    float killExp(const BaseMonster& monster) const;
    void sendFollowers(engine::Vec2 target);

    // The skill's frame: the state, the held monster let go, the schedules stopped and `sequence`
    // (the skill animation, `duration` long when above 0, then `atEnd`) started on the body.
    bool beginSkill(const std::string& animation, float duration, std::function<void()> atEnd);
    // The skill is over: the per-frame step again and, unless a move order is on its way, idle.
    void finishSkill(bool keepSkillState = false);
    std::string animationName(const char* suffix, bool horseAbove4 = true) const;
    // One blow to every live monster within `reach` of `centre` (flyers too, no armour), in live-list order:
    // `damage` is asked at each hit; a monster brought to 0 explodes and, when `givesExp`, gives the hero
    // 0.7 of its maximum hit points. Returns the number of monsters hit.
    int blastAround(engine::Vec2 centre, float reach, const std::function<float()>& damage, bool givesExp);

    // What a hero class does when it reaches `newLevel` (skill numbers) and at respawn.
    virtual void onLevelReached(int newLevel) {}
    virtual void resetSkillFields() {}

    const HeroRow* row = nullptr;
    float maxHp = 0;
    float currHp = 0;
    float force = 0;
    float armor = 0;
    float runSpeed = 0;
    float attSpeed = 0;
    float currEXP = 0;
    float neededExp = 0;
    HeroName heroName = kHeroKestrun;
    HeroState state = kHeroCreated;
    float level = 1;
    bool isActive = false;
    float respawnTime = 0;
    float regenSpeed = 0;
    engine::ProgressTimer* hpBar = nullptr;
    engine::Vec2 location;
    engine::Sprite* body = nullptr;
    engine::WeakPtr<BaseMonster> nearestMonster;
    int followerCount = 0;
    float attackCharge = 0;
    bool isFighting = false;
    engine::Vec2 runTarget;
    unsigned moveCount = 0;
    engine::RefVector<BaseSoldier> followers;
    bool isMaxLevel = false;
    engine::Sprite* hpBarBg = nullptr;
    engine::Vec2 homePoint;
    int shownState = kHeroCreated;
    // From the respawn until the next death.
    bool bornAgain = false;
    bool casting = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
};
