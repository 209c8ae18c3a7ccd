#pragma once
// The mechs tower's walker. It never blocks or fights in melee and nothing hurts it: on its clock it lobs a
// bomb at the nearest monster within 200 of it, else fires a missile at the first monster farther than 200
// from its spot, and when a crowd is near it drops an oil slick (then none for 10 s). The rally flag walks
// it elsewhere; it attacks again on arrival. It lives on its tower's build spot.
#include "engine/base/WeakPtr.h"
#include "units/BaseSoldier.h"

class Bullet;

class Mecha : public BaseSoldier {
public:
    static constexpr int kBombRange = 200;
    static constexpr float kMissileThreshold = 200.0f;
    // A slick needs more improvements of the nearest candidate than this in one scan.
    static constexpr int kCrowdCount = 2;
    static constexpr float kSlickCooldown = 10.0f;
    static constexpr float kPeriod = 1.5f;
    static constexpr float kTinkeringPeriod = 1.0f;
    static constexpr float kSpeed = 100.0f;
    static constexpr int kBombKind = 4;
    static constexpr float kBombFlightSeconds = 0.5f;
    static constexpr float kBombTurnDegrees = 540.0f;
    static constexpr float kBombStartOffset = 30.0f;
    static constexpr float kArcHeight = 200.0f;

    static Mecha* create();
    bool init() override;

    // Walks to `point` (spot space), its clock stopped until it arrives.
    void runToLocation(engine::Vec2 point) override;
    // The attack clock: slick, bomb or missile.
    void bombMonster(float dt);
    // The nearest targetable monster within 200 of the walker; counts the improvements in nearerCount.
    void checkNearestMonster() override;
    // The first targetable monster farther than 200 from the spot.
    void checkFarestMonster();
    Bullet* MechaBullet();
    void shootMissiles();
    void shitting();
    void addShit();
    void shitCD(float dt);

    BaseMonster* getFarthestMonster() const { return farthestMonster.get(); }
    int getNearerCount() const { return nearerCount; }
    bool isShitReady() const { return shitReady; }
    float getPeriod() const { return period; }
    bool isWalking() const { return walking; }
    engine::Sprite* getShittingSprite() const { return shittingSprite; }

protected:
    Mecha() = default;
    void startClock(float interval, float delay);
    // Both pictures face `monster`: not flipped when it is to the right.
    void face(const BaseMonster& monster);

    // Not owning: reads as null once the monster is gone.
    engine::WeakPtr<BaseMonster> farthestMonster;
    int nearerCount = 0;
    engine::Sprite* shittingSprite = nullptr;
    bool shitReady = true;
    float period = kPeriod;
    bool walking = false;
};
