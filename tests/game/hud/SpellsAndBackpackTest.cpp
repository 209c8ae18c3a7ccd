// The HUD's spells and backpack on a running battle: recharge timings, arming and casting through the
// touch layer (meteors anywhere, reinforcements only on the road), the six items with their counts in the
// settings store, throws paid when thrown, and no control at work while the game is paused.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/TouchLayer.h"
#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/HitDetectHelper.h"
#include "frame/MyAnimation.h"
#include "frame/StarUpgrades.h"
#include "hud/Backpack.h"
#include "monsters/MonsterList.h"
#include "projectiles/FireBall.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/monsters/StandingMonster.h"
#include "tools/assetgen/Manifest.h"

namespace battle_test {
namespace {

using engine::Vec2;
using Spell = PlayerStateMenu::Spell;

// Fixture that plays the HUD as a player would: the helpers tap window positions rather than call
// a spell or item directly, so whatever lies over a control gets the touch first. The tests then
// read the outcome from the HUD, the touch layer, the game manager and the settings store.
class SpellsAndBackpackTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        MyAnimation::getInstance()->init();
    }
    // Tests that need items call seedItem before this, so the counts are already in the store when
    // the battle is built. Upgrades can be set later, as the meteor start test does.
    void start() { ASSERT_TRUE(startBattle(makeLevelData(1, {{1}}), 0, {{1100, 900}})); }
    // The point is half the content size in the node's own space, so an 80 by 60 button is tapped
    // at its local (40, 30), wherever its parents have moved it.
    void tapNode(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const Vec2 p = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        tap(p.x, p.y);
    }
    // A map point as the window sees it.
    Vec2 onScreen(Vec2 mapPoint) const { return map->convertToWorldSpace(mapPoint); }
    void tapMap(Vec2 mapPoint) {
        const Vec2 p = onScreen(mapPoint);
        tap(p.x, p.y);
    }
    // The monster is registered twice: as a child of the map, which puts it in the scene, and in
    // the live list, which is a separate register and is not filled by addChild.
    BaseMonster* addMonster(Vec2 at, float hp = 100) {
        auto* monster = monster_testing::StandingMonster::make(at, hp, 0);
        map->addChild(monster);
        map->liveMonsters()->add(monster);
        return monster;
    }
    void seedItem(int index, int count) {
        engine::UserDefault::getInstance()->setIntegerForKey(GameManager::getInstance()->keys().shop(index), count);
    }
    // The default of -1 tells a key that was never written from a stored count of 0.
    int storedItem(int index) {
        return engine::UserDefault::getInstance()->getIntegerForKey(GameManager::getInstance()->keys().shop(index), -1);
    }
    void openBackpack() {
        tapNode(hud->getBackpackButton());
        ASSERT_TRUE(hud->getBackpackPanel()->isVisible());
    }
    // The panel is opened anew for each item, because a tap on an item closes it, even when the
    // item's count is 0.
    void useItem(int index) {
        openBackpack();
        tapNode(hud->getBackpackItem(index));
    }
    std::string countLabelOf(int index) {
        // A missing child or one that is not a label gives "?", so the comparison fails with a
        // readable value instead of a null access.
        auto* label =
            dynamic_cast<engine::Label*>(hud->getBackpackItem(index)->getChildByTag(Backpack::kItemCountTag));
        return label ? label->getString() : "?";
    }
    size_t countOnTouchLayer(const char* className) {
        return engine::SceneDump::findByClass(map->getTouchLayer(), className).size();
    }
    // Frames of running game time until the spell is ready (at most `limit` frames).
    int framesUntilReady(Spell spell, int limit) {
        // Returns 0 if the spell is ready already. A result equal to the limit can also mean it
        // never became ready, so callers pass limits above the 2400 and 3000 frames that the two
        // recharges take.
        int frames = 0;
        while (!hud->isSpellReady(spell) && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
    // A road pixel and a pixel off the road, found on the level's road mask.
    bool findRoadAndGround(Vec2& road, Vec2& ground) {
        bool haveRoad = false, haveGround = false;
        // Walks a grid of 20-point steps from (40, 40), row by row, and keeps the first hit of
        // each sort. Both loops stop once the pair is complete; if either sort is missing the
        // result is false and its output is left untouched.
        for (float y = 40; y < 900 && !(haveRoad && haveGround); y += 20)
            for (float x = 40; x < 1100 && !(haveRoad && haveGround); x += 20) {
                // The probe is never dispatched. It only carries a window position to the mask
                // test, which is why the map point is converted first.
                engine::Touch* probe = engine::Touch::create(9, onScreen(Vec2(x, y)));
                const bool on = HitDetectHelper::hitTest(map->getRoadMask(), probe, 0, 0);
                if (on && !haveRoad) {
                    road = Vec2(x, y);
                    haveRoad = true;
                }
                if (!on && !haveGround) {
                    ground = Vec2(x, y);
                    haveGround = true;
                }
            }
        return haveRoad && haveGround;
    }
};

// Both recharges run side by side from the start of the battle, at 60 frames a second: 40 s is
// 2400 frames and 50 s is 3000. The timer shows 100 just after the start and 0 when the spell is
// ready.
TEST_F(SpellsAndBackpackTest, SpellsRechargeIn40And50SecondsOfRunningTime) {
    start();
    EXPECT_FALSE(hud->isSpellReady(Spell::Stone));
    EXPECT_FLOAT_EQ(hud->getStoneTimer()->getPercentage(), 100);
    const int stone = framesUntilReady(Spell::Stone, 4000);
    EXPECT_NEAR(stone, 2400, 1);
    EXPECT_FLOAT_EQ(hud->getStoneTimer()->getPercentage(), 0);
    EXPECT_FALSE(hud->isSpellReady(Spell::Paratrooper));
    // Paused time does not count.
    engine::Director::getInstance()->pause();
    // 600 frames is just what the second spell still lacks (3000 - 2400). If paused time counted,
    // the wait below would be near 0 and the sum near 2400 instead of 3001.
    step(600);
    engine::Director::getInstance()->resume();
    const int paratrooper = framesUntilReady(Spell::Paratrooper, 4000);
    EXPECT_NEAR(stone + paratrooper, 3000 + 1, 2) << "the frame after a resume steps 0 s";
}

TEST_F(SpellsAndBackpackTest, ARechargingSpellCannotBeArmedAndItsTapReachesNothing) {
    start();
    // 10 of the 40 seconds, so the recharge is well under way but far from done.
    stepSeconds(10);
    tapNode(hud->getStoneButton());
    EXPECT_EQ(hud->getStoneButton()->getName(), "inactive");
    EXPECT_FALSE(map->getTouchLayer()->isArmed(TouchMode::Meteors));
}

// Follows one full cycle: ready, armed by the button, cast by the next map touch, recharging. The
// checks straight after the touch show that the recharge starts with the cast and not when the
// meteors land.
TEST_F(SpellsAndBackpackTest, ArmedMeteorsFallAroundTheNextTouchAndTheRechargeStartsAgain) {
    start();
    framesUntilReady(Spell::Stone, 2500);
    tapNode(hud->getStoneButton());
    EXPECT_EQ(hud->getStoneButton()->getName(), "active");
    EXPECT_EQ(hud->getStoneButton()->getFrameName(), "power_portrait_fireball_0002.png");
    // 2000 hit points let the target survive all three meteors, so the damage can be measured.
    BaseMonster* target = addMonster(Vec2(500, 400), 2000);
    tapMap(Vec2(500, 400));
    EXPECT_EQ(countOnTouchLayer("FireBall"), 3u);
    EXPECT_FALSE(hud->isSpellReady(Spell::Stone));
    EXPECT_FLOAT_EQ(hud->getStoneTimer()->getPercentage(), 100);
    EXPECT_EQ(hud->getStoneButton()->getName(), "inactive");
    EXPECT_FALSE(map->getTouchLayer()->isArmed(TouchMode::Meteors));
    // The third landing point is 30 across and 40 down from the monster, exactly 50 away, so the
    // blast must include its edge. 2000 - 500 leaves 1500 points taken by the three together; one
    // miss would show as a higher remainder.
    stepSeconds(0.6f);
    // (470, 380), (500, 430) and (530, 360): the monster at (500, 400) is within 50 of all three.
    EXPECT_FLOAT_EQ(target->getCurrHp(), 500);
    tapNode(hud->getStoneButton());
    EXPECT_EQ(hud->getStoneButton()->getName(), "inactive") << "recharging again";
}

TEST_F(SpellsAndBackpackTest, MeteorStartsFollowTheUpgradesAndCataclysmStaysInTheVisibleMap) {
    start();
    TouchLayer* layer = map->getTouchLayer();
    // The returned points are where the meteors begin, kFallHeight above their landing: (470, 700)
    // falls 320 to (470, 380).
    const std::vector<Vec2> plain = layer->meteorStarts(Vec2(500, 400));
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0], Vec2(470, 700));
    EXPECT_EQ(plain[1], Vec2(500, 750));
    EXPECT_EQ(plain[2], Vec2(530, 680));
    const std::string hellfire =
        GameManager::getInstance()->keys().upgraded(FireBall::kHellfire, star_upgrades::kMeteor);
    const std::string cataclysm =
        GameManager::getInstance()->keys().upgraded(FireBall::kCataclysm, star_upgrades::kMeteor);
    engine::UserDefault::getInstance()->setIntegerForKey(hellfire, 1);
    // Three meteors grow to five with the first upgrade and to nine with the second. The layer
    // sees each new setting on its next call, with no restart of the battle.
    EXPECT_EQ(layer->meteorStarts(Vec2(500, 400)).size(), 5u);
    engine::UserDefault::getInstance()->setIntegerForKey(cataclysm, 1);
    const engine::Rect view = layer->visibleMapRect();
    // Repeated, so that points which differ from call to call are tried many times. The touch is
    // far out on the map, where a spread around it could leave the view.
    for (int round = 0; round < 50; ++round) {
        const std::vector<Vec2> starts = layer->meteorStarts(Vec2(1100, 850));
        ASSERT_EQ(starts.size(), 9u);
        // Entries 0 to 4 belong to the touch itself; 5 to 8 are the four that the second upgrade
        // adds, and only these are held to the visible map. The fall height is taken off because
        // the rule is about the landing, not the start.
        for (size_t i = 5; i < starts.size(); ++i) {
            const Vec2 landing = starts[i] - Vec2(0, FireBall::kFallHeight);
            EXPECT_TRUE(view.containsPoint(landing)) << landing.x << "," << landing.y;
        }
    }
}

