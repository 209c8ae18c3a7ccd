/*
 * Sends the axe off with the shared flight and settles its strike with an armour factor of 1.
 */
#include "projectiles/TotemAxe.h"

#include <new>

#include "engine/base/Autorelease.h"

TotemAxe* TotemAxe::create() {
    return engine::autoreleased(new (std::nothrow) TotemAxe(), &TotemAxe::init);
}

bool TotemAxe::init() {
    if (!Bullet::init()) return false;
    setPicture("TotemAxe_0001.png");
    return true;
}

void TotemAxe::shoot() {
    fly();
}

void TotemAxe::removeBullet() {
    resolvePhysicalHit(1.0f, "TotemAxe_0002.png");
}
