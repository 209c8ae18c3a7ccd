#pragma once
// The registry of the game's named frame animations: builds each catalogued animation from the sprite
// frames in the frame cache and registers it in the animation cache, where every other class fetches it
// by name. The sets run after the sheets they read: the region sets and the common set at load, a hero's
// set after its sheet at the start of a battle, a boss set when its level is set up.
#include <string>

#include "frame/AnimationRow.h"

namespace engine {
class Animation;
}

class MyAnimation {
public:
    static MyAnimation* getInstance();

    // Frames `first` up to `last` (none when first > last); missing frames are skipped.
    engine::Animation* createAnimation(const char* format, int first, int last, float delay);
    // The same, then the frame named `closingFrame` (skipped when missing).
    engine::Animation* createAnimation(const char* format, int first, int last, float delay,
                                       const std::string& closingFrame);
    // The same as the plain builder, played `loops` times.
    engine::Animation* createAnimation(const char* format, int first, int last, float delay, int loops);
    // Frames `first` down to `last` (none when first < last).
    engine::Animation* createAnimationR(const char* format, int first, int last, float delay);

    // Builds one catalogue row (not registered).
    engine::Animation* build(const AnimationRow& row);

    // The common set, run at load after the region sets.
    void init();
    void init_desert();
    void init_jungle();
    void init_underground();

    // Desert.
    void init_Thug();
    void init_Raider();
    void init_Wolf();
    void init_Immortal();
    void init_Fallen();
    void init_Munra();
    void init_Scorpion();
    void init_Wasp_Hornet();
    void init_Wasp_Queen();
    void init_Executioner();
    void init_Tremor();
    // Jungle.
    void init_Canibal();
    void init_Hunter();
    void init_Shaman();
    void init_Priest();
    void init_Shield();
    void init_WingRider();
    void init_Gorilla();
    // Underground.
    void init_blazefang();
    void init_broodguard();
    void init_elite();
    void init_myrmidon();
    void init_nightscale();
    void init_Quetza();
    // Towers, soldiers and effects (the common set).
    void init_ArtilleryTower();
    void init_ArcherTower();
    void init_monster_blood();
    void init_reinforce();
    void init_BarracksTower();
    void init_MageTower();
    void init_ArchMageTower();
    void init_earthquakeTower();
    void init_NecromancerTower();
    void init_mechsTower();
    void init_CossbowHunterTower();
    void init_TotemTower();
    void init_others();
    // Heroes.
    void init_HeroKestrun();
    void init_HeroValdrin();
    void init_HeroDravick();
    void init_HeroOrrisen();
    void init_HeroFeyrand();
    // Bosses with their minions.
    void init_BossEfreeti();
    void init_BossCanibal();

    void release_BossEfreeti();
    void release_BossCanibal();
    void release_HeroKestrun() {}
    void release_HeroDravick() {}
    void release_HeroValdrin() {}

    // The animation names a monster row registers, in registration order.
    static constexpr const char* kMonsterKinds[] = {"runleft", "runright", "runup", "rundown", "attack", "death"};

private:
    MyAnimation() = default;
    template <size_t N> void registerRows(const AnimationRow (&rows)[N]) {
        for (const AnimationRow& row : rows)
            registerRow(row);
    }
    void registerRow(const AnimationRow& row);
    void registerMonster(const MonsterRow& monster);
    void releaseMonster(const MonsterRow& monster);
    template <size_t N> void releaseRows(const AnimationRow (&rows)[N]) {
        for (const AnimationRow& row : rows)
            releaseName(row.name);
    }
    void releaseName(const std::string& name);
};