TEST_F(SpellsAndBackpackTest, ReinforcementsOffTheRoadShowACrossAndStayArmed) {
    start();
    Vec2 road, ground;
    ASSERT_TRUE(findRoadAndGround(road, ground));
    framesUntilReady(Spell::Paratrooper, 3100);
    tapNode(hud->getParatrooperButton());
    ASSERT_TRUE(map->getTouchLayer()->isArmed(TouchMode::Reinforcements));
    // A refused place must cost nothing: the mode stays armed, the spell stays ready and the
    // button stays active, so the road tap further down works without arming again.
    tapMap(ground);
    EXPECT_TRUE(map->getTouchLayer()->isArmed(TouchMode::Reinforcements));
    EXPECT_TRUE(hud->isSpellReady(Spell::Paratrooper));
    EXPECT_EQ(hud->getParatrooperButton()->getName(), "active");
    bool cross = false;
    for (engine::Node* child : map->getTouchLayer()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The cross is recognised by its frame name among the layer's direct children; children
        // that are not sprites are passed over.
        cross = cross || (sprite && sprite->getFrameName() == TouchLayer::kWrongPlaceFrame);
    }
    EXPECT_TRUE(cross);
    tapMap(road);
    EXPECT_FALSE(map->getTouchLayer()->isArmed(TouchMode::Reinforcements));
    EXPECT_FALSE(hud->isSpellReady(Spell::Paratrooper));
    const auto first = engine::SceneDump::findByClass(map, "ReinforceSoldier1");
    const auto second = engine::SceneDump::findByClass(map, "ReinforceSoldier2");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The pair stands 30 apart and 20 above the touch: a tap at (200, 300) gives (215, 320) and
    // (185, 320). These are map points because the map itself is the parent.
    EXPECT_EQ(first[0]->getPosition(), road + Vec2(15, 20));
    EXPECT_EQ(second[0]->getPosition(), road + Vec2(-15, 20));
    EXPECT_EQ(first[0]->getParent(), map);
}

