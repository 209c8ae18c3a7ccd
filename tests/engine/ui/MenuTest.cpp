/*
 * Taps and drags on a Menu and checks which item calls back, which look is shown and which touches
 * fall through to the scene below. The menu claims a touch that begins on a usable item, follows
 * the finger while it moves and calls the item on release if the finger is then over it. The tests
 * read the outcome from senders, filled by item callbacks, and from backgroundTouches, counted by
 * a listener on a layer behind the menu.
 */
#include "engine/ui/Menu.h"

#include <vector>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemSprite;
using engine::MenuItemToggle;
using engine::Node;
using engine::Ref;
using engine::Size;
using engine::Vec2;

// A bare node with a size is enough as a picture, since these tests look at size, scale and
// visibility, not at pixels.
Node* picture(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// A scene with a full-window listener under a menu; the menu's item is 100x50 centred on (200, 100).
class MenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        background = engine::Layer::create();
        scene->addChild(background);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++backgroundTouches;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                      background);
        normal = picture(100, 50);
        selected = picture(100, 50);
        item = MenuItemSprite::create(normal, selected, [this](Ref* sender) { senders.push_back(sender); });
        item->setPosition(Vec2(200, 100));
        holder = Node::create();
        scene->addChild(holder);
        menu = Menu::createWithItems({item});
        holder->addChild(menu);
        step();
    }

public:
    // Public so that the capture-free case lambdas can change the item, the menu and the holder
    // through a MenuTest&.
    engine::Scene* scene = nullptr;
    engine::Layer* background = nullptr;
    Node* holder = nullptr;
    Node* normal = nullptr;
    Node* selected = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    std::vector<Ref*> senders;
    int backgroundTouches = 0;
};

// The item covers x 150..250 and y 75..125: (160, 80) lies near its corner and (260, 100) is 10
// past its right edge.
TEST_F(MenuTest, TapOnAnItemCallsBackWithTheSenderAndSwallowsTheTouch) {
    tap(160, 80);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], item);
    EXPECT_EQ(backgroundTouches, 0);

    tap(260, 100); // beside the item: not claimed
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_EQ(backgroundTouches, 1);
}

TEST_F(MenuTest, HiddenOrDisabledItemsAndHiddenAncestorsLetTheTouchThrough) {
    struct Case {
        const char* what;
        void (*apply)(MenuTest&);
    };
    const Case cases[] = {
        {"hidden item", [](MenuTest& t) { t.item->setVisible(false); }},
        {"disabled item", [](MenuTest& t) { t.item->setEnabled(false); }},
        {"disabled menu", [](MenuTest& t) { t.menu->setEnabled(false); }},
        {"hidden menu", [](MenuTest& t) { t.menu->setVisible(false); }},
        {"hidden ancestor", [](MenuTest& t) { t.holder->setVisible(false); }},
    };
    for (const Case& c : cases) {
        c.apply(*this);
        tap(200, 100);
        EXPECT_TRUE(senders.empty()) << c.what;
        EXPECT_EQ(backgroundTouches, 1) << c.what;
        backgroundTouches = 0;
        // Switches everything back on whichever case ran, so the cases stay independent and need
        // no undo of their own.
        item->setVisible(true);
        item->setEnabled(true);
        menu->setEnabled(true);
        menu->setVisible(true);
        holder->setVisible(true);
    }
    tap(200, 100);
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, SelectedLookFollowsTheFingerAndSlidingOffCancels) {
    touchDown(0, 200, 100);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());

    // The menu keeps the touch it claimed, so it still sees the finger outside the item and can
    // take the selected look away.
    touchMove(0, 400, 300);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    touchUp(0, 400, 300);
    EXPECT_TRUE(senders.empty());

    // Back onto the item before the release: it counts.
    touchDown(0, 200, 100);
    touchMove(0, 400, 300);
    touchMove(0, 210, 110);
    EXPECT_TRUE(item->isSelected());
    touchUp(0, 210, 110);
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(backgroundTouches, 0);
}

// The 80x80 picture at scale 0.5 gives a 40x40 item covering x 580..620 and y 280..320, so (615,
// 315) hits. Unscaled it would reach to 640, so (630, 330) tells the two sizes apart.
TEST_F(MenuTest, OnePictureServesBothLooksAndScaledPicturesKeepTheTouchAreaOnWhatIsShown) {
    Node* both = picture(80, 80);
    both->setScale(0.5f);
    MenuItemSprite* small = MenuItemSprite::create(both, both, [this](Ref* s) { senders.push_back(s); });
    small->setPosition(Vec2(600, 300));
    menu->addChild(small);
    step();
    EXPECT_EQ(small->getContentSize(), Size(40, 40));

    touchDown(0, 615, 315);
    // Here the normal and the selected look are the same node; hiding the one after showing the
    // other would make it vanish while pressed.
    EXPECT_TRUE(both->isVisible());
    touchUp(0, 615, 315);
    EXPECT_EQ(senders.size(), 1u);
    tap(630, 330); // inside the unscaled picture's area only
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, ToggleAdvancesBeforeTheCallbackAndCycles) {
    std::vector<unsigned> seen;
    // The callback reads the index from the sender, so seen records whether the toggle had already
    // advanced when it was called.
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        [&seen](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        {MenuItemSprite::create(picture(60, 60), nullptr), MenuItemSprite::create(picture(60, 60), nullptr),
         MenuItemSprite::create(picture(60, 60), nullptr)});
    toggle->setTag(1);
    toggle->setPosition(Vec2(500, 500));
    menu->addChild(toggle);
    step();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_TRUE(toggle->getSubItems().at(0)->isVisible());

    // From index 0 three taps give 1, 2 and, past the last of the three items, 0 again.
    for (int i = 0; i < 3; ++i)
        tap(500, 500);
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0}));
    EXPECT_FALSE(toggle->getSubItems().at(2)->isVisible());

    // Setting the index by code shows the item without calling back: seen still has three entries
    // below, after this and a tap on the disabled toggle.
    toggle->setSelectedIndex(2);
    EXPECT_TRUE(toggle->getSubItems().at(2)->isVisible());
    toggle->setEnabled(false);
    tap(500, 500);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(toggle->getSelectedIndex(), 2u);
    EXPECT_EQ(menu->getChildByTag(1), toggle);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // The first tap is claimed by the menu although its callback removes it; the second finds no
    // menu and is the one touch the background counts.
    item->setCallback([this](Ref*) { menu->removeFromParent(); });
    tap(200, 100);
    step();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    tap(200, 100);
    EXPECT_EQ(backgroundTouches, 1);
}

} // namespace
