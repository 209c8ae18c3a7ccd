#pragma once
// What the panel of a tower with soldiers asks of the layer it lies on (the battle's touch layer): to arm the
// placement of that tower's rally point for the next touches.
class BaseTower;

class RallyHost {
public:
    virtual ~RallyHost() = default;
    virtual void armRallyPlacement(BaseTower* tower) = 0;
};