TEST_F(SpellsAndBackpackTest, ArmingOneSpellDisarmsTheOtherAndASecondTapDisarms) {
    start();
    // Waiting for the slower spell makes both ready, as the other one finished 600 frames earlier.
    framesUntilReady(Spell::Paratrooper, 3100);
    tapNode(hud->getParatrooperButton());
    tapNode(hud->getStoneButton());
    TouchLayer* layer = map->getTouchLayer();
    EXPECT_TRUE(layer->isArmed(TouchMode::Meteors));
    EXPECT_FALSE(layer->isArmed(TouchMode::Reinforcements));
    EXPECT_EQ(hud->getParatrooperButton()->getName(), "inactive");
    // Being displaced by the other spell is not a cast, so no recharge begins.
    EXPECT_TRUE(hud->isSpellReady(Spell::Paratrooper));
    tapNode(hud->getStoneButton());
    EXPECT_FALSE(layer->isArmed(TouchMode::Meteors));
    EXPECT_TRUE(hud->isSpellReady(Spell::Stone)) << "disarming starts no recharge";
}

TEST_F(SpellsAndBackpackTest, NoHudControlWorksWhileThePanelPausesTheGame) {
    seedItem(Backpack::kGolds, 3);
    start();
    // Both spells must be ready, or the taps below would fail for lack of recharge and prove
    // nothing about the panel.
    framesUntilReady(Spell::Paratrooper, 3100);
    hud->addGameOption();
    stepSeconds(0.1f); // still sliding: the dim layer already lies over the controls
    tapNode(hud->getStoneButton());
    // 0.3 s after opening, the slide has ended and the director is paused. The taps so far and
    // those that follow cover both phases.
    stepSeconds(0.2f);
    ASSERT_TRUE(engine::Director::getInstance()->isPaused());
    tapNode(hud->getParatrooperButton());
    tapNode(hud->getBackpackButton());
    EXPECT_FALSE(map->getTouchLayer()->isArmed(TouchMode::Meteors));
    EXPECT_FALSE(map->getTouchLayer()->isArmed(TouchMode::Reinforcements));
    EXPECT_FALSE(hud->getBackpackPanel()->isVisible());
    hud->removeGameOption();
    // The same tap now arms the spell, which shows that the earlier ones were blocked and had not
    // simply missed the button.
    tapNode(hud->getStoneButton());
    EXPECT_TRUE(map->getTouchLayer()->isArmed(TouchMode::Meteors));
}

