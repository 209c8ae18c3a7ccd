/*
 * Plays the game's sounds by name, so that callers need neither file paths nor the player's sound
 * settings. Every named method hands a fixed path to playEffect or playMusic, and those two alone
 * read the settings and talk to the audio engine. Effects are dropped while their switch is off,
 * whereas music is started and then paused. Nothing is kept here between calls: the switches are
 * read from the settings store each time.
 */
#include "frame/SoundManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/store/UserDefault.h"
#include "frame/SettingsKeys.h"

// Only a stored 1 counts as on, and a setting never written reads as 1, so effects play on a new
// installation.
bool SoundManager::cheakEffectState() {
    return engine::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kBackEffect, 1) == 1;
}

// The switch is read for each effect, so a change in the settings applies from the next sound on.
// An effect asked for while it is off is lost, not queued.
void SoundManager::playEffect(const char* file) {
    if (!cheakEffectState()) return;
    engine::AudioEngine::get().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// The switch is looked at only when a track starts; changing it later does not touch the running
// track through this method.
void SoundManager::playMusic(const char* file) {
    auto& audio = engine::AudioEngine::get();
    audio.playMusic(file, true);
    // The pause must follow playMusic, as there is no new track to hold before it. Starting first
    // leaves the right track loaded but silent, ready to be resumed. Only a stored 0 pauses; a
    // missing setting reads as 1 and the music plays.
    if (engine::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kBackMusic, 1) == 0) audio.pauseMusic();
}

