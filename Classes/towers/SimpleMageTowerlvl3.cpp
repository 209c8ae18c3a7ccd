/*
 * Makes the mage tower for kMageLvl3 through the shared initReadyLevel, with no construction timer
 * of its own, and supplies its shots as MageBolts placed with the tower's force.
 */
#include "towers/SimpleMageTowerlvl3.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "projectiles/MageBolt.h"

SimpleMageTowerlvl3* SimpleMageTowerlvl3::create() {
    return engine::autoreleased(new (std::nothrow) SimpleMageTowerlvl3(), &SimpleMageTowerlvl3::init);
}

bool SimpleMageTowerlvl3::init() {
    return initReadyLevel(kMageLvl3, &SoundManager::playMageTower3Ready);
}

Bullet* SimpleMageTowerlvl3::MageTowerBullet() {
    return placeBolt(MageBolt::create(), force);
}