TEST_F(SpellsAndBackpackTest, BombAircraftClearsEveryMonster15SecondsAfterTheTap) {
    seedItem(Backpack::kNuclearBomb, 2);
    start();
    BaseMonster* a = addMonster(Vec2(300, 300));
    BaseMonster* b = addMonster(Vec2(700, 500));
    const int goldBefore = GameManager::getInstance()->getGold();
    useItem(Backpack::kNuclearBomb);
    // The item is paid at the tap, well before the bomb falls, and the stored count and the label
    // change together.
    EXPECT_EQ(storedItem(Backpack::kNuclearBomb), 1);
    EXPECT_EQ(countLabelOf(Backpack::kNuclearBomb), "1");
    EXPECT_FALSE(hud->getBackpackPanel()->isVisible());
    // The kill lies between 1.4 s and 1.6 s after the tap. Both monsters then pay their money, as
    // they would after any other death.
    stepSeconds(1.4f);
    EXPECT_NE(a->getState(), kStateDead);
    stepSeconds(0.2f);
    EXPECT_EQ(a->getState(), kStateDead);
    EXPECT_EQ(b->getState(), kStateDead);
    EXPECT_EQ(GameManager::getInstance()->getGold(), goldBefore + a->getMoney() + b->getMoney());
}

TEST_F(SpellsAndBackpackTest, IceRodsFiveSecondsApartKeepTheFrostUntilEightSecondsAfterTheSecond) {
    seedItem(Backpack::kIceRod, 2);
    start();
    BaseMonster* m = addMonster(Vec2(400, 300));
    useItem(Backpack::kIceRod);
    EXPECT_EQ(m->getState(), kStateHeld);
    EXPECT_TRUE(hud->isFrostShown());
    for (int tag = PlayerStateMenu::kFrostFirstTag; tag <= PlayerStateMenu::kFrostLastTag; ++tag)
        EXPECT_NE(hud->getChildByTag(tag), nullptr);
    // With the first rod at 0 s and the second at 5 s, the frost must end at 13 s. It is still
    // there at 12.9 s and gone at 13.1 s; an end left over from the first rod would have cleared
    // it at 8 s.
    stepSeconds(5);
    useItem(Backpack::kIceRod);
    EXPECT_EQ(storedItem(Backpack::kIceRod), 0);
    // At a count of 0 the icon switches to its "off" picture.
    EXPECT_EQ(hud->getBackpackItem(Backpack::kIceRod)->getFrameName(), "backPack_icons_off_0002.png");
    stepSeconds(7.9f);
    EXPECT_TRUE(hud->isFrostShown());
    stepSeconds(0.2f);
    EXPECT_FALSE(hud->isFrostShown());
    EXPECT_EQ(hud->getChildByTag(PlayerStateMenu::kFrostFirstTag), nullptr);
}

