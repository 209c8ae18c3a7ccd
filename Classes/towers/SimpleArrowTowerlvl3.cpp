/*
 * Setup is the shared ready-level routine, called with the third archer level's numbers and ready
 * sound.
 */
#include "towers/SimpleArrowTowerlvl3.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"

SimpleArrowTowerlvl3* SimpleArrowTowerlvl3::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArrowTowerlvl3(), &SimpleArrowTowerlvl3::init);
}

bool SimpleArrowTowerlvl3::init() {
    return initReadyLevel(kArcherLvl3, &SoundManager::playArcher3Ready);
}
