#pragma once
// The mage line's first specialisation: a necromantic bolt every 2 s (a monster it kills rises as a skeleton
// for the player) and one death knight at a post near the tower, which the rally flag moves. Every 10 s the
// tower heals an idle knight to full and replaces a fallen one at the post. It can only be sold.
#include "engine/base/RefPtr.h"
#include "towers/BaseMageTower.h"
#include "units/SoldierHost.h"

class DeathKnight;

class NecromancerTower : public BaseMageTower, public SoldierHost {
public:
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kCureInterval = 10.0f;
    static constexpr float kGlowSeconds = 0.5f;

    static NecromancerTower* create();
    bool init() override;

    // The bolt of a shot: it counts the battle's mage towers and raises a skeleton where it kills.
    Bullet* MageTowerBullet() override;
    // A skeleton rises on `spot` (its own space) where a bolt's kill fell at `fellAt` (a map point).
    static void raiseSkeleton(engine::Node* spot, engine::Vec2 fellAt);
    void shoot(float dt) override;
    // The knight's post moves to the map point; a living knight lets its monster go and walks there.
    void setRallyPoint(engine::Vec2 mapPoint) override;
    // The 10 s clock: an idle knight is healed, a fallen one replaced at its post.
    void cureSoldiers(float dt);
    void removeTower() override;

    engine::Vec2 soldierPointToMap(engine::Vec2 local) const override;
    engine::Vec2 mapPointToSoldier(engine::Vec2 mapPoint) const override;
    MonsterList* liveMonsters() const override { return BaseTower::liveMonsters(); }

    DeathKnight* getDeathKnight() const { return deathKnight.get(); }
    engine::Sprite* getGlowSprite() const { return glowSprite; }

    // The knight's first post, in the tower's space.
    static constexpr float kPostX = 0.0f;
    static constexpr float kPostY = -40.0f;

protected:
    NecromancerTower() = default;

    // Also a child of the tower; never null once the tower is set up.
    engine::RefPtr<DeathKnight> deathKnight;
    engine::Sprite* glowSprite = nullptr;
};
