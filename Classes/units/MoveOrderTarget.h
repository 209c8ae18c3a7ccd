#pragma once
// What a hero under a move order must do: the battle's touch layer sends it to the tapped map point. The
// hero base class implements it.
#include "engine/base/Geometry.h"

class MoveOrderTarget {
public:
    virtual ~MoveOrderTarget() = default;
    virtual void runToLocation(engine::Vec2 mapPoint) = 0;
    virtual void setIsActive(bool active) = 0;
};