void SoundManager::playEfreetiLaugh() {
    playEffect("sound/boss_efreeti_evillaugh.wav");
}
void SoundManager::playWinStars() {
    playEffect("sound/Sound_WinStars.wav");
}
void SoundManager::playEfreetiDeath() {
    playEffect("sound/boss_efreeti_death.wav");
}
void SoundManager::playEfreetiClap() {
    playEffect("sound/boss_efreeti_clapping.wav");
}
void SoundManager::playClickEffect() {
    playEffect("sound/Sound_GUIButtonCommon.wav");
}
// Goes through playMusic, as do the battle and map themes below, so it obeys the music switch and
// not the effect switch.
void SoundManager::playWelcomeBackMusic() {
    playMusic("sound/savage_music_theme.wav");
}
void SoundManager::playDesertBattle() {
    playMusic("sound/savage_music_desert_battle.wav");
}
void SoundManager::playJungleBattle() {
    playMusic("sound/savage_music_jungle_battle.wav");
}
void SoundManager::playGameTheme1() {
    playMusic("sound/Map_Theme_1.wav");
}
void SoundManager::playNextWaveReady() {
    playEffect("sound/Sound_NextWaveReady.wav");
}
void SoundManager::playIncomingWave() {
    playEffect("sound/Sound_WaveIncoming.wav");
}
// The file number is one higher than the method's: 1 plays ArrowHit2 and 2 plays ArrowHit3. The
// sound of the arrow leaving is playArrowRelease.
void SoundManager::playArrowShoot1() {
    playEffect("sound/Sound_ArrowHit2.wav");
}
void SoundManager::playArrowShoot2() {
    playEffect("sound/Sound_ArrowHit3.wav");
}
void SoundManager::playTowerUpdate() {
    playEffect("sound/Sound_TowerUpgrade.wav");
}
void SoundManager::playTowerSell() {
    playEffect("sound/Sound_TowerSell.wav");
}
void SoundManager::playShipOpen() {
    playEffect("sound/ship_path_break.wav");
}
void SoundManager::playTowerBuilding() {
    playEffect("sound/Sound_TowerBuilding.wav");
}
void SoundManager::playArcherReady() {
    playEffect("sound/Archer_Ready.wav");
}
void SoundManager::playTowerMenu() {
    playEffect("sound/Sound_GUIOpenTowerMenu.wav");
}
// From the second level on, the files are numbered one lower than the method: Archer2 plays Taunt1
// and Archer3 plays Taunt2. The artillery, barrack and mage methods follow the same pattern.
void SoundManager::playArcher2Ready() {
    playEffect("sound/Archer_Taunt1.wav");
}
void SoundManager::playArcher3Ready() {
    playEffect("sound/Archer_Taunt2.wav");
}
void SoundManager::playCrossbowReady() {
    playEffect("sound/crossbow_taunt_ready.wav");
}
void SoundManager::playCrossbowMultishot() {
    playEffect("sound/crossbow_multishot.wav");
}
void SoundManager::playCrossbowEagle() {
    playEffect("sound/crossbow_eagle.wav");
}
void SoundManager::playTotemReady() {
    playEffect("sound/axlethrower_taunt_totem1.wav");
}
// Plays the totem's vanish file, so replacing that file changes what is heard here.
void SoundManager::playTotemShot() {
    playEffect("sound/axlethrower_totem_vanish.wav");
}
void SoundManager::playTotemSpirits() {
    playEffect("sound/axlethrower_totem_spirits.wav");
}
void SoundManager::playTotemWeakness() {
    playEffect("sound/axlethrower_totem_weakness.wav");
}
void SoundManager::playEarthquakeReady() {
    playEffect("sound/earthquake_taunt_ready.wav");
}
// The attack sounds of this tower use the dwaarp file prefix; only its ready line is filed under
// earthquake.
void SoundManager::playEarthquakeHit() {
    playEffect("sound/dwaarp_attack.wav");
}
void SoundManager::playEarthquakeDrillin() {
    playEffect("sound/dwaarp_drillIn.wav");
}
void SoundManager::playEarthquakeDrillOut() {
    playEffect("sound/dwaarp_drillOut.wav");
}
void SoundManager::playEarthquakeLava() {
    playEffect("sound/dwaarp_lavaSmash.wav");
}
void SoundManager::playMechReady() {
    playEffect("sound/mecha_taunt_ready.wav");
}
void SoundManager::playMechWalk() {
    playEffect("sound/mecha_walk.wav");
}
void SoundManager::playMechShit() {
    playEffect("sound/mecha_dropoil.wav");
}
void SoundManager::playMechLoading() {
    playEffect("sound/mecha_spawn.wav");
}
void SoundManager::playArtilleryReady() {
    playEffect("sound/Artillery_Ready.wav");
}
// Taunt1 belongs to level 2, because level 1 has the separate Ready file.
void SoundManager::playArtillery2Ready() {
    playEffect("sound/Artillery_Taunt1.wav");
}
void SoundManager::playArtillery3Ready() {
    playEffect("sound/Artillery_Taunt2.wav");
}
void SoundManager::playBarrackReady() {
    playEffect("sound/Barrack_Ready.wav");
}
void SoundManager::playBarrack2Ready() {
    playEffect("sound/Barrack_Taunt1.wav");
}
void SoundManager::playBarrack3Ready() {
    playEffect("sound/Barrack_Taunt2.wav");
}
// The door sound is one of the general tower files, without the Barrack prefix of its neighbours.
void SoundManager::playBarrackOpendoor() {
    playEffect("sound/Sound_TowerOpenDoor.wav");
}
void SoundManager::playBarrackMove() {
    playEffect("sound/Barrack_Move.wav");
}
void SoundManager::playArchmageReady() {
    playEffect("sound/archmage_taunt_ready.wav");
}
void SoundManager::playArchmageShot() {
    playEffect("sound/archmage_attack.wav");
}
void SoundManager::playArchmageTwister() {
    playEffect("sound/archmage_twister.wav");
}
void SoundManager::playArchmagePrecharge() {
    playEffect("sound/archmage_precharge.wav");
}
void SoundManager::playMageTowerReady() {
    playEffect("sound/Mage_Ready.wav");
}
// Same shift as for the other towers: level 2 plays Taunt1 and level 3 plays Taunt2.
void SoundManager::playMageTower2Ready() {
    playEffect("sound/Mage_Taunt1.wav");
}
void SoundManager::playMageTower3Ready() {
    playEffect("sound/Mage_Taunt2.wav");
}
void SoundManager::playMageTowerShot() {
    playEffect("sound/Sound_MageShot.wav");
}
void SoundManager::playNecTowerReady() {
    playEffect("sound/necromancer_taunt_ready.wav");
}
// This line and playDKTaunt below use different files, so the two are not interchangeable.
void SoundManager::playDKReady() {
    playEffect("sound/necromancer_taunt_dknight.wav");
}
void SoundManager::playNecShot() {
    playEffect("sound/necromancer_attack.wav");
}
void SoundManager::playDKTaunt() {
    playEffect("sound/necromancer_deathknight_taunt_2.wav");
}
void SoundManager::playArrowRelease() {
    playEffect("sound/Sound_ArrowRelease2.wav");
}
void SoundManager::playBomb() {
    playEffect("sound/Sound_Bomb1.wav");
}
void SoundManager::playFireballHit() {
    playEffect("sound/Sound_FireballHit.wav");
}
void SoundManager::playFireballUnleash() {
    playEffect("sound/Sound_FireballUnleash.wav");
}
void SoundManager::playQuestCompleted() {
    playEffect("sound/Sound_QuestCompleted.wav");
}
void SoundManager::playQuestFailed() {
    playEffect("sound/Sound_QuestFailed.wav");
}
// The file is a ready taunt, played here as the answer to a move.
void SoundManager::playAssassinMove() {
    playEffect("sound/assassin_taunt_ready.wav");
}
void SoundManager::playReinforcement() {
    playEffect("sound/Reinforcements_Event2.wav");
}
// Cash, freeze and hearts take their files from the inapp group, but they follow the effect switch
// like any other effect.
void SoundManager::playCash() {
    playEffect("sound/inapp_cash.wav");
}
void SoundManager::playFreeze() {
    playEffect("sound/inapp_freeze.wav");
}
void SoundManager::playHearts() {
    playEffect("sound/inapp_hearts.wav");
}
void SoundManager::playRallyPointPlaced() {
    playEffect("sound/Sound_RallyPointPlaced.wav");
}
void SoundManager::playChestdrum() {
    playEffect("sound/boss_mono_chestdrum.wav");
}
// The three chimps methods each play one fixed file. No random choice is made here, so a caller
// wanting variety has to pick among them.
void SoundManager::playChimps_1() {
    playEffect("sound/boss_mono_chimps_1.wav");
}
void SoundManager::playChimps_2() {
    playEffect("sound/boss_mono_chimps_2.wav");
}
void SoundManager::playChimps_3() {
    playEffect("sound/boss_mono_chimps_3.wav");
}
void SoundManager::playMonoDeath() {
    playEffect("sound/boss_mono_death.wav");
}
