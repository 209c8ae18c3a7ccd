#pragma once
// The mage line's second specialisation: a stronger bolt every 2 s; while no monster is in range it charges
// up to three bolts that wait above the tower and go with its next shot; every 7 s a whirlwind rises on its
// last target. It can only be sold.
#include <array>

#include "engine/base/RefPtr.h"
#include "towers/BaseMageTower.h"

class ArchMageBolt;

class ArchMageTower : public BaseMageTower {
public:
    static constexpr int kStoreSize = 3;
    static constexpr int kStoredBoltDamage = 100;
    static constexpr int kTwisterDamage = 20;
    static constexpr float kTwisterPeriod = 7.0f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kChargeSeconds = 1.5f;
    static constexpr float kChargeRestSeconds = 1.2f;
    static constexpr int kTwisterZ = 999;

    static ArchMageTower* create();
    bool init() override;

    Bullet* MageTowerBullet() override;
    // Charges one bolt into the first empty place of the store; nothing when it is full.
    void buildDelayBullet();
    // The shot (with every stored bolt) at a living target in range, or a charge when there is none.
    void shoot(float dt) override;
    // The whirlwind on the target the last shot left.
    void AtTwister(float dt);
    void sellTower() override;

    int storedCount() const;
    ArchMageBolt* storedBolt(int place) const;
    // Where a stored bolt waits, in the spot's space.
    static engine::Vec2 storePlace(int place);

protected:
    ArchMageTower() = default;

    std::array<engine::RefPtr<ArchMageBolt>, kStoreSize> storedBolts;
};
