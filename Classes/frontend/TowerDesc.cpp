/*
 * Makes a tower entry by passing its thumbnail frame name on to the setup inherited from
 * EncyclopediaEntry.
 */
#include "frontend/TowerDesc.h"

#include <new>

#include "engine/base/Autorelease.h"

TowerDesc* TowerDesc::createTowerDesc(const std::string& frame) {
    return engine::autoreleased(new (std::nothrow) TowerDesc(), &TowerDesc::myinit, frame);
}

bool TowerDesc::myinit(const std::string& frame) {
    return initWithThumbnail(frame, 1.0f);
}
