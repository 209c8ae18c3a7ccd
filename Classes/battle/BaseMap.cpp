/*
 * Runs one battle, from building the field to storing its result. setUpLevel loads the art, lets
 * initMap build images, tables and touch layer, then places hero and flags. The clocks start when
 * the scene's entry has finished: addWaves releases a wave once a flag is full, addMonsters spawns
 * it group by group, and update watches for the end. waveRunning and allWavesSpawned carry the
 * state between these callbacks, and decided lets either victory or defeat act, once. Gold and
 * lives are kept in GameManager; the HUD is held weakly and may be absent.
 */
#include "battle/BaseMap.h"

#include <algorithm>

#include "battle/LevelMapRow.h"
#include "battle/TouchLayer.h"
#include "battle/WaveFlag.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/StoredCounts.h"
#include "hud/Backpack.h"
#include "hud/Failure.h"
#include "hud/PlayerStateMenu.h"
#include "hud/Victory.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterFactory.h"
#include "monsters/MonsterList.h"
#include "towers/BaseTower.h"
#include "units/BaseHero.h"
#include "units/HeroStats.h"

using engine::Vec2;

namespace {

// Lives left above which a campaign win earns 3, then 2 stars.
constexpr int kThreeStarLives = 17;
constexpr int kTwoStarLives = 10;
constexpr int kHeroicStars = 4;
constexpr int kIronStars = 5;
constexpr int kHeroicGems = 5;
constexpr int kIronGems = 10;
// What the heart glass and the gold bag of the backpack give.
constexpr int kHeartGlassLives = 5;
constexpr int kGoldsGold = 500;

engine::UserDefault* settings() {
    return engine::UserDefault::getInstance();
}

} // namespace

// The list exists from construction on, because update, addMonsters and useItem use it without a
// null check.
BaseMap::BaseMap() : monsterList(MonsterList::create()) {}

BaseMap::~BaseMap() = default;

int BaseMap::starValue(int mode, int lives) {
    // Heroic and iron wins have a fixed value whatever lives are left. Both lie above the
    // campaign's best of 3, so a first win in a harder mode still raises the level's record.
    switch (mode) {
    case 1:
        return kHeroicStars;
    case 2:
        return kIronStars;
    default:
        // Both limits are exclusive: 18 lives or more give 3 stars, 11 to 17 give 2, and 10 or
        // fewer give 1.
        if (lives > kThreeStarLives) return 3;
        if (lives > kTwoStarLives) return 2;
        return 1;
    }
}

int BaseMap::gemAward(int mode) {
    switch (mode) {
    case 1:
        return kHeroicGems;
    case 2:
        return kIronGems;
    default:
        return 0;
    }
}

bool BaseMap::isGemAwardPaid(int mode, int gemTaken) {
    if (mode < 1 || mode > 2) return false;
    // Heroic is stored as 2 and iron as 3. With 0 stored, heroic pays (2 > 0); with 2 stored,
    // heroic no longer pays but iron does (3 > 2); with 3 stored, neither pays.
    return mode + 1 > gemTaken;
}

Vec2 BaseMap::mapPositionFor(const engine::Size& window, const engine::Size& map) {
    // For a window of 960 and a map of 1200 the centred offset is -120, which lies between -240
    // and 0 and stays. For a window of 1200 and a map of 960 it is 120, is cut to 0, and is then
    // raised to 240, so the map ends at 1200. Equal sizes give 0.
    auto axis = [](float w, float m) {
        float c = w / 2 - m / 2;
        if (c > 0) c = 0;
        if (c < w - m) c = w - m;
        return c;
    };
    return Vec2(axis(window.width, map.width), axis(window.height, map.height));
}

// --- construction ---