TEST_F(SpellsAndBackpackTest, ThrowsArePaidWhenThrownAndACancelledThrowKeepsTheItem) {
    seedItem(Backpack::kSphereBomb, 1);
    seedItem(Backpack::kIceBomb, 1);
    start();
    framesUntilReady(Spell::Stone, 2500);
    useItem(Backpack::kSphereBomb);
    EXPECT_TRUE(map->getTouchLayer()->isArmed(TouchMode::SphereBomb));
    EXPECT_EQ(storedItem(Backpack::kSphereBomb), 1) << "armed, not paid";
    // Another spell cancels the throw: the item is still there.
    tapNode(hud->getStoneButton());
    EXPECT_FALSE(map->getTouchLayer()->isArmed(TouchMode::SphereBomb));
    EXPECT_EQ(storedItem(Backpack::kSphereBomb), 1);
    // This second tap disarms the meteors; otherwise the next map touch could belong to them.
    tapNode(hud->getStoneButton());

    BaseMonster* m = addMonster(Vec2(600, 300), 800);
    useItem(Backpack::kIceBomb);
    tapMap(Vec2(600, 300));
    // The throw is paid by the map touch, before the bomb has had its 2 s to act.
    EXPECT_EQ(storedItem(Backpack::kIceBomb), 0);
    EXPECT_EQ(countLabelOf(Backpack::kIceBomb), "0");
    stepSeconds(2.0f);
    EXPECT_EQ(m->getState(), kStateHeld);

    useItem(Backpack::kSphereBomb);
    tapMap(Vec2(600, 300));
    EXPECT_EQ(storedItem(Backpack::kSphereBomb), 0);
    stepSeconds(2.0f);
    // 800 - 500 leaves 300. The ice bomb thrown earlier held the monster but took no hit points,
    // or less would remain.
    EXPECT_FLOAT_EQ(m->getCurrHp(), 300);
}

TEST_F(SpellsAndBackpackTest, LivesAndGoldItemsWithTheirSounds) {
    seedItem(Backpack::kHeartGlass, 1);
    seedItem(Backpack::kGolds, 1);
    start();
    const int lives = GameManager::getInstance()->getLife();
    const int gold = GameManager::getInstance()->getGold();
    useItem(Backpack::kHeartGlass);
    EXPECT_EQ(GameManager::getInstance()->getLife(), lives + 5);
    EXPECT_EQ(audio->playCount("sound/inapp_hearts.wav"), 1);
    useItem(Backpack::kGolds);
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold + 500);
    EXPECT_EQ(audio->playCount("sound/inapp_cash.wav"), 1);
    // The manager's gold changes with the tap; the label is read one frame later, once the HUD has
    // had an update.
    step();
    EXPECT_EQ(hud->getGoldLabel()->getString(), std::to_string(gold + 500));
}

// The item a backpack picture shows, as the art manifest names it ("" when the frame names none).
std::string itemPictured(const assetgen::Manifest& manifest, const std::string& frame) {
    // The first group holding the frame name decides; an empty result matches none of the six item
    // names used below.
    for (const auto& sheet : manifest.sheets())
        for (const auto& group : sheet.groups)
            for (const auto& name : group.names())
                if (name == frame) return group.look.get("item");
    return "";
}

