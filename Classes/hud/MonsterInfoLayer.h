#pragma once
// The strip along the bottom of the battle screen that describes one tapped monster: portrait and name by
// its kind, hit points (refreshed every 0.1 s), damage and armour. It closes itself once the monster is
// down to 0 hit points or gone.
#include "engine/base/WeakPtr.h"
#include "engine/scene/Sprite.h"
#include "monsters/BaseMonster.h"

namespace engine {
class Label;
}

class MonsterInfoLayer : public engine::Sprite {
public:
    static constexpr float kRefreshInterval = 0.1f;

    struct Row {
        const char* portrait;
        const char* name;
    };
    // One row per monster kind 0 to 21; every other kind shows the fallback.
    static constexpr int kRowCount = 22;
    static const Row kRows[kRowCount];
    static const Row kFallback;
    static const Row& rowFor(MonsterName kind);

    static MonsterInfoLayer* createMonsterInfoLayer(BaseMonster* monster);
    virtual bool initWithMonster(BaseMonster* monster);
    void setMonsterInfo();
    void updateMonsterHp(float dt);

    BaseMonster* getShownMonster() const { return shownMonster.get(); }
    engine::Label* getHpLabel() const { return hpLabel; }

protected:
    MonsterInfoLayer() = default;

    // Not owning: the bar closes when the monster is gone.
    engine::WeakPtr<BaseMonster> shownMonster;
    engine::Sprite* background = nullptr;
    engine::Label* hpLabel = nullptr;
};