bool BaseMap::setUpLevel(const LevelMapRow& setUp, int difficulty) {
    // The order of the steps matters. The sheets come before initMap, which creates sprites by
    // frame name, and the exit marker is positioned after it, because initMap is what creates
    // defendFlag.
    if (!Layer::init()) return false;
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : setUp.sheets) {
        if (sheet) frames->addSpriteFramesWithFile(sheet);
    }
    // Two numbers are kept: this one names the map a restart builds, while the level set on the
    // next line chooses the level's files and its save keys.
    mapNumber = setUp.classNumber;
    setLevel(setUp.levelNumber);
    battleDifficulty = difficulty;
    // Level and difficulty must be set by now, as initMap names its pictures and loads its tables
    // by them.
    if (!initMap()) return false;
    if (setUp.hasHero) initHero(Vec2(setUp.heroHome.x, setUp.heroHome.y));
    defendFlag->setPosition(Vec2(setUp.exitMarker.x, setUp.exitMarker.y));

    std::vector<Vec2> points;
    for (int i = 0; i < setUp.flagCount; ++i)
        points.emplace_back(setUp.flags[i].x, setUp.flags[i].y);
    addWaveProgressBars(points);
    // Bit i of runningFlags starts flag i, so a value of 5 starts flags 0 and 2 and leaves the
    // others waiting for showWaveProgressBars.
    for (size_t i = 0; i < waveFlags.size(); ++i) {
        if (setUp.runningFlags & (1u << i)) waveFlags.at(i)->restartWaveFlag();
    }

    // The overlay is optional, but a level that names one is refused when its picture cannot be
    // made.
    if (setUp.caveOverlay) {
        auto* cave = engine::Sprite::create(setUp.caveOverlay);
        if (!cave) return false;
        cave->setAnchorPoint(Vec2(0, 0));
        cave->setPosition(Vec2(0, 0));
        addChild(cave, kCaveOverlayZ);
    }

    if (setUp.music == BattleMusic::Jungle)
        SoundManager::playJungleBattle();
    else
        SoundManager::playDesertBattle();
    return true;
}

bool BaseMap::loadLevelFiles() {
    LevelData data;
    // The members are filled only after a successful load, so a refused level leaves them as they
    // were. The tables are then moved out of the local object instead of being copied.
    if (!data.load(level, battleDifficulty)) return false;
    startGold = data.startGold;
    startLife = data.startLife;
    waveCount = data.waveCount;
    waves = std::move(data.waves);
    paths = std::move(data.paths);
    return true;
}

bool BaseMap::initMap() {
    winSize = engine::Director::getInstance()->getWinSize();
    ELOG("level %d", level);
    waveRunning = false;
    allWavesSpawned = false;
    GameManager::getInstance()->currentLevel = level;

    // Stage pictures are numbered from 1 and levels from 0: level 4 shows Stage_5.png. Levels up
    // to kLastScaledLevel take the picture from a loaded sheet, later ones from a file of its own.
    const std::string stage = engine::formatString("Stage_%d.png", level + 1);
    mapSprite = level <= LevelData::kLastScaledLevel ? engine::Sprite::createWithSpriteFrameName(stage)
                                                     : engine::Sprite::create(stage);
    const engine::Size mapSize = mapSprite->getContentSize();
    ELOG("~test winsize x%f mapsize y%f", winSize.width, mapSize.width);
    if (mapSize.width > 0 && winSize.width > mapSize.width) ELOG("scaler is %f", winSize.width / mapSize.width);
    mapSprite->setPosition(Vec2(0, 0));
    mapSprite->setAnchorPoint(Vec2(0, 0));
    addChild(mapSprite, kMapImageZ);

    // Unlike the stage picture, the road mask uses the level number as it is: level 4 takes
    // road4.png.
    roadSprite = engine::Sprite::create(engine::formatString("road/road%d.png", level));
    roadSprite->setPosition(Vec2(0, 0));
    roadSprite->setAnchorPoint(Vec2(0, 0));
    addChild(roadSprite, kMapImageZ);

    // A level whose files are missing or broken is not played (the reader has logged the file and fault).
    if (!loadLevelFiles()) {
        engine::Log::error("level %d (mode %d) cannot be played: its level files were refused", level,
                           battleDifficulty);
        return false;
    }

    // This hook and addTerrains run with the wave and path tables filled, but before the touch
    // layer, the exit marker and the hero exist. Overrides must not use those three.
    addOrnament();
    // addWaves steps the index before it spawns, so starting at -1 makes the first wave index 0.
    currentWave = -1;
    groupIndex = 0;
    addTerrains();

    touchLayer = TouchLayer::create();
    if (!touchLayer) return false;
    // The touch layer gets the map's size and origin, so its coordinates match those of the map.
    touchLayer->setContentSize(mapSize);
    touchLayer->setAnchorPoint(Vec2(0, 0));
    touchLayer->setPosition(Vec2(0, 0));
    addChild(touchLayer, kTouchLayerZ);

    setPosition(mapPositionFor(winSize, mapSprite->getBoundingBox().size));
    ELOG("~test map size x%f y%f", mapSize.width, mapSize.height);
    ELOG("~test visible size x%f y%f", winSize.width, winSize.height);

    defendFlag = engine::Sprite::createWithSpriteFrameName("defendFlag_underground_0069.png");
    addChild(defendFlag, kMapImageZ);
    return true;
}

