#pragma once
// The strip along the bottom of the battle screen that describes a tower kind: portrait, name, damage,
// attack speed and range, as the kind's row of the tower catalogue gives them (not from any built tower). A
// kind outside the catalogue shows the strip with an empty portrait frame and no texts.
#include "engine/scene/Sprite.h"

class TowerInfoLayer : public engine::Sprite {
public:
    static TowerInfoLayer* createTowerInfoLayer(int towerType);
    virtual bool initWithType(int towerType);
    void setTowerInfo(int towerType);

    engine::Sprite* getBackground() const { return background; }

protected:
    TowerInfoLayer() = default;

    engine::Sprite* background = nullptr;
};
