#pragma once
// A build spot on the battle map: its ground picture opens and closes the build ring when tapped, it holds
// the tower built on it (and that tower's arrows and bombs, the mech and the skeletons its necromancer
// raises), and it puffs smoke whenever a tower leaves it.
#include "engine/scene/Sprite.h"
#include "units/SoldierHost.h"

namespace murn {

class Terrain : public engine::Sprite, public SoldierHost {
public:
    // Style 1, 2 or 3 picks the ground picture; any other value gives style 1. Null when set-up fails.
    static Terrain* createTerrain(int style);

    virtual bool initWithStyle(int style);

    // The build ring on the map's touch layer, tagged with this spot's tag.
    void showUpdateMenu();
    void hideUpdateMenu();
    // The sale smoke, drawn above the tower.
    void smokeEffect();

    engine::Sprite* getTerrainImage() const { return terrainImage; }

    // The spot is a child of the map: its points lie on the map at its position.
    engine::Vec2 soldierPointToMap(engine::Vec2 local) const override { return getPosition() + local; }
    engine::Vec2 mapPointToSoldier(engine::Vec2 mapPoint) const override { return mapPoint - getPosition(); }
    // The monsters of the battle the spot stands in; null off a battle.
    MonsterList* liveMonsters() const override;
    bool isMenuShown() const { return menuShown; }

    // The picture of a style.
    static const char* frameForStyle(int style);

protected:
    Terrain() = default;
    // A touch ended on the spot's picture (`onPicture`) or elsewhere.
    void onTap(bool onPicture);

    engine::Sprite* terrainImage = nullptr;
    bool menuShown = false;
};

} // namespace murn