void BaseMap::bindPlayerStateMenu(PlayerStateMenu* menu) {
    // Only a weak pointer is kept, which is why each use of the HUD in this class tests get()
    // first.
    playerStateMenu = menu;
    if (menu) menu->bindHost(this);
}

// --- clocks ---

void BaseMap::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (battleStarted) return;
    battleStarted = true;
    // The funds are set before update is scheduled, because updateGoldAndLife copies GameManager's
    // values to the HUD each frame and treats zero lives as a possible defeat.
    GameManager::getInstance()->setFunds(startGold, startLife);
    if (PlayerStateMenu* hud = playerStateMenu.get()) {
        hud->setGold(startGold);
        hud->setLife(startLife);
        hud->setWave(0, waveCount);
        hud->startProgressTimers();
    }
    scheduleUpdate();
    schedule(&BaseMap::addWaves, kWaveCheckInterval);
}

void BaseMap::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // What the battle holds lets go of its monsters and towers as it leaves.
    if (monsterList) monsterList->clear();
    mageTowers.clear();
    // The list has just been emptied, and an empty list is part of the victory test. Stopping the
    // callbacks in the same call keeps update from taking this for a win.
    unscheduleAllCallbacks();
}

void BaseMap::update(float dt) {
    // Lives are checked before the win. If the last monster on the map also takes the last life,
    // defeat clears waveRunning and the test below fails.
    updateGoldAndLife();
    // An empty list alone proves nothing, since it is also empty between groups and waves; the
    // last group must have been spawned as well.
    if (waveRunning && allWavesSpawned && monsterList->empty()) {
        waveRunning = false;
        allWavesSpawned = false;
        victory();
    }
}

void BaseMap::updateGoldAndLife() {
    GameManager* gm = GameManager::getInstance();
    if (gm->getLife() > 0) {
        if (PlayerStateMenu* hud = playerStateMenu.get()) {
            hud->setGold(gm->getGold());
            hud->setLife(gm->getLife());
        }
        return;
    }
    // waveRunning is set by the first release and stays set between waves, so zero lives count as
    // a defeat only after that release. defeat clears it, so later frames do not come back here.
    if (waveRunning) defeat();
}

// --- wave flags and release ---

void BaseMap::addWaveProgressBars(std::vector<Vec2> points) {
    for (const Vec2& point : points) {
        WaveFlag* flag = WaveFlag::createWaveFlag();
        if (!flag) {
            engine::Log::error("level %d: a wave flag could not be made", level);
            continue;
        }
        flag->setPosition(point);
        addChild(flag, kWaveFlagZ);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Each flag has its own listener that captures it, so the handler knows which flag was
        // touched without a search.
        listener->onTouchBegan = [this, flag](engine::Touch* touch, engine::Event* event) {
            return onWaveFlagTouch(touch, event, flag);
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, flag);
        waveFlags.pushBack(flag);
    }
}

void BaseMap::showWaveProgressBars(float) {
    for (WaveFlag* flag : waveFlags)
        flag->restartWaveFlag();
}

bool BaseMap::onWaveFlagTouch(engine::Touch* touch, engine::Event*, WaveFlag* flag) {
    const Vec2 p = flag->convertTouchToNodeSpace(touch);
    const engine::Size size = flag->getTimerSize();
    // The rectangle is centred on the flag's origin: a timer of 60 x 60 accepts points from -30 to
    // 30 on both axes.
    const engine::Rect hit(-size.width / 2, -size.height / 2, size.width, size.height);
    if (!hit.containsPoint(p) || !flag->isActive()) return false;
    // The flags act as one group, whichever is touched. An accepted touch calls setSelected on all
    // of them, and stopRespiration goes first only when the touched flag was already selected.
    if (flag->isSelected()) {
        for (WaveFlag* f : waveFlags)
            f->stopRespiration();
    }
    for (WaveFlag* f : waveFlags)
        f->setSelected();
    return true;
}

