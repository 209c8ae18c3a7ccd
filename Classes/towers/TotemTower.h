#pragma once
// The totem tower, the archer line's second specialisation: two axe throwers take turns throwing spinning
// axes at the nearest monster once a second, and every 5 s the tower earns a pair of spirit totems that its
// next throw plants beside the target, a red one that explodes and a violet one that slows. It holds its fire
// while too many candidates crowd its range. It can only be sold.
#include "towers/BaseArrowTower.h"

class TotemTower : public BaseArrowTower {
public:
    static constexpr float kTotemPeriod = 5.0f;
    static constexpr float kAxeFlightSeconds = 0.5f;
    static constexpr float kAxeTurnDegrees = 1080.0f;
    // A scan whose nearest candidate changed more often than this holds the fire.
    static constexpr int kMostCandidateChanges = 5;
    // The totems stand this far beside the target, the red one up and right, the violet one down and left.
    static constexpr float kTotemOffset = 20.0f;

    static TotemTower* create();
    bool init() override;

    Bullet* ArrowTowerBullet() override;
    // The nearest targetable monster strictly within range; counts in shotCount how often the nearest
    // candidate changed during the scan.
    void checkNearestMonster() override;
    void shoot(float dt) override;
    // The totem clock: a pair of totems is ready again (it does not pile up).
    void TotemCD(float dt);

    bool isTotemReady() const { return totemReady; }
    int getShotCount() const { return shotCount; }
    engine::Sprite* getEyesSprite() const { return eyesSprite; }

protected:
    TotemTower() = default;
    // Plants the red and violet totems beside `aim` (the target in the spot's space).
    void plantTotems(engine::Vec2 aim);

    engine::Sprite* eyesSprite = nullptr;
    bool totemReady = true;
};
