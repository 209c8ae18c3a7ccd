/*
 * Builds a fixed ring of puffs once and replays them on demand. The puffs stay as children between
 * quakes, so shoot can be called again and again without creating any new sprites.
 */
#include "projectiles/EarthquakeSmoke.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "projectiles/Impact.h"

namespace {
// Offsets from this node's position. The array is sized by kPuffCount, so that constant has to
// change together with the entries.
constexpr engine::Vec2 kPuffsAt[EarthquakeSmoke::kPuffCount] = {
    {0, 90},  {60, 60},  {120, 30},  {120, 0},  {120, -30},  {60, -60},
    {0, -90}, {-60, 60}, {-120, 30}, {-120, 0}, {-120, -30}, {-60, -60},
};
} // namespace

EarthquakeSmoke* EarthquakeSmoke::create() {
    return engine::autoreleased(new (std::nothrow) EarthquakeSmoke(), &EarthquakeSmoke::init);
}

bool EarthquakeSmoke::init() {
    if (!Bullet::init()) return false;
    for (const engine::Vec2& at : kPuffsAt) {
        // The last frame of the smoke: what a puff shows at rest.
        engine::Sprite* puff = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_HitSmoke_0015.png");
        puff->setPosition(at);
        addChild(puff);
        puffs.push_back(puff);
    }
    return true;
}

void EarthquakeSmoke::shoot() {
    for (engine::Sprite* puff : puffs)
        puff->runAction(impact::playOnce("EarthquakeTower_hitsmoke"));
}
