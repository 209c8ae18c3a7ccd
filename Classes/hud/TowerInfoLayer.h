#pragma once
// The strip along the bottom of the battle screen that describes a tower kind: portrait, name, damage,
// attack speed and range, from a fixed table and the tower catalogue's names (not from any built tower). A kind outside
// the table shows the strip with an empty portrait frame and no texts.
#include "engine/scene/Sprite.h"

class TowerInfoLayer : public engine::Sprite {
public:
    // One row per tower kind 0 to 19.
    struct Row {
        const char* portrait;
        const char* damage;
        const char* speed;
        const char* range;
    };
    static constexpr int kRowCount = 20;
    static const Row kRows[kRowCount];

    // The row of a tower kind, or null outside 0 to 19.
    static const Row* rowFor(int towerType);

    static TowerInfoLayer* createTowerInfoLayer(int towerType);
    virtual bool initWithType(int towerType);
    void setTowerInfo(int towerType);

    engine::Sprite* getBackground() const { return background; }

protected:
    TowerInfoLayer() = default;

    engine::Sprite* background = nullptr;
};
