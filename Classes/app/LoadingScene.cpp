/*
 * Shows a splash picture while the game's shared sounds, sprite sheets and animation sets are
 * loaded, then hands over to the next scene. init only puts up the splash and schedules logic; the
 * loading itself runs synchronously inside the first tick of logic. loadState is the link between
 * the two: loadSouce moves it from 0 to 2, and logic asks GameApplication for the next scene once
 * it reads 2.
 */
#include "app/LoadingScene.h"

#include <new>

#include <iterator>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/MyAnimation.h"
#include "frontend/WelcomeScene.h"

namespace {

// Preloaded from first to last, before any of the effects.
constexpr const char* kMusic[] = {
    "sound/savage_music_theme.wav",
    "sound/savage_music_desert_battle.wav",
    "sound/Map_Theme_1.wav",
};

constexpr const char* kEffects[] = {
    "sound/Sound_GUIButtonCommon.wav",
    "sound/Sound_GUIOpenTowerMenu.wav",
    "sound/GUITransitionClose.wav",
    "sound/GUITransitionOpen.wav",
    "sound/Archer_Ready.wav",
    "sound/Artillery_Ready.wav",
    "sound/Mage_Ready.wav",
    "sound/Barrack_Ready.wav",
    "sound/Sound_WaveIncoming.wav",
    "sound/Sound_WinStars.wav",
    "sound/Sound_LooseLife.wav",
    "sound/Sound_NextWaveReady.wav",
    "sound/Sound_TowerBuilding.wav",
    "sound/Sound_TowerOpenDoor.wav",
    "sound/Sound_TowerSell.wav",
    "sound/Sound_TowerUpgrade.wav",
    "sound/Sound_VictoryCheer.wav",
    "sound/Sound_ArrowHit2.wav",
    "sound/Sound_ArrowHit3.wav",
    "sound/Sound_ArrowRelease3.wav",
    "sound/Sound_ArrowRelease2.wav",
    "sound/Sound_Bomb1.wav",
    "sound/Sound_MageShot.wav",
    "sound/Sound_QuestCompleted.wav",
    "sound/Sound_QuestFailed.wav",
    "sound/Sound_FireballUnleash.wav",
    "sound/Sound_FireballHit.wav",
    "sound/Archer_Taunt1.wav",
    "sound/Archer_Taunt2.wav",
    "sound/Barrack_Taunt1.wav",
    "sound/Barrack_Taunt2.wav",
    "sound/Mage_Taunt1.wav",
    "sound/Mage_Taunt2.wav",
    "sound/Barrack_Move.wav",
    "sound/Artillery_Taunt1.wav",
    "sound/Artillery_Taunt2.wav",
    "sound/crossbow_eagle.wav",
    "sound/crossbow_multishot.wav",
    "sound/crossbow_taunt_ready.wav",
    "sound/axlethrower_totem_vanish.wav",
    "sound/axlethrower_totem_weakness.wav",
    "sound/axlethrower_totem_spirits.wav",
    "sound/axlethrower_taunt_totem1.wav",
    "sound/dwaarp_attack.wav",
    "sound/dwaarp_drillIn.wav",
    "sound/dwaarp_drillOut.wav",
    "sound/dwaarp_lavaSmash.wav",
    "sound/mecha_dropoil.wav",
    "sound/mecha_spawn.wav",
    "sound/mecha_taunt_ready.wav",
    "sound/mecha_walk.wav",
    "sound/archmage_attack.wav",
    "sound/archmage_precharge.wav",
    "sound/archmage_taunt_ready.wav",
    "sound/archmage_twister.wav",
    "sound/necromancer_attack.wav",
    "sound/necromancer_deathknight_taunt_2.wav",
    "sound/necromancer_taunt_dknight.wav",
    "sound/necromancer_taunt_ready.wav",
    "sound/assassin_taunt_ready.wav",
    "sound/Reinforcements_Event2.wav",
    "sound/inapp_cash.wav",
    "sound/inapp_freeze.wav",
    "sound/inapp_hearts.wav",
    "sound/Sound_RallyPointPlaced.wav",
    "sound/earthquake_taunt_ready.wav",
    "sound/boss_efreeti_clapping.wav",
    "sound/boss_efreeti_death.wav",
    "sound/boss_efreeti_evillaugh.wav",
    "sound/boss_mono_chestdrum.wav",
    "sound/boss_mono_chimps_1.wav",
    "sound/boss_mono_chimps_2.wav",
    "sound/boss_mono_chimps_3.wav",
    "sound/boss_mono_death.wav",
};
// The count is pinned at compile time, so adding or dropping an effect breaks the build until this
// number is changed with it.
static_assert(std::size(kEffects) == 74, "the loading scene preloads 74 effects");

} // namespace

engine::Scene* LoadingScene::createScene() {
    // The layer is made before the scene, so a failed init returns null without an empty scene
    // having been created.
    LoadingScene* layer = create();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

LoadingScene* LoadingScene::create() {
    return engine::autoreleased(new (std::nothrow) LoadingScene(), &LoadingScene::init);
}

bool LoadingScene::init() {
    // The base layer must be set up first, as the child and the schedule below are added to it.
    if (!Layer::init()) return false;
    loadState = 0;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* splash = engine::Sprite::create(kSplashImage);
    // A quarter turn swaps the picture's sides: its height in the file becomes its width on
    // screen.
    splash->setRotation(-90);
    splash->setPosition(visible.width / 2, visible.height / 2);
    addChild(splash);
    // Loading waits for a tick instead of running here, so init returns with the splash already in
    // place. The callback captures this and must not be run once the layer is gone.
    schedule([this](float dt) { logic(dt); }, "logic");
    return true;
}

void LoadingScene::logic(float) {
    // The two tests are separate on purpose: loadSouce returns with loadState at 2, so the same
    // tick that loads also goes on to the handover. With an else between them the handover would
    // come one tick later.
    if (loadState == 0) loadSouce();
    if (loadState == 2) {
        if (engine::Scene* next = GameApplication::firstSceneAfterLoading())
            engine::Director::getInstance()->replaceScene(next);
    }
}

void LoadingScene::preloadSounds() {
    auto& audio = engine::AudioEngine::get();
    for (const char* track : kMusic)
        audio.preloadMusic(track);
    audio.setEffectsVolume(1.0f);
    for (const char* effect : kEffects)
        audio.preloadEffect(effect);
}

void LoadingScene::loadSouce() {
    preloadSounds();
    // This value lasts only while loadSouce runs; logic itself sees just 0 and 2.
    loadState = 1;

    // Decoded side by side, registered in this order.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFiles(
        std::vector<std::string>(std::begin(kSheets), std::end(kSheets)));

    // The animation sets are built after the sheet call above, so the frames of the listed sheets
    // have been handed to the cache before any set is initialised.
    MyAnimation* animations = MyAnimation::getInstance();
    animations->init_jungle();
    animations->init_desert();
    animations->init_underground();
    animations->init();
    // Set last, because 2 is what lets logic leave this scene.
    loadState = 2;
}
