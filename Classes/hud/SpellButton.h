#pragma once
// A recharging button of the battle HUD: the meteor shower, the reinforcements or the hero's skill. The HUD
// lays out its picture and its radial timer and hears its taps; this node runs the recharge from 100 % (in
// percentage points a second, summed in double precision so that 40 s of 1/60 s steps is exactly 2400
// frames) and, for a spell, the idle and armed looks of its picture.
#include <string>

#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

class SpellButton : public engine::Node {
public:
    // The names a spell's picture carries while armed and while not.
    static constexpr const char* kArmedName = "active";
    static constexpr const char* kIdleName = "inactive";

    // The button of `picture` and `timer` (both the HUD's), recharging at `rate`; ready from the start or not.
    static SpellButton* create(engine::Sprite* picture, engine::ProgressTimer* timer, float rate, bool ready);
    bool initWith(engine::Sprite* picture, engine::ProgressTimer* timer, float rate, bool ready);

    // The pictures of a spell's two looks.
    void setLooks(const char* idleFrame, const char* armedFrame);
    // Not ready, the timer full, and the recharge on a fresh per-frame step.
    void restartRecharge();
    bool isReady() const { return ready; }
    // A spell's looks: armed (the next touch on the map casts it) or idle.
    bool isArmed() const;
    void showArmed();
    void showIdle();

    engine::Sprite* getPicture() const { return picture.get(); }
    engine::ProgressTimer* getTimer() const { return timer.get(); }

protected:
    SpellButton() = default;
    void stepRecharge(float dt);

    engine::WeakPtr<engine::Sprite> picture;
    engine::WeakPtr<engine::ProgressTimer> timer;
    std::string idleFrame;
    std::string armedFrame;
    float rate = 0;
    double elapsed = 0;
    bool ready = false;
};
