// The battle's touch layer: panning within the map image's bounds, the drag threshold, a drag's end that no
// build spot takes for a tap, plain taps closing the HUD's information bars, and hero move orders.
#include <memory>

#include <gtest/gtest.h>

#include "battle/TouchLayer.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/scene/Sprite.h"
#include "tests/game/battle/BattleFixture.h"
#include "towers/Terrain.h"

namespace {

using engine::Size;
using engine::Vec2;

constexpr const char* kConfirmSound = "sound/Sound_RallyPointPlaced.wav";
constexpr int kSpotTag = 7;
const Vec2 kSpotPoint(600, 500);

// The least hero a move order needs: it remembers what it was told.
class OrderedHero : public engine::Node, public TouchLayer::MoveOrderTarget {
public:
    static OrderedHero* create() {
        auto* hero = new OrderedHero();
        hero->init();
        hero->autorelease();
        return hero;
    }
    void runToLocation(Vec2 mapPoint) override {
        ++orders;
        target = mapPoint;
    }
    void setIsActive(bool value) override { active = value; }

    int orders = 0;
    Vec2 target;
    bool active = true;
};

class TouchLayerTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The map image of the test map (1200 x 1000) and the build spot's picture.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sprite_level3_2-hd.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("towers-hd.plist");
    }
    void TearDown() override {
        engine::Director::getInstance()->setRenderView(nullptr);
        BattleTest::TearDown();
    }

    // A battle with one build spot at kSpotPoint and a flag out of the way that never fills.
    void start() {
        ASSERT_NE(startBattle(battle_test::makeLevelData(1, {{1}}), 0, {{40, 40}}, 0u), nullptr);
        layer = map->getTouchLayer();
        ASSERT_NE(layer, nullptr);
        spot = murn::Terrain::createTerrain(1);
        spot->setPosition(kSpotPoint);
        spot->setTag(kSpotTag);
        map->addChild(spot, 5);
        step();
    }
    void useWindow(float width, float height) {
        auto* view = engine::RenderView::createWithRect("test", engine::Rect(0, 0, width, height));
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::ShowAll);
        engine::Director::getInstance()->setRenderView(view);
    }
    Vec2 onScreen(Vec2 mapPoint) const { return map->convertToWorldSpace(mapPoint); }
    Vec2 spotOnScreen() const { return onScreen(spot->getPosition()); }
    void showTowerBar() { hud->showInfoBar(engine::Node::create(), PlayerStateMenu::kTowerInfoTag); }
    bool towerBarShown() const { return hud->getChildByTag(PlayerStateMenu::kTowerInfoTag) != nullptr; }
    engine::Sprite* confirmMark() const {
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getFrameName() == TouchLayer::kConfirmFrame) return sprite;
        }
        return nullptr;
    }

    TouchLayer* layer = nullptr;
    murn::Terrain* spot = nullptr;
};

