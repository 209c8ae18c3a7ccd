#pragma once
// The base of every projectile and ground effect. The firer gives it its damage and its flight and calls
// shoot; the projectile flies, then finds whom it hits, deals its own damage and removes itself.
// A projectile hangs on a direct child of the map, so its map position is its position plus its parent's.
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"

class BaseMonster;
class MonsterList;

class Bullet : public engine::Sprite {
public:
    virtual int getMaxForce() const { return maxForce; }
    virtual void setMaxForce(int value) { maxForce = value; }
    virtual int getBulletScope() const { return bulletScope; }
    virtual void setBulletScope(int value) { bulletScope = value; }
    virtual int getBulletType() const { return bulletType; }
    virtual void setBulletType(int value) { bulletType = value; }
    virtual engine::Spawn* getBulletAction() const;
    // Kept alive by the projectile until it flies.
    virtual void setBulletAction(engine::Spawn* action);

    // Starts the flight; the base does nothing.
    virtual void shoot() {}
    // Resolves the hit and removes the projectile; the base does nothing.
    virtual void removeBullet() {}

    engine::Sprite* getSprite() const { return sprite; }

    // The battle's live monsters the shot may strike, handed over by its firer; null when it was given none
    // or that battle is gone.
    void setTargets(MonsterList* list);
    MonsterList* getTargets() const { return targets.get(); }
    // A copy that holds every target now, for a walk during which hits and deaths change the list.
    engine::RefVector<BaseMonster> targetSnapshot() const;

    // Own position plus the parent's; its own position alone for one flying on the map itself.
    engine::Vec2 mapPosition() const;
    void setFlyingOnMap(bool value) { flyingOnMap = value; }
    // Whether the archers' star upgrades add to this projectile's physical hit (tower arrows and axes do,
    // a reinforcement soldier's arrow does not).
    void setTakesArcherUpgrades(bool value) { takesArcherUpgrades = value; }
    // Where the projectile hits: from its map position, the size of its picture. The picture is centred on
    // that position, so the rectangle lies up and to the right of what is drawn, and turns are ignored.
    engine::Rect hitRect() const;
    // The first monster of the live list, in list order, that towers may target and whose body meets the
    // hit rectangle; null when none.
    BaseMonster* firstMonsterHit() const;

    // The archers' star upgrades added to arrows and axes: 20 with "ACCURACY", else 10 with "FOCUSED AIM", else 0.
    static int archerBonus();

protected:
    Bullet() = default;
    bool init() override;
    // Shows `frame` as the projectile's only picture.
    void setPicture(const char* frame);
    // Runs the flight, then removeBullet.
    void fly();
    // A physical hit on the first monster met: damage plus the archers' bonus, less `armourFactor` times
    // the monster's armour. Without a hit the picture becomes the miss decal and fades.
    void resolvePhysicalHit(float armourFactor, const char* missFrame);

    int maxForce = 0;
    bool flyingOnMap = false;
    bool takesArcherUpgrades = true;
    int bulletScope = 0;
    int bulletType = 0;
    engine::RefPtr<engine::Spawn> bulletAction;
    engine::Sprite* sprite = nullptr;
    engine::WeakPtr<MonsterList> targets;
};
