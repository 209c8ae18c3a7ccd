#pragma once
// What the battle's touch layer asks of the map it lies on: the map implements it, and the layer finds it
// as its parent. A layer on any other parent has nobody to ask.
#include "hud/TouchMode.h"

class MonsterList;

namespace engine {
class Node;
}

class TouchLayerHost {
public:
    virtual ~TouchLayerHost() = default;
    // A plain tap on the map: close the information bars.
    virtual void closeInfoBars() = 0;
    // An armed mode was used: the spell was cast (its recharge starts) or the item thrown (it is paid).
    virtual void touchModeUsed(TouchMode mode) = 0;
    // The level's road mask, whose opaque pixels are where reinforcements may land; null without one.
    virtual engine::Node* getRoadMask() const = 0;
    // The monsters the spells and thrown items strike.
    virtual MonsterList* liveMonsters() const = 0;
    // The armed move order was given: the hero is no longer shown selected.
    virtual void heroMoveGiven() {}
};