TEST(TouchLayerBounds, KeepsTheMapImageCoveringTheWindow) {
    struct Case {
        Size window;
        Size map;
        Vec2 wanted;
        Vec2 placed;
    };
    const Case cases[] = {
        {{960, 640}, {1200, 1000}, {50, 20}, {0, 0}},
        {{960, 640}, {1200, 1000}, {-500, -500}, {-240, -360}},
        {{960, 640}, {1200, 1000}, {-100, -200}, {-100, -200}},
        // As wide as the window: no sideways room at all.
        {{1200, 640}, {1200, 1000}, {-30, -10}, {0, -10}},
        // Larger art pans to its own edges, not to those of a 1200 x 1000 map.
        {{960, 640}, {1400, 1100}, {-500, -500}, {-440, -460}},
        // Art narrower than the window stays with its far edge at the window's, as the map was placed.
        {{960, 640}, {900, 1000}, {-20, 0}, {60, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 placed = TouchLayer::clampMapPosition(c.wanted, c.window, c.map);
        EXPECT_FLOAT_EQ(placed.x, c.placed.x) << c.window.width << " " << c.map.width << " " << c.wanted.x;
        EXPECT_FLOAT_EQ(placed.y, c.placed.y) << c.window.height << " " << c.map.height << " " << c.wanted.y;
    }
}

TEST_F(TouchLayerTest, DraggingPansTheMapWithinItsBounds) {
    start();
    const Vec2 home = map->getPosition();
    EXPECT_EQ(home, Vec2(-120, -180));
    drag(Vec2(500, 300), Vec2(460, 270));
    EXPECT_EQ(map->getPosition(), home + Vec2(-40, -30));
    drag(Vec2(100, 100), Vec2(900, 600));
    EXPECT_EQ(map->getPosition(), Vec2(0, 0));
    // Away from the HUD's pause button in the top right corner.
    drag(Vec2(700, 500), Vec2(10, 10), 10);
    EXPECT_EQ(map->getPosition(), Vec2(-240, -360));
}

TEST_F(TouchLayerTest, AWindowAsWideAsTheMapOnlyPansUpAndDown) {
    useWindow(1200, 640);
    start();
    EXPECT_EQ(map->getPosition(), Vec2(0, -180));
    drag(Vec2(600, 300), Vec2(500, 250));
    EXPECT_EQ(map->getPosition(), Vec2(0, -230));
}

TEST_F(TouchLayerTest, MovesOfMoreThanFiveWholePointsMakeADrag) {
    struct Case {
        Vec2 move;
        bool drag;
    };
    const Case cases[] = {
        {{5.9f, 0}, false}, {{-5.9f, 5.9f}, false}, {{6, 0}, true}, {{0, -6}, true}, {{-6.5f, 1}, true},
    };
    for (const Case& c : cases) {
        start();
        const Vec2 from = spotOnScreen(), mapBefore = map->getPosition();
        touchDown(0, from.x, from.y);
        touchMove(0, from.x + c.move.x, from.y + c.move.y);
        touchUp(0, from.x + c.move.x, from.y + c.move.y);
        // Every move pans, below the threshold too; only a drag keeps its end from the spot.
        EXPECT_NEAR(map->getPosition().x, mapBefore.x + c.move.x, 1e-3) << c.move.x << "," << c.move.y;
        EXPECT_NEAR(map->getPosition().y, mapBefore.y + c.move.y, 1e-3) << c.move.x << "," << c.move.y;
        EXPECT_EQ(spot->isMenuShown(), !c.drag) << c.move.x << "," << c.move.y;
        EXPECT_FALSE(layer->isPanning());
    }
}

// A move far beyond any int is still a drag, and the map stays within its bounds.
TEST_F(TouchLayerTest, AMoveFarOffTheScreenIsADragThatKeepsTheMapInBounds) {
    start();
    const Vec2 from = spotOnScreen();
    touchDown(0, from.x, from.y);
    touchMove(0, 1e30f, -1e30f);
    touchUp(0, 1e30f, -1e30f);
    EXPECT_FALSE(spot->isMenuShown());
    EXPECT_EQ(map->getPosition(), Vec2(0, -360));
}

TEST_F(TouchLayerTest, ADragEndingOnASpotNeitherOpensItNorClosesTheBarsButTheNextTapDoes) {
    start();
    showTowerBar();
    // The spot moves with the map under the finger, so the finger is lifted on it.
    const Vec2 from = spotOnScreen();
    drag(from, from + Vec2(-40, -30));
    ASSERT_EQ(spotOnScreen(), from + Vec2(-40, -30));
    EXPECT_FALSE(spot->isMenuShown());
    EXPECT_TRUE(towerBarShown());

    const Vec2 now = spotOnScreen();
    tap(now.x, now.y);
    EXPECT_TRUE(spot->isMenuShown());
    EXPECT_FALSE(towerBarShown());
    EXPECT_TRUE(layer->getChildByTag(kSpotTag)) << "the spot's build ring is on the touch layer";
}

TEST_F(TouchLayerTest, ACancelledDragLeavesTheNextTapATap) {
    start();
    showTowerBar();
    const Vec2 from = spotOnScreen();
    touchDown(0, from.x, from.y);
    touchMove(0, from.x + 40, from.y + 30);
    engine::Director::getInstance()->queueTouchCancelled(0, from + Vec2(40, 30));
    step();
    ASSERT_FALSE(spot->isMenuShown());

    const Vec2 now = spotOnScreen();
    tap(now.x, now.y);
    EXPECT_TRUE(spot->isMenuShown());
    EXPECT_FALSE(towerBarShown());
}

TEST_F(TouchLayerTest, ATapOnEmptyGroundClosesTheInformationBars) {
    start();
    for (int tag : {PlayerStateMenu::kTowerInfoTag, PlayerStateMenu::kMonsterInfoTag, PlayerStateMenu::kHeroInfoTag}) {
        hud->showInfoBar(engine::Node::create(), tag);
        ASSERT_TRUE(hud->getChildByTag(tag));
        const Vec2 ground = onScreen(Vec2(300, 300));
        tap(ground.x, ground.y);
        EXPECT_FALSE(hud->getChildByTag(tag)) << tag;
    }
    EXPECT_FALSE(spot->isMenuShown());
}

TEST_F(TouchLayerTest, AHeroOrderSendsTheHeroToTheTappedPointWithAConfirmMark) {
    start();
    auto* hero = OrderedHero::create();
    map->addChild(hero, 99);
    layer->moveHero(hero);
    ASSERT_TRUE(layer->isMoveHeroArmed());

    // The order takes the touch: the spot under it does not open.
    const Vec2 at = spotOnScreen();
    tap(at.x, at.y);
    EXPECT_EQ(hero->orders, 1);
    EXPECT_EQ(hero->target, kSpotPoint);
    EXPECT_FALSE(hero->active);
    EXPECT_FALSE(spot->isMenuShown());
    EXPECT_FALSE(layer->isMoveHeroArmed());
    ASSERT_NE(confirmMark(), nullptr);
    EXPECT_EQ(confirmMark()->getPosition(), kSpotPoint);
    EXPECT_EQ(audio->playCount(kConfirmSound), 1);
    stepSeconds(1.1f);
    EXPECT_EQ(confirmMark(), nullptr);

    // Disarmed: the next tap is an ordinary one.
    tap(at.x, at.y);
    EXPECT_EQ(hero->orders, 1);
    EXPECT_TRUE(spot->isMenuShown());
}

TEST_F(TouchLayerTest, ADragDuringAHeroOrderOnlyPansAndTheOrderWaitsForATap) {
    start();
    auto* hero = OrderedHero::create();
    map->addChild(hero, 99);
    layer->moveHero(hero);
    const Vec2 before = map->getPosition();
    drag(Vec2(500, 300), Vec2(440, 260));
    EXPECT_EQ(map->getPosition(), before + Vec2(-60, -40));
    EXPECT_EQ(hero->orders, 0);
    EXPECT_TRUE(layer->isMoveHeroArmed());
    EXPECT_EQ(audio->playCount(kConfirmSound), 0);

    tap(400, 200);
    EXPECT_EQ(hero->orders, 1);
    EXPECT_EQ(hero->target, map->convertToNodeSpace(Vec2(400, 200)));
    EXPECT_FALSE(layer->isMoveHeroArmed());
}

TEST_F(TouchLayerTest, RemovingTheArmedModesLeavesTheHeroOrderAndPanning) {
    start();
    layer->removeAllListener();
    layer->removeAllListener();
    auto* hero = OrderedHero::create();
    map->addChild(hero, 99);
    layer->moveHero(hero);
    layer->removeAllListener();
    EXPECT_TRUE(layer->isMoveHeroArmed());
    tap(400, 200);
    EXPECT_EQ(hero->orders, 1);

    const Vec2 before = map->getPosition();
    drag(Vec2(500, 300), Vec2(520, 320));
    EXPECT_EQ(map->getPosition(), before + Vec2(20, 20));
}

TEST_F(TouchLayerTest, AnOrderForAHeroThatIsGoneDisarmsWithoutAMark) {
    start();
    auto* hero = OrderedHero::create();
    map->addChild(hero, 99);
    layer->moveHero(hero);
    hero->removeFromParent();
    step();
    tap(400, 200);
    EXPECT_FALSE(layer->isMoveHeroArmed());
    EXPECT_EQ(confirmMark(), nullptr);
    EXPECT_EQ(audio->playCount(kConfirmSound), 0);
}

} // namespace
