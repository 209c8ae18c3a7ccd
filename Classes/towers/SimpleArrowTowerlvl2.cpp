/*
 * Leaves all setup to the shared ready-level routine, giving it the second archer level's numbers
 * and ready sound.
 */
#include "towers/SimpleArrowTowerlvl2.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"

SimpleArrowTowerlvl2* SimpleArrowTowerlvl2::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArrowTowerlvl2(), &SimpleArrowTowerlvl2::init);
}

bool SimpleArrowTowerlvl2::init() {
    return initReadyLevel(kArcherLvl2, &SoundManager::playArcher2Ready);
}
