#pragma once
// The artillery line's second specialisation: it does not attack itself. After its workshop has assembled
// (an animation of its layers) it releases one walker, the mech, onto its build spot, which the rally flag
// sends about. Sold with its walker; it cannot be upgraded.
#include "engine/base/WeakPtr.h"
#include "towers/BaseTower.h"

class Mecha;

class MechsTower : public BaseTower {
public:
    static constexpr float kRepairDelay = 2.0f;
    // The workshop stands higher on its spot than the other towers.
    static constexpr float kHeightOnSpot = 30.0f;
    // Where the walker appears, in the spot's space.
    static constexpr float kMechaX = 0.0f;
    static constexpr float kMechaY = 40.0f;

    static MechsTower* create();
    bool init() override;
    float heightOnSpot() const override { return kHeightOnSpot; }

    // Sends the walker to the map point; dropped while the workshop is still assembling.
    void setRallyPoint(engine::Vec2 mapPoint) override;
    void sellTower() override;
    void removeTower() override;
    // The end of the assembly: the walker comes out.
    void initMech();
    void playReadySound();

    Mecha* getMecha() const { return mecha.get(); }

protected:
    MechsTower() = default;
    void addTerrain();
    void assemble();

    // A child of the build spot, not of the tower: not owning, so a walker removed with its spot reads null.
    engine::WeakPtr<Mecha> mecha;
};
