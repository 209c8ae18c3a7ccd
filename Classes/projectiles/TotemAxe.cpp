#include "projectiles/TotemAxe.h"

#include <new>

TotemAxe* TotemAxe::create() {
    auto* axe = new (std::nothrow) TotemAxe();
    if (axe && axe->init()) {
        axe->autorelease();
        return axe;
    }
    delete axe;
    return nullptr;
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
