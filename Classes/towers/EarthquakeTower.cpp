/*
 * Runs a tower that shakes the ground around itself when a monster is in range and otherwise sends
 * a drill up from the map. shoot decides between quake and sendDrill on each tick. Both start an
 * animation on towerSprite and put the real effect in a callback within it, so damage and drill
 * come later than the shot. shotCount counts the quakes towards the next lava quake, and init has
 * to make the pictures before shooting is scheduled.
 */
#include "towers/EarthquakeTower.h"

#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "monsters/Hit.h"
#include "monsters/MonsterList.h"
#include "projectiles/Drill.h"
#include "projectiles/EarthquakeSmoke.h"
#include "projectiles/Impact.h"
#include "projectiles/Lava.h"

namespace {
constexpr float kGlowY = 40.0f;
constexpr float kDecalDelay = 1.0f;
constexpr float kDecalGrowSeconds = 0.5f;
constexpr float kDecalScale = 3.5f;
constexpr unsigned kGlowTimes = 3;
constexpr unsigned kLightTimes = 10;
} // namespace

EarthquakeTower* EarthquakeTower::create() {
    return engine::autoreleased(new (std::nothrow) EarthquakeTower(), &EarthquakeTower::init);
}

bool EarthquakeTower::init() {
    if (!BaseTower::init()) return false;
    takeNumbersOf(kEarthquake);
    addTerrain();
    baseSprite = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_Base.png");
    towerSprite = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_0001.png");
    glowSprite = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_Glow_0001.png");
    glowSprite->setPosition(engine::Vec2(0, kGlowY));
    glowSprite->setVisible(false);
    earthquakeSmoke = EarthquakeSmoke::create();
    lava = Lava::create();
    hitDecal = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_HitDecal3.png");
    hitDecal->setVisible(false);
    lightsSprite = engine::Sprite::createWithSpriteFrameName("EarthquakeTower_lights_0001.png");
    // Children are added in drawing order, so later ones lie over earlier ones. An effect that
    // could not be made is left out.
    for (engine::Node* child : std::initializer_list<engine::Node*>{baseSprite, towerSprite, glowSprite,
                                                                    earthquakeSmoke, lava, hitDecal, lightsSprite})
        if (child) addChild(child);
    shotCount = 0;
    // Read once at set-up; the firing period is then fixed for this tower.
    fastReload = star_upgrades::bought(artillery_upgrades::kGnomishTinkering, artillery_upgrades::kColumn);
    const TowerRow* row = tower_catalogue::find(kEarthquake);
    period = fastReload ? kFastPeriod : row->period;
    schedule(&EarthquakeTower::shoot, period);
    SoundManager::playEarthquakeReady();
    setListener();
    return true;
}

void EarthquakeTower::addTerrain() {
    terrainSprite = engine::Sprite::createWithSpriteFrameName("terrain_specials_0004.png");
    // The anchor is the middle of the top edge, so the ground picture hangs down from the tower's
    // origin.
    terrainSprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    addChild(terrainSprite, -1);
}

void EarthquakeTower::shoot(float) {
    checkNearestMonster();
    // showHitDecal leaves the mark at 3.5 times its size, so it is set back here for the next one
    // to grow from 1.
    hitDecal->setScale(1.0f);
    const BaseMonster* target = getNearestMonster();
    if (target && target->getCurrHp() > 0)
        quake();
    else
        sendDrill();
}

// Earlier actions are stopped so that two runs do not fight over the same picture. The mark
// appears after 1 s, grows for 0.5 s and is hidden at 1.5 s.
void EarthquakeTower::showHitDecal() {
    hitDecal->stopAllActions();
    hitDecal->runAction(engine::Sequence::create(engine::DelayTime::create(kDecalDelay), engine::Show::create(),
                                                 engine::ScaleTo::create(kDecalGrowSeconds, kDecalScale),
                                                 engine::Hide::create()));
}