int BaseMap::groupsInCurrentWave() const {
    // Before the first release the index is -1. Returning 0 for that and for an index past the
    // table lets addMonsters compare against this count before it indexes.
    if (currentWave < 0 || static_cast<size_t>(currentWave) >= waves.size()) return 0;
    return static_cast<int>(waves[static_cast<size_t>(currentWave)].size());
}

void BaseMap::addWaves(float) {
    WaveFlag* full = nullptr;
    for (WaveFlag* flag : waveFlags) {
        // The test is for exactly 100, so a flag that stops just short of it releases nothing. One
        // full flag is enough, as a release serves all of them.
        if (flag->getWavePercentage() == 100.0f) {
            full = flag;
            break;
        }
    }
    if (!full) return;
    // Only waves that exist in the table and in the count are released: the next index must be valid.
    const int playable = std::min(waveCount, static_cast<int>(waves.size()));
    // With a count of 15 and a table of 12, playable is 12 and the last index released is 11.
    if (currentWave + 1 >= playable) return;
    // A wave still being spawned keeps the spawner; the next one waits for it.
    if (isScheduled(&BaseMap::addMonsters)) return;

    waveRunning = true;
    SoundManager::playIncomingWave();
    // The step comes before waveEvent, which sizes the spawner by the groups of the current wave.
    ++currentWave;
    // Without this reset the full flag would ask for another wave at the next check, half a second
    // later.
    for (WaveFlag* flag : waveFlags)
        flag->setWavePercentage(0);
    // The HUD counts waves from 1, so index 0 is shown as wave 1.
    if (PlayerStateMenu* hud = playerStateMenu.get()) hud->setWave(currentWave + 1, waveCount);
    waveEvent();
}

void BaseMap::waveEvent() {
    scheduleSpawner(0);
}

void BaseMap::scheduleSpawner(float firstDelay) {
    schedule(&BaseMap::addMonsters, kSpawnInterval, static_cast<unsigned>(groupsInCurrentWave()), firstDelay);
}

// A wave needs one tick for each group and one more to close it. With 3 groups, the ticks that
// find groupIndex at 0, 1 and 2 spawn, and the fourth finds 3 and goes on to the closing steps.
void BaseMap::addMonsters(float) {
    const int groups = groupsInCurrentWave();
    if (groupIndex < groups) {
        const WaveGroup& group = waves[static_cast<size_t>(currentWave)][static_cast<size_t>(groupIndex)];
        for (const GroupMonster& entry : group) {
            // The level files were checked when they were read: every entry names a path that can be walked.
            // Only a table that did not come from them can name none.
            const MonsterPath* points = LevelData::pathIn(paths, entry.getRoad(), entry.getPath());
            if (!points) continue;
            BaseMonster* monster = createMonster(entry, *points);
            // An entry that gives no monster is passed over and not counted, so monstersSpawned
            // holds just those really put on the map. victory relies on that.
            if (!monster) continue;
            addChild(monster, monster->getLocalZOrder());
            monsterList->add(monster);
            ++monstersSpawned;
        }
        ++groupIndex;
        return;
    }
    // The index has to be back at 0 before the next wave, which starts its groups from here.
    groupIndex = 0;
    unschedule(&BaseMap::addMonsters);
    // The limit must match the one in addWaves. With 10 playable waves, closing index 9 sets
    // allWavesSpawned; if this limit were higher, no further wave would come and update could
    // never find the battle won.
    if (currentWave >= std::min(waveCount, static_cast<int>(waves.size())) - 1) {
        allWavesSpawned = true;
    } else {
        SoundManager::playNextWaveReady();
        scheduleOnce(&BaseMap::showWaveProgressBars, kFlagReturnDelay);
    }
}

BaseMonster* BaseMap::createMonster(const GroupMonster& entry, const MonsterPath& path) {
    // The monster gets its own path and also the whole route table.
    return MonsterFactory::createByCode(entry.getType(), path, paths);
}

void BaseMap::showMonsterInfo(BaseMonster* monster) {
    if (PlayerStateMenu* hud = playerStateMenu.get()) hud->showMonsterInfo(monster);
}

engine::Node* BaseMap::getPanelLayer() const {
    return touchLayer;
}

bool BaseMap::addPanel(engine::Node* panel) {
    // False tells the caller that the panel was not added, so it is not on screen.
    if (!touchLayer || !panel) return false;
    touchLayer->addChild(panel);
    return true;
}

void BaseMap::showTowerInfo(int towerType) {
    if (PlayerStateMenu* hud = playerStateMenu.get()) hud->showTowerInfo(towerType);
}

