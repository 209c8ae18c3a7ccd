/*
 * Makes enemy entries by passing the thumbnail frame to the shared entry setup with a fixed 0.85.
 */
#include "frontend/EnemyDesc.h"

#include <new>

#include "engine/base/Autorelease.h"

EnemyDesc* EnemyDesc::createEnemyDesc(const std::string& frame) {
    return engine::autoreleased(new (std::nothrow) EnemyDesc(), &EnemyDesc::myinit, frame);
}

bool EnemyDesc::myinit(const std::string& frame) {
    return initWithThumbnail(frame, 0.85f);
}
