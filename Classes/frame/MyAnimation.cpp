/*
 * Turns tables of animation rows into engine animations and stores them under their names in the
 * shared animation cache. Each init method passes one or more tables on: plain rows go through
 * build, while a monster row expands into up to six names, and both end in the frame builders,
 * which look up numbered frames in the sprite frame cache. A frame that is not found is skipped,
 * so running a set before its sheet is loaded registers a short or empty animation under the right
 * name. The object holds no data of its own; the state lives in the two caches.
 */
#include "frame/MyAnimation.h"

#include <iterator>
#include <vector>

#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "frame/FrameName.h"
#include "frame/HeroAnimations.h"
#include "frame/MonsterAnimations.h"
#include "frame/TowerAnimations.h"

namespace {

using FrameList = std::vector<engine::SpriteFrame*>;

// The lookup result is tested so that no null pointer enters the list. A missing frame leaves no
// gap: numbers 1 to 4 with 3 missing give three entries, and the animation is one step shorter.
void appendFrame(FrameList& frames, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        frames.push_back(frame);
}

// Both ends are included, so 3 to 5 asks for frames 3, 4 and 5.
FrameList framesUp(const char* format, int first, int last) {
    FrameList frames;
    for (int n = first; n <= last; ++n)
        appendFrame(frames, FrameName::format(format, n));
    return frames;
}

// Here first is the higher number: 5 down to 3 asks for frames 5, 4 and 3, in that order.
FrameList framesDown(const char* format, int first, int last) {
    FrameList frames;
    for (int n = first; n >= last; --n)
        appendFrame(frames, FrameName::format(format, n));
    return frames;
}

// The monster kinds in registration order, with the row's range for each.
const FrameRange& rangeOf(const MonsterRow& monster, size_t kind) {
    // The order must match kMonsterKinds, because callers use one index for both: 3 picks down
    // here and "rundown" there. Side stands twice since runleft and runright share one range. A
    // kind added to either list needs its partner in the other.
    const FrameRange* ranges[] = {&monster.side, &monster.side,   &monster.up,
                                  &monster.down, &monster.attack, &monster.death};
    // The reference leads into the caller's row, not into the local array, so it stays valid as
    // long as the row does.
    return *ranges[kind];
}

} // namespace

// Created on the first call and never deleted, so the pointer holds until the program ends.
MyAnimation* MyAnimation::getInstance() {
    static MyAnimation* instance = new MyAnimation();
    return instance;
}

engine::Animation* MyAnimation::createAnimation(const char* format, int first, int last, float delay) {
    return engine::Animation::createWithSpriteFrames(framesUp(format, first, last), delay, 1);
}

engine::Animation* MyAnimation::createAnimation(const char* format, int first, int last, float delay,
                                                const std::string& closingFrame) {
    FrameList frames = framesUp(format, first, last);
    // Added after the numbered frames, so it is the last picture shown: frames 1 to 3 plus a
    // closing frame give four entries.
    appendFrame(frames, closingFrame);
    return engine::Animation::createWithSpriteFrames(frames, delay, 1);
}

engine::Animation* MyAnimation::createAnimation(const char* format, int first, int last, float delay, int loops) {
    engine::Animation* animation = createAnimation(format, first, last, delay);
    // Zero and negative counts become 1. The test has to come before the cast, since -1 turned
    // into a 32-bit unsigned would mean over four billion loops.
    animation->setLoops(static_cast<unsigned>(loops > 0 ? loops : 1));
    return animation;
}

engine::Animation* MyAnimation::createAnimationR(const char* format, int first, int last, float delay) {
    return engine::Animation::createWithSpriteFrames(framesDown(format, first, last), delay, 1);
}

// Picks the builder by the row's frame order; the caller decides whether the result is registered.
engine::Animation* MyAnimation::build(const AnimationRow& row) {
    switch (row.order) {
    case FrameOrder::Closing:
        // A std::string must not be built from a null pointer, so a row without a closing name
        // passes an empty one. The explicit std::string also selects the closing-frame overload.
        return createAnimation(row.format, row.first, row.last, row.delay, std::string(row.closing ? row.closing : ""));
    case FrameOrder::Reverse:
        return createAnimationR(row.format, row.first, row.last, row.delay);
    case FrameOrder::Forward:
        // Forward rows leave the switch for the plain builder below, which also gives the function
        // a return value on every path.
        break;
    }
    return createAnimation(row.format, row.first, row.last, row.delay);
}