// Each of the six icons, tapped, does what its picture shows; the six pictures show the six items.
TEST_F(SpellsAndBackpackTest, EachItemDoesWhatItsPictureShows) {
    assetgen::Manifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load(std::string(OSTRAKAL_SOURCE_DIR) + "/assets/manifest/manifest.txt", &error)) << error;
    for (int index = 0; index < Backpack::kItemCount; ++index)
        seedItem(index, 1);
    start();
    GameManager* gm = GameManager::getInstance();
    TouchLayer* layer = map->getTouchLayer();
    std::set<std::string> seen;
    for (int index = 0; index < Backpack::kItemCount; ++index) {
        const std::string picture = itemPictured(manifest, hud->getBackpackItem(index)->getFrameName());
        SCOPED_TRACE("icon " + std::to_string(index) + " shows \"" + picture + "\"");
        seen.insert(picture);
        // A new monster each round, 60 points further right, so one held or killed in an earlier
        // round cannot satisfy this round's checks.
        BaseMonster* monster = addMonster(Vec2(300 + 60 * index, 300));
        // Read afresh each round, because the bomb's kills pay only after its own round has
        // checked the gold.
        const int lives = gm->getLife(), gold = gm->getGold();
        useItem(index);
        // Each line is checked in both directions: the pictured item must have its effect, and the
        // other five must not.
        EXPECT_EQ(gm->getLife() - lives, picture == "HEART GLASS" ? 5 : 0);
        EXPECT_EQ(gm->getGold() - gold, picture == "GOLDS" ? 500 : 0);
        EXPECT_EQ(monster->getState() == kStateHeld, picture == "ICE ROD");
        EXPECT_EQ(layer->isArmed(TouchMode::SphereBomb), picture == "SPHERE BOMB");
        EXPECT_EQ(layer->isArmed(TouchMode::IceBomb), picture == "ICE BOMB");
        // Drops a throw this round left armed, so the next round's arming checks begin with
        // nothing armed.
        layer->removeAllListener();
        stepSeconds(1.6f); // the bomb falls 1.5 s after the tap
        EXPECT_EQ(monster->getState() == kStateDead, picture == "NUCLEAR BOMB");
    }
    // Six icons giving six different names means that no picture is missing or shown twice.
    EXPECT_EQ(seen, (std::set<std::string>{"NUCLEAR BOMB", "ICE ROD", "SPHERE BOMB", "ICE BOMB", "HEART GLASS", "GOLDS"}));
}

TEST_F(SpellsAndBackpackTest, AnEmptyOrDamagedCountUsesNothingAndNeverGoesBelowZero) {
    seedItem(Backpack::kGolds, 0);
    // A negative count stands for a damaged setting. It is shown as 0, gives no lives when tapped,
    // and the store holds 0 instead of -4 afterwards.
    seedItem(Backpack::kHeartGlass, -4);
    start();
    EXPECT_EQ(countLabelOf(Backpack::kHeartGlass), "0");
    EXPECT_EQ(hud->getBackpackItem(Backpack::kGolds)->getFrameName(), "backPack_icons_off_0006.png");
    const int gold = GameManager::getInstance()->getGold();
    const int lives = GameManager::getInstance()->getLife();
    useItem(Backpack::kGolds);
    useItem(Backpack::kHeartGlass);
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold);
    EXPECT_EQ(GameManager::getInstance()->getLife(), lives);
    EXPECT_EQ(storedItem(Backpack::kGolds), 0);
    EXPECT_EQ(storedItem(Backpack::kHeartGlass), 0);
    EXPECT_FALSE(hud->getBackpackPanel()->isVisible());
}

TEST_F(SpellsAndBackpackTest, OpeningTheBackpackCancelsAnArmedSpellAndATapOnTheOpenPanelGoesNowhere) {
    start();
    framesUntilReady(Spell::Stone, 2500);
    tapNode(hud->getStoneButton());
    // Opening the panel disarms the meteors just as a second tap on their button would.
    openBackpack();
    EXPECT_FALSE(map->getTouchLayer()->isArmed(TouchMode::Meteors));
    EXPECT_EQ(hud->getStoneButton()->getName(), "inactive");
    hud->showTowerInfo(0);
    EXPECT_FALSE(hud->getBackpackPanel()->isVisible()) << "a bar closes the backpack";
}

} // namespace
} // namespace battle_test