void BaseMap::removeTowerInfo() {
    if (PlayerStateMenu* hud = playerStateMenu.get()) hud->removeTowerInfo();
}

void BaseMap::closeInfoBars() {
    if (PlayerStateMenu* hud = playerStateMenu.get()) {
        hud->removeTowerInfo();
        hud->removeMonsterInfo();
        hud->removeHeroInfo();
    }
}

void BaseMap::orderHeroMove() {
    // The hero is held weakly and may be missing from the battle, so both parts are tested before
    // the order is passed on.
    if (touchLayer && hero) touchLayer->moveHero(hero.get());
}

void BaseMap::heroSelected() {
    if (PlayerStateMenu* hud = playerStateMenu.get()) hud->setHeroActive();
}

void BaseMap::cancelHeroMove() {
    if (touchLayer) touchLayer->removeMoveHeroPosition();
}

void BaseMap::heroMoveGiven() {
    if (PlayerStateMenu* hud = playerStateMenu.get()) hud->setHeroDisactive();
}

void BaseMap::disarmTouchModes() {
    if (touchLayer) touchLayer->removeAllListener();
}

void BaseMap::armTouchMode(TouchMode mode) {
    if (touchLayer) touchLayer->arm(mode);
}

void BaseMap::touchModeUsed(TouchMode mode) {
    PlayerStateMenu* hud = playerStateMenu.get();
    if (!hud) return;
    // The two spells are reported through calls of their own, while the two bombs are backpack
    // items and are reported by their item number.
    switch (mode) {
    case TouchMode::Meteors:
        hud->startStone();
        break;
    case TouchMode::Reinforcements:
        hud->startParatrooper();
        break;
    case TouchMode::IceBomb:
        hud->itemThrown(Backpack::kIceBomb);
        break;
    case TouchMode::SphereBomb:
        hud->itemThrown(Backpack::kSphereBomb);
        break;
    }
}

engine::Node* BaseMap::getRoadMask() const {
    return roadSprite;
}

BaseHero* BaseMap::getBattleHero() const {
    // The hero is kept as a plain node, so the cast gives null both when there is no hero and when
    // the node is of another type.
    return dynamic_cast<BaseHero*>(hero.get());
}

void BaseMap::useItem(int item) {
    GameManager* gm = GameManager::getInstance();
    // Only items that work at once have a case here. The ice and sphere bombs are thrown through a
    // touch mode and reported in touchModeUsed; any other number does nothing.
    switch (item) {
    case Backpack::kNuclearBomb:
        // A copy: each blast takes its monster off the list.
        for (BaseMonster* monster : monsterList->snapshot())
            monster->explosion();
        break;
    case Backpack::kIceRod:
        for (BaseMonster* monster : monsterList->snapshot())
            monster->frozen();
        break;
    case Backpack::kHeartGlass:
        SoundManager::playHearts();
        gm->gainLives(kHeartGlassLives);
        break;
    case Backpack::kGolds:
        SoundManager::playCash();
        gm->earn(kGoldsGold);
        break;
    default:
        break;
    }
}

void BaseMap::addMageTower(BaseTower* tower) {
    mageTowers.pushBack(tower);
}

void BaseMap::removeMageTower(BaseTower* tower) {
    mageTowers.eraseObject(tower);
}

int BaseMap::mageTowerCount() const {
    return static_cast<int>(mageTowers.size());
}

// --- hero ---

const HeroRow* BaseMap::chosenHero() {
    return hero_stats::findSaved(settings()->getStringForKey(GameManager::getInstance()->keys().heroUsed(), ""));
}

void BaseMap::loadChosenHeroArt() {
    if (const HeroRow* row = chosenHero()) hero_stats::loadArt(*row);
}

void BaseMap::initHero(Vec2 home) {
    const HeroRow* row = chosenHero();
    // A battle can be played without a hero: with no row or no node the function just returns, and
    // setUpLevel carries on.
    if (!row) return;
    engine::Node* made = createHero(*row, home);
    if (!made) return;
    if (row->spawnLog) ELOG("%s", row->spawnLog);
    // This pointer is weak; it is the addChild below that makes the map hold the hero.
    hero = made;
    addChild(made, kHeroZ);
}

engine::Node* BaseMap::createHero(const HeroRow& row, Vec2 home) {
    return row.make ? row.make(home) : nullptr;
}

// --- the end of a battle ---