void MyAnimation::registerRow(const AnimationRow& row) {
    engine::AnimationCache::getInstance()->addAnimation(build(row), row.name);
}

// Each cache name is the row's stem followed directly by the kind, with no separator added, so a
// separator has to be part of the stem. Runleft and runright become two separate animations built
// from the same frames.
void MyAnimation::registerMonster(const MonsterRow& monster) {
    for (size_t kind = 0; kind < std::size(kMonsterKinds); ++kind) {
        const FrameRange& range = rangeOf(monster, kind);
        // A kind the monster lacks gets no cache entry at all, rather than an empty animation.
        if (!range.present()) continue;
        engine::AnimationCache::getInstance()->addAnimation(
            createAnimation(monster.format, range.first, range.last, range.delay),
            std::string(monster.stem) + kMonsterKinds[kind]);
    }
}

void MyAnimation::releaseName(const std::string& name) {
    engine::AnimationCache::getInstance()->removeAnimation(name);
}

// Walks the kinds with the same test and the same name rule as registerMonster, so it removes
// exactly the names that method added. Change both together.
void MyAnimation::releaseMonster(const MonsterRow& monster) {
    for (size_t kind = 0; kind < std::size(kMonsterKinds); ++kind)
        if (rangeOf(monster, kind).present()) releaseName(std::string(monster.stem) + kMonsterKinds[kind]);
}

// --- sets ---

void MyAnimation::init_jungle() {
    init_Canibal();
    init_Hunter();
    init_Shaman();
    init_Priest();
    init_Shield();
    init_WingRider();
    init_Gorilla();
}

void MyAnimation::init_desert() {
    init_Thug();
    init_Raider();
    init_Wolf();
    init_Immortal();
    init_Fallen();
    init_Munra();
    init_Scorpion();
    init_Wasp_Hornet();
    init_Wasp_Queen();
    init_Executioner();
    init_Tremor();
}

void MyAnimation::init_underground() {
    init_blazefang();
    init_broodguard();
    init_elite();
    init_myrmidon();
    init_nightscale();
    init_Quetza();
}

// The region sets, the bosses and the other heroes are not reached from here; they have their own
// calls.
void MyAnimation::init() {
    init_ArtilleryTower();
    init_ArcherTower();
    init_monster_blood();
    init_reinforce();
    init_BarracksTower();
    init_MageTower();
    init_ArchMageTower();
    init_earthquakeTower();
    init_NecromancerTower();
    init_mechsTower();
    init_CossbowHunterTower();
    init_TotemTower();
    init_others();
    // Hero four's sheet is loaded at start-up, so its names exist whichever hero is chosen.
    init_HeroOrrisen();
}

// --- monsters ---

using namespace monster_animations;

void MyAnimation::init_Thug() {
    registerMonster(kThug);
}
void MyAnimation::init_Raider() {
    registerMonster(kRaider);
}
void MyAnimation::init_Wolf() {
    registerMonster(kWolf);
}
void MyAnimation::init_Immortal() {
    registerMonster(kImmortal);
}
// The six standard kinds come from the monster row; animations that do not fit them are listed as
// plain rows with full names.
void MyAnimation::init_Fallen() {
    registerMonster(kFallen);
    registerRows(kFallenExtras);
}
void MyAnimation::init_Munra() {
    registerMonster(kMunra);
    registerRows(kMunraExtras);
}
void MyAnimation::init_Scorpion() {
    registerMonster(kScorpion);
}
void MyAnimation::init_Wasp_Hornet() {
    registerMonster(kWaspHornet);
}
void MyAnimation::init_Wasp_Queen() {
    registerMonster(kWaspQueen);
}
void MyAnimation::init_Executioner() {
    registerMonster(kExecutioner);
}
void MyAnimation::init_Tremor() {
    registerMonster(kTremor);
    registerRows(kTremorExtras);
}

