/*
 * Carries out the stomp and keeps its damage bonus in step with the hero's level. skill gives
 * beginSkill a callback to initBlast, which plays the sound and puts the pictures on the map; the
 * decal's action sequence then calls skillDealDamage, which strikes and finishes the skill.
 * Without a map or a decal initBlast calls it directly, so the skill still ends.
 */
#include "units/Dravick.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "frame/SoundManager.h"
#include "units/StompEffect.h"

namespace {
// The stomp's damage bonus by the level reached.
constexpr int kDamageBonusByLevel[hero_stats::kMaxLevel + 1] = {15, 15, 20, 40, 45, 50, 55, 60, 65, 70, 75};
} // namespace

Dravick* Dravick::createDravick(engine::Vec2 p) {
    return make<Dravick>(kHeroDravick, p);
}

void Dravick::onLevelReached(int newLevel) {
    // The level itself is the index, and a level outside the range leaves the bonus unchanged.
    // Level 3 gives 40, so the stomp deals 40 + 50 = 90.
    if (newLevel < 1 || newLevel > hero_stats::kMaxLevel) return;
    stompDamageBonus = kDamageBonusByLevel[newLevel];
    stompScale = 1;
}

bool Dravick::skill() {
    return beginSkill(animationName("_skill1"), 0, [this] { initBlast(); });
}

void Dravick::initBlast() {
    ELOG("initblast");
    SoundManager::playEarthquakeHit();
    engine::Node* map = getParent();
    if (!map) {
        skillDealDamage();
        return;
    }
    if (StompEffect* effect = StompEffect::create()) {
        effect->setPosition(getPosition() + engine::Vec2(0, -20));
        map->addChild(effect, 100);
        effect->shoot(stompScale);
    }
    engine::Sprite* decal = engine::Sprite::createWithSpriteFrameName(kDecalFrame);
    if (!decal) {
        skillDealDamage();
        return;
    }
    decal->setPosition(getPosition());
    decal->setVisible(false);
    map->addChild(decal);
    // The decal belongs to the map and may outlive the hero, hence the weak pointer.
    engine::WeakPtr<Dravick> self(this);
    // The damage falls as the decal appears, before its half second of swelling.
    decal->runAction(engine::Sequence::create(
        engine::DelayTime::create(0), engine::Show::create(), engine::CallFunc::create([self] {
            if (Dravick* hero = self.get()) hero->skillDealDamage();
        }),
        engine::ScaleTo::create(0.5f, 1.5f), engine::Hide::create(), engine::RemoveSelf::create()));
    ELOG("finishblast");
}

void Dravick::skillDealDamage() {
    blastAround(
        getPosition(), kReach, [this] { return static_cast<float>(stompDamageBonus) + kBaseDamage; }, true);
    finishSkill();
}
