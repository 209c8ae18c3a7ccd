/*
 * Assembles the workshop from animated layers and, when the ninth layer's animation ends, releases
 * the walker through initMech. The walker becomes a child of the build spot while the tower keeps
 * only a weak pointer to it, so each use checks for null first. Removal therefore takes the walker
 * away explicitly before the base class removes the tower.
 */
#include "towers/MechsTower.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "frame/SoundManager.h"
#include "projectiles/Impact.h"
#include "towers/Terrain.h"
#include "units/Mecha.h"

namespace {
// The workshop's layers, drawn in this order over each other.
constexpr int kLayers[] = {1, 3, 4, 5, 6, 7, 8, 9};
} // namespace

MechsTower* MechsTower::create() {
    return engine::autoreleased(new (std::nothrow) MechsTower(), &MechsTower::init);
}

bool MechsTower::init() {
    if (!BaseTower::init()) return false;
    takeNumbersOf(kMechs);
    addTerrain();
    SoundManager::playMechLoading();
    assemble();
    setListener();
    return true;
}

void MechsTower::addTerrain() {
    terrainSprite = engine::Sprite::createWithSpriteFrameName("terrain_barrack_0004.png");
    terrainSprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    addChild(terrainSprite, -1);
}

void MechsTower::assemble() {
    // Indexed by the layer number in the frame name, so slots 0 and 2 stay null and a layer
    // numbered 10 or more would need a larger array.
    engine::Sprite* layers[10] = {};
    for (int number : kLayers) {
        layers[number] =
            engine::Sprite::createWithSpriteFrameName(engine::formatString("tower_mechs_layer%d_0001.png", number));
        addChild(layers[number]);
    }
    auto named = [](int number) { return engine::formatString("MechsTower_layer%d", number); };
    // The doors close again after 2 s; the second door's closing brings the ready call.
    layers[3]->runAction(impact::playOnce(named(3)));
    // This runs beside the opening animation, not after it: the 2 s count from the start of the
    // assembly.
    layers[3]->runAction(
        engine::Sequence::create(engine::DelayTime::create(kRepairDelay), impact::playOnce("MechsTower_layer3_r")));
    layers[4]->runAction(impact::playOnce(named(4)));
    layers[4]->runAction(engine::Sequence::create(engine::DelayTime::create(kRepairDelay),
                                                  impact::playOnce("MechsTower_layer4_r"),
                                                  engine::CallFunc::create([this] { playReadySound(); })));
    for (int number : {6, 7, 8})
        layers[number]->runAction(impact::playOnce(named(number)));
    // The walker waits for this layer's animation alone, whatever the other layers are still
    // doing.
    layers[9]->runAction(
        engine::Sequence::create(impact::playOnce(named(9)), engine::CallFunc::create([this] { initMech(); })));
}

void MechsTower::playReadySound() {
    SoundManager::playMechReady();
}

void MechsTower::initMech() {
    engine::Node* spot = getParent();
    // Without a build spot there is nowhere to put the walker, and a second call while one lives
    // adds no other.
    if (!spot || mecha) return;
    Mecha* walker = Mecha::create();
    if (!walker) return;
    walker->setPosition(engine::Vec2(kMechaX, kMechaY));
    spot->addChild(walker);
    mecha = walker;
}

void MechsTower::setRallyPoint(engine::Vec2 mapPoint) {
    Mecha* walker = mecha.get();
    const engine::Node* spot = getParent();
    if (!walker || !spot) return;
    // The walker moves in the spot's space: with the spot at (300, 200), the map point (350, 260)
    // becomes (50, 60).
    walker->runToLocation(mapPoint - spot->getPosition());
}

void MechsTower::removeTower() {
    // The walker goes with its tower; what it fired lands all the same.
    if (Mecha* walker = mecha.get()) walker->removeFromParentAndCleanup(true);
    mecha.reset();
    BaseTower::removeTower();
}

void MechsTower::sellTower() {
    // The spot's picture is shown again before the removal, while the tower can still ask for its
    // spot.
    if (murn::Terrain* spot = getMyTerrain()) spot->getTerrainImage()->setVisible(true);
    removeTower();
}
