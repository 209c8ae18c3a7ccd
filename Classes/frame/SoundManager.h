/*
 * Gives the game static calls for starting sounds, so no SoundManager object has to be made or
 * passed around. Two general players take a file name, one for effects and one for music, and the
 * players without a parameter each stand for one fixed sound. Code that keeps its own paths can
 * call the general players directly, as TransitionGame does for its two door sounds. The play
 * calls return nothing, so a caller cannot learn from them whether a sound was heard or held back
 * by a switch.
 */
#pragma once
// The catalogue of the game's sounds: one player per sound file. Effects play only while the effects switch
// ("backeffect") is 1; a music track started while the music switch ("backmusic") is 0 is paused at once,
// so switching music on again resumes it.

class SoundManager {
public:
    // True when effects are on.
    static bool cheakEffectState();
    // The players that build on them.
    static void playEffect(const char* file);
    // Has the same signature as playEffect, so the compiler cannot catch a track handed to the
    // wrong one; the choice decides which of the two switches governs the sound.
    static void playMusic(const char* file);

    static void playEfreetiLaugh();
    static void playWinStars();
    static void playEfreetiDeath();
    static void playEfreetiClap();
    static void playClickEffect();
    static void playWelcomeBackMusic();
    static void playDesertBattle();
    static void playJungleBattle();
    static void playGameTheme1();
    static void playNextWaveReady();
    static void playIncomingWave();
    // Numbered variants are separate functions without a parameter, so a caller picks one by name
    // and cannot pass an index.
    static void playArrowShoot1();
    static void playArrowShoot2();
    static void playTowerUpdate();
    static void playTowerSell();
    static void playShipOpen();
    static void playTowerBuilding();
    static void playArcherReady();
    static void playTowerMenu();
    static void playArcher2Ready();
    static void playArcher3Ready();
    static void playCrossbowReady();
    static void playCrossbowMultishot();
    static void playCrossbowEagle();
    static void playTotemReady();
    static void playTotemShot();
    static void playTotemSpirits();
    static void playTotemWeakness();
    static void playEarthquakeReady();
    static void playEarthquakeHit();
    static void playEarthquakeDrillin();
    static void playEarthquakeDrillOut();
    static void playEarthquakeLava();
    static void playMechReady();
    static void playMechWalk();
    static void playMechShit();
    static void playMechLoading();
    static void playArtilleryReady();
    static void playArtillery2Ready();
    static void playArtillery3Ready();
    static void playBarrackReady();
    static void playBarrack2Ready();
    static void playBarrack3Ready();
    static void playBarrackOpendoor();
    static void playBarrackMove();
    static void playArchmageReady();
    static void playArchmageShot();
    static void playArchmageTwister();
    static void playArchmagePrecharge();
    static void playMageTowerReady();
    static void playMageTower2Ready();
    static void playMageTower3Ready();
    static void playMageTowerShot();
    static void playNecTowerReady();
    static void playDKReady();
    static void playNecShot();
    static void playDKTaunt();
    static void playArrowRelease();
    static void playBomb();
    static void playFireballHit();
    static void playFireballUnleash();
    static void playQuestCompleted();
    static void playQuestFailed();
    static void playAssassinMove();
    static void playReinforcement();
    static void playCash();
    static void playFreeze();
    static void playHearts();
    static void playRallyPointPlaced();
    static void playChestdrum();
    static void playChimps_1();
    static void playChimps_2();
    static void playChimps_3();
    static void playMonoDeath();
};
