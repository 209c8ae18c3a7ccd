/*
 * Sets up a mage tower that skips the construction step: initReadyLevel gets the kind and its
 * ready sound, and MageTowerBullet places a new MageBolt carrying the tower's force.
 */
#include "towers/SimpleMageTowerlvl2.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "projectiles/MageBolt.h"

SimpleMageTowerlvl2* SimpleMageTowerlvl2::create() {
    return engine::autoreleased(new (std::nothrow) SimpleMageTowerlvl2(), &SimpleMageTowerlvl2::init);
}

bool SimpleMageTowerlvl2::init() {
    return initReadyLevel(kMageLvl2, &SoundManager::playMageTower2Ready);
}

Bullet* SimpleMageTowerlvl2::MageTowerBullet() {
    return placeBolt(MageBolt::create(), force);
}
