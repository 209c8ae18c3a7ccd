#pragma once
// One puff of a meteor's trail: plays its animation once where it was put, then removes itself.
#include "projectiles/Bullet.h"

namespace engine {
class FiniteTimeAction;
}

class Smoke : public Bullet {
public:
    static Smoke* create();
    bool init() override;

    void fadeSmoke(engine::FiniteTimeAction* animation, float delay);
    void remove();

protected:
    Smoke() = default;
};
