/*
 * The shared ready-level routine does the setup from the third artillery level's numbers and ready
 * sound given here.
 */
#include "towers/SimpleArtilleryTowerlvl3.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"

SimpleArtilleryTowerlvl3* SimpleArtilleryTowerlvl3::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArtilleryTowerlvl3(), &SimpleArtilleryTowerlvl3::init);
}

bool SimpleArtilleryTowerlvl3::init() {
    return initReadyLevel(kArtilleryLvl3, &SoundManager::playArtillery3Ready);
}
