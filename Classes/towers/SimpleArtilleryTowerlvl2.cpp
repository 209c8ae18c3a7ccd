/*
 * Setup is left to the shared ready-level routine, which gets the second artillery level's numbers
 * and ready sound.
 */
#include "towers/SimpleArtilleryTowerlvl2.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"

SimpleArtilleryTowerlvl2* SimpleArtilleryTowerlvl2::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArtilleryTowerlvl2(), &SimpleArtilleryTowerlvl2::init);
}

bool SimpleArtilleryTowerlvl2::init() {
    return initReadyLevel(kArtilleryLvl2, &SoundManager::playArtillery2Ready);
}
