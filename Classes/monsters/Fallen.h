#pragma once
// The risen dead: an ordinary walker when a wave brings it; raised by a dying Immortal, it first rises
// where the Immortal fell, untouchable, then walks on from the Immortal's place on the path.
#include "monsters/BaseMonster.h"

class Fallen : public BaseMonster {
public:
    static constexpr int kWaveCode = 4;

    // The wave's Fallen: walks from the path's first point at once.
    static Fallen* createMonster(MonsterPath path);
    // A raised Fallen: rises at `birthPoint`, then walks on from `startIndex` of the path (kept inside it).
    static Fallen* createMonster(MonsterPath path, engine::Vec2 birthPoint, int startIndex);
    bool init() override;
    // Stands at `point`, plays its rise, then becomes a target and walks on from `index`.
    void birth(engine::Vec2 point, int index);
    // A freeze or stun that ends during the rise finishes it: the Fallen becomes a target and walks on.
    void restartWalking() override;
    bool isRising() const { return rising; }

private:
    friend class BaseMonster;
    Fallen() = default;
    void finishBirth();

    bool rising = false;
};
