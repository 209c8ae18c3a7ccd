#pragma once
// The blade wave of Valdrin's Saber Strike: a child of the map that moves 180 sideways in 1 s and, every
// 0.1 s on its own clock, strikes each live monster of its target list within 25 once. It removes itself
// when its fade ends.
#include "engine/base/RefVector.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"

class BaseHero;
class BaseMonster;
class MonsterList;

class ValdrinWave : public engine::Sprite {
public:
    static constexpr float kReach = 25;
    static constexpr float kTick = 0.1f;
    static constexpr float kTravel = 180;
    static constexpr float kTravelTime = 1.0f;

    static ValdrinWave* create();

    // Starts the wave: its targets are the monsters of `live` when it started (a monster that has left `live`
    // since is no target), `owner` earns the kills' experience; `direction` is +1 (right) or -1 (left).
    void shoot(MonsterList* live, int damage, BaseHero* owner, int direction);
    void dealDamage(float dt);
    void finishDamage();
    size_t targetCount() const { return waveTargets.size(); }

protected:
    ValdrinWave() = default;
    bool init() override;

    int shotDamage = 0;
    engine::RefVector<BaseMonster> waveTargets;
    engine::WeakPtr<MonsterList> liveList;
    engine::Sprite* effectSprite = nullptr;
    engine::WeakPtr<BaseHero> owner;
};
