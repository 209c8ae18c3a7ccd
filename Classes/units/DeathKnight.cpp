/*
 * Defines the knight's row of numbers, picture, animations and ready sound, and creates knights by
 * passing that row and the post to initUndead.
 */
#include "units/DeathKnight.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"

const UndeadRow DeathKnight::kRow = {250,         30,         "NecromancerDeathKnight_0001.png", "DK_birth", "DK_run",
                                     "DK_attack", "DK_death", &SoundManager::playDKReady};

DeathKnight* DeathKnight::createDeathKnight(engine::Vec2 p) {
    return engine::autoreleased(new (std::nothrow) DeathKnight(), &DeathKnight::initUndead, kRow, p);
}
