/*
 * Runs the hero's skill in two stages: skill hands beginSkill an animation, a time and a callback,
 * and that callback, initBlast, launches the wave.
 */
#include "units/Valdrin.h"

#include "engine/base/Log.h"
#include "frame/SoundManager.h"
#include "units/ValdrinWave.h"

Valdrin* Valdrin::createValdrin(engine::Vec2 p) {
    return make<Valdrin>(kHeroValdrin, p);
}

bool Valdrin::skill() {
    return beginSkill(animationName("_skill1"), kSkillTime, [this] { initBlast(); });
}

void Valdrin::initBlast() {
    ELOG("init wave");
    SoundManager::playBomb();
    if (engine::Node* map = getParent()) {
        if (ValdrinWave* wave = ValdrinWave::create()) {
            wave->setPosition(getPosition() + engine::Vec2(50, -10));
            // A child of the map rather than of the hero, so his later moves don't drag the wave
            // along.
            map->addChild(wave, 100);
            const int direction = body->isFlippedX() ? -1 : 1;
            wave->shoot(liveMonsters(), kWaveDamage, this, direction);
        }
    }
    // Reached even without a map or a wave, so the skill still ends.
    finishSkill();
}