void MyAnimation::init_Canibal() {
    registerMonster(kCanibal);
}
void MyAnimation::init_Hunter() {
    registerMonster(kHunter);
}
void MyAnimation::init_Shaman() {
    registerMonster(kShaman);
}
void MyAnimation::init_Priest() {
    registerMonster(kPriest);
}
void MyAnimation::init_Shield() {
    registerMonster(kShield);
}
void MyAnimation::init_WingRider() {
    registerMonster(kWingRider);
}
void MyAnimation::init_Gorilla() {
    registerMonster(kGorilla);
}

void MyAnimation::init_blazefang() {
    registerMonster(kBlazefang);
}
void MyAnimation::init_broodguard() {
    registerMonster(kBroodguard);
}
void MyAnimation::init_elite() {
    registerMonster(kElite);
}
void MyAnimation::init_myrmidon() {
    registerMonster(kMyrmidon);
}
void MyAnimation::init_nightscale() {
    registerMonster(kNightscale);
}
void MyAnimation::init_Quetza() {
    registerMonster(kQuetzal);
}

// Registers the boss, its extra rows and its minion together, so one call prepares the whole
// fight.
void MyAnimation::init_BossEfreeti() {
    registerMonster(kBossEfreeti);
    registerRows(kBossEfreetiExtras);
    registerMonster(kEfreeti);
}

void MyAnimation::init_BossCanibal() {
    registerMonster(kBossCanibal);
    registerRows(kBossCanibalExtras);
    registerMonster(kCanibalOffspring);
}

// Names the same three tables as init_BossEfreeti. A table added there must be added here too, or
// its animations stay in the cache.
void MyAnimation::release_BossEfreeti() {
    releaseMonster(kBossEfreeti);
    releaseRows(kBossEfreetiExtras);
    releaseMonster(kEfreeti);
}

void MyAnimation::release_BossCanibal() {
    releaseMonster(kBossCanibal);
    releaseRows(kBossCanibalExtras);
    releaseMonster(kCanibalOffspring);
}

// --- towers, soldiers, effects ---

using namespace tower_animations;

// The row count is deduced from the array type, so a table can grow without any change here, but
// it must be passed as an array and not as a pointer.
void MyAnimation::init_ArtilleryTower() {
    registerRows(kArtilleryTower);
}
void MyAnimation::init_ArcherTower() {
    registerRows(kArcherTower);
}
void MyAnimation::init_monster_blood() {
    registerRows(kMonsterBlood);
}
void MyAnimation::init_reinforce() {
    registerRows(kReinforce);
}
void MyAnimation::init_BarracksTower() {
    registerRows(kBarracksTower);
}
void MyAnimation::init_MageTower() {
    registerRows(kMageTower);
}
void MyAnimation::init_ArchMageTower() {
    registerRows(kArchMageTower);
}
void MyAnimation::init_earthquakeTower() {
    registerRows(kEarthquakeTower);
}
void MyAnimation::init_NecromancerTower() {
    registerRows(kNecromancerTower);
}
void MyAnimation::init_mechsTower() {
    registerRows(kMechsTower);
}
void MyAnimation::init_CossbowHunterTower() {
    registerRows(kCossbowHunterTower);
}
void MyAnimation::init_TotemTower() {
    registerRows(kTotemTower);
}
void MyAnimation::init_others() {
    registerRows(kOthers);
}

// --- heroes ---

using namespace hero_animations;

void MyAnimation::init_HeroKestrun() {
    registerRows(kKestrun);
}
void MyAnimation::init_HeroValdrin() {
    registerRows(kValdrin);
}
void MyAnimation::init_HeroDravick() {
    registerRows(kDravick);
}
void MyAnimation::init_HeroOrrisen() {
    registerRows(kOrrisen);
}
// The hero's rows are split over two tables, and both are needed for the full set.
void MyAnimation::init_HeroFeyrand() {
    registerRows(kFeyrand);
    registerRows(kFeyrandSkill);
}
