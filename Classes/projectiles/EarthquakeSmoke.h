#pragma once
// The earthquake tower's ring of twelve smoke puffs around it, replayed on every quake that brings no lava.
#include <vector>

#include "projectiles/Bullet.h"

class EarthquakeSmoke : public Bullet {
public:
    static constexpr int kPuffCount = 12;

    static EarthquakeSmoke* create();
    bool init() override;

    // Every puff plays its smoke once and rests on its last frame.
    void shoot() override;

    const std::vector<engine::Sprite*>& getPuffs() const { return puffs; }

protected:
    EarthquakeSmoke() = default;

    // Children of this node, in creation order.
    std::vector<engine::Sprite*> puffs;
};