void BaseMap::clearTouchLayer() {
    if (!touchLayer) return;
    // Armed modes and the hero's move order are ended before the children go, so no touch mode
    // stays armed on a decided battle.
    touchLayer->removeAllListener();
    touchLayer->removeMoveHeroPosition();
    touchLayer->removeAllChildren();
}

void BaseMap::victory() {
    // Whichever of victory and defeat comes first wins; this check also keeps a second call from
    // paying twice.
    if (decided) return;
    decided = true;
    unscheduleUpdate();
    unschedule(&BaseMap::addWaves);
    unschedule(&BaseMap::addMonsters);

    GameManager* gm = GameManager::getInstance();
    const SlotKeys& keys = gm->keys();
    engine::UserDefault* ud = settings();
    const int L = getLevel();
    const std::string recordKey = keys.levelStar(L);
    // Stored counts are clamped as read and added with saturation: the file may hold any integer.
    using SC = StoredCounts;
    const int previous = SC::read(recordKey, 0, SC::kMaxLevelStars);
    // A battle in which no monster came is no result: nothing is recorded or paid.
    const bool counts = monstersSpawned > 0;
    if (!counts) engine::Log::error("level %d: won without a single monster; no result is recorded", L);
    // A record of 0 means the level had not been won before. Winning level 4 for the first time
    // stores 5; a repeated win leaves the key alone.
    if (counts && previous == 0) ud->setIntegerForKey(keys.newDown(), L + 1);

    const int stars = counts ? starValue(battleDifficulty, gm->getLife()) : 0;
    // Only the improvement is added to the totals. Going from 2 stars to 3 adds 1 to both star and
    // starLeft and sets the record to 3; an equal or worse result changes nothing.
    if (stars > previous) {
        const int gained = stars - previous;
        ud->setIntegerForKey(keys.star(),
                             SC::addClamped(SC::read(keys.star(), 0, SC::kMaxStarTotal), gained, 0, SC::kMaxStarTotal));
        ud->setIntegerForKey(recordKey, stars);
        ud->setIntegerForKey(keys.starLeft(), SC::addClamped(SC::read(keys.starLeft(), 0, SC::kMaxStarTotal), gained, 0,
                                                             SC::kMaxStarTotal));
    }

    // Read before the payment, because the panel is given the old amount together with the award.
    const int gemsBefore = SC::read(keys.gem(), 0, SC::kMaxGems);
    const int gemTaken = SC::read(keys.gemTaken(L), 0, SC::kMaxGemTaken);
    ELOG("last, is gem taken %d", gemTaken);
    const int award = gemAward(battleDifficulty);
    const bool paid = counts && award > 0 && isGemAwardPaid(battleDifficulty, gemTaken);
    if (paid) ud->setIntegerForKey(keys.gem(), SC::addClamped(gemsBefore, award, 0, SC::kMaxGems));

    Victory* panel = Victory::createVictory(stars, award, gemsBefore, paid, battleDifficulty, L);
    clearTouchLayer();
    // The results are already written at this point, so a panel that cannot be made costs only the
    // display.
    if (!panel) {
        engine::Log::error("level %d: the victory panel could not be made", L);
        return;
    }
    // The panel gets the map number and not the level, since the two differ for the last map.
    panel->battleLevel = getMapNumber();
    panel->battleDifficulty = battleDifficulty;
    if (PlayerStateMenu* hud = playerStateMenu.get()) hud->addChild(panel, PlayerStateMenu::kVictoryZ);
}

void BaseMap::defeat() {
    if (decided) return;
    decided = true;
    waveRunning = false;
    PlayerStateMenu* hud = playerStateMenu.get();
    // updateGoldAndLife returns without touching the HUD once lives reach 0, so the final 0 has to
    // be shown here.
    if (hud) hud->setLife(0);
    // Stops all callbacks at once, including a spawner still at work and a delayed return of the
    // flags, so nothing more is released behind the panel.
    unscheduleAllCallbacks();
    for (WaveFlag* flag : waveFlags)
        flag->stopRespiration();
    Failure* panel = Failure::create();
    clearTouchLayer();
    if (!panel) {
        engine::Log::error("level %d: the defeat panel could not be made", getLevel());
        return;
    }
    panel->battleLevel = getMapNumber();
    panel->battleDifficulty = battleDifficulty;
    if (hud) hud->addChild(panel, PlayerStateMenu::kFailureZ);
}
