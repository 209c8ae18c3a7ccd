#pragma once
// The totem tower's thrown axe: an arrow's hit with the monster's whole armour taken off the damage.
#include "projectiles/Bullet.h"

class TotemAxe : public Bullet {
public:
    static TotemAxe* create();
    bool init() override;

    void shoot() override;
    void removeBullet() override;

protected:
    TotemAxe() = default;
};
