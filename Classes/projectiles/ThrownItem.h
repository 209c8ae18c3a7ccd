#pragma once
// A backpack item thrown on the map: it stays where it landed while its picture hops 50 up and down in
// 1.0 s spinning three turns, plays its burst, then applies its effect once and removes itself. A child of
// the battle map, so its position is a map position.
#include "projectiles/Bullet.h"

class ThrownItem : public Bullet {
public:
    static constexpr float kHop = 50;
    static constexpr float kHopTime = 0.5f;
    static constexpr float kSpin = 1080;

    // Starts the toss at `target` (the item is already on the map).
    void shoot(engine::Vec2 target);

protected:
    ThrownItem() = default;
    bool initWithPicture(const char* frame, const char* burstAnimation);
    // What the burst does; removeBullet runs it, then the item goes.
    virtual void applyEffect() = 0;
    void removeBullet() override;

    const char* burst = "";
};
