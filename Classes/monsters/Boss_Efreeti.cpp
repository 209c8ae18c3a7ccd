/*
 * Runs the genie boss's clap as one action sequence on body: the clap animation, the call for
 * minions, the laugh, then endSkill. A timer set in init starts it, and startSkill holds the boss
 * in place until the sequence ends. The cloud is a separate looping sprite that moves with body as
 * its child.
 */
#include "monsters/Boss_Efreeti.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AnimationCache.h"
#include "frame/SoundManager.h"
#include "monsters/Efreeti.h"

const MonsterStats Boss_Efreeti::kStats = {
    kWaveCode, 11, 5550, 1500, 50, 10, 20, true, true, &monster_animations::kBossEfreeti, BloodColor::Red, true};

Boss_Efreeti* Boss_Efreeti::createMonster(MonsterPath path, MonsterRoutes routes) {
    Boss_Efreeti* boss = createFromStats<Boss_Efreeti>(std::move(path), kStats);
    if (boss) boss->setPaths(std::move(routes));
    return boss;
}

bool Boss_Efreeti::init() {
    if (!initWithStats(kStats, false)) return false;
    cloud = engine::Sprite::createWithSpriteFrameName("Boss_Efreeti_Cloud_0001.png");
    const engine::Size bodySize = body->getContentSize();
    cloud->setPosition(bodySize.width / 2, bodySize.height / 2);
    // The negative z-order draws the cloud behind the genie.
    body->addChild(cloud, -1);
    // The loop starts only when the animation is cached and has a length to repeat.
    if (engine::Animation* floating = engine::AnimationCache::getInstance()->getAnimation("Boss_Efreeti_cloud"))
        if (floating->getDuration() > 0)
            cloud->runAction(engine::RepeatForever::create(engine::Animate::create(floating)));
    schedule(&Boss_Efreeti::skill, kSkillInterval, kSkillRepeats, kFirstSkill);
    return true;
}

void Boss_Efreeti::skill(float) {
    if (!isAlive()) return;
    startSkill();
    SoundManager::playEfreetiClap();
    body->runAction(engine::Sequence::create(playOnce(getName() + "skill"), engine::CallFunc::create([this] {
                                                 // Passes the same offset the factory adds: with the
                                                 // boss at index 30 the genies start at 40, and side
                                                 // paths under 42 points get none.
                                                 addSons(&Efreeti::make, Efreeti::kStartOffset);
                                             }),
                                             engine::CallFunc::create([] { SoundManager::playEfreetiLaugh(); }),
                                             engine::CallFunc::create([this] { endSkill(); })));
}

void Boss_Efreeti::death() {
    // The death sound plays once, even if death is called again.
    if (state != kStateDead) SoundManager::playEfreetiDeath();
    skillRunning = false;
    dieWithoutDecal(getName() + "death");
}