void EarthquakeTower::quake() {
    // Drill shots do not pass here, so the count moves with quakes alone and waits while no
    // monster is in range.
    ++shotCount;
    const bool lavaQuake = shotCount == kLavaEvery;
    if (lavaQuake) {
        SoundManager::playEarthquakeLava();
    } else {
        impact::vibrate();
        SoundManager::playEarthquakeHit();
    }
    showHitDecal();
    // This and lavaQuake are copied into the callbacks, because shotCount may be back at 0 by the
    // time they run. The callbacks may use this tower, since the action belongs to its child
    // picture and is dropped with it.
    const int damage = lavaQuake ? kLavaDamage : kQuakeDamage;
    // The damage lands when the machine has come down, between its two animations.
    towerSprite->runAction(engine::Sequence::create(
        impact::playOnce("EarthquakeTower_operation_down"), engine::CallFunc::create([this, lavaQuake] {
            if (lavaQuake)
                lava->shoot();
            else
                earthquakeSmoke->shoot();
        }),
        engine::CallFunc::create([this, damage] { attackMonsters(damage); }),
        impact::playOnce("EarthquakeTower_operation_up")));
    // The glow and the reset of the count belong to the lava quake alone.
    if (!lavaQuake) return;
    glowSprite->stopAllActions();
    glowSprite->runAction(engine::Sequence::create(
        engine::Show::create(), engine::Repeat::create(impact::playOnce("EarthquakeTower_glow"), kGlowTimes),
        engine::Hide::create()));
    shotCount = 0;
}

// The drill is added to the map, the spot's parent, so a tower that is not on a placed spot sends
// none. Range plays no part here: one living monster that towers may attack, anywhere on the map,
// is enough.
void EarthquakeTower::sendDrill() {
    engine::Node* spot = getParent();
    engine::Node* map = spot ? spot->getParent() : nullptr;
    if (!map) return;
    // The copy serves just the check below; the drill is given the battle's own list, because it
    // comes up later, when the monsters may have changed.
    const engine::RefVector<BaseMonster> monsters = MonsterList::snapshotOf(liveMonsters());
    bool anyTarget = false;
    for (const BaseMonster* monster : monsters)
        if (monster->getCurrHp() > 0 && monster->getAttackByTower()) {
            anyTarget = true;
            break;
        }
    if (!anyTarget) return;
    engine::RefPtr<Drill> drill(Drill::create());
    if (!drill) return;
    drill->setTargets(liveMonsters());
    SoundManager::playEarthquakeDrillin();
    map->addChild(drill.get());
    // Stops a light show still running from the previous drill, so the repeats do not overlap.
    lightsSprite->stopAllActions();
    lightsSprite->runAction(engine::Repeat::create(impact::playOnce("EarthquakeTower_light"), kLightTimes));
    // The drill comes up when the machine has drilled; held until then.
    towerSprite->runAction(
        engine::Sequence::create(impact::playOnce("EarthquakeTower_drilling"), engine::CallFunc::create([drill] {
                                     // The captured reference keeps the drill alive through the
                                     // animation. If it has been taken off the map meanwhile, it
                                     // no longer fires.
                                     if (drill->getParent()) drill->shoot();
                                 })));
}

// The monsters are gathered when the blow lands, around the spot and within kQuakeRadius, not the
// tower's range. The one that set off the quake may have walked out by then and is spared, while
// newcomers are hit.
void EarthquakeTower::attackMonsters(int damage) {
    const engine::Node* spot = getParent();
    if (!spot) return;
    for (const auto& monster : impact::monstersWithin(liveMonsters(), spot->getPosition(), kQuakeRadius)) {
        // The list was gathered before the first hit, so a monster in it may have died during this
        // loop.
        if (!monster->isAlive()) continue;
        monster->slowRunSpeed(kSlowSeconds, kSlowAmount);
        Hit hit;
        hit.damage = static_cast<float>(damage);
        hit.kind = HitKind::Pure;
        hit.blast = true;
        hit.hurt = false;
        monster->takeHit(hit);
    }
}
