/*
 * Sends simulated touches to a Button in a running scene and checks the events it reports, its
 * clicks and the picture it shows. The fixture writes small PNG files, points the asset root at
 * them and puts a listener under the button, so a test has three records to read after a touch:
 * events, clicks and backgroundTouches. They add up within a test unless it resets them. Asset
 * root and frame cache are shared singletons, and TearDown puts both back.
 */
#include "engine/ui/Button.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Button;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Type = engine::Widget::TouchEventType;

constexpr const char* kFrameName = "test_button_frame.png";

SDL_Surface* solid(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    return s;
}

// Image files in a temporary asset root and one frame in the frame cache; a full-window listener under the
// button counts the touches that get through.
class ButtonTest : public testing_support::EngineTest {
protected:
    // The old asset root is saved before it is replaced, and the new one is set before
    // Button::create, whose file names are relative to it. The background joins the scene before
    // the holder, so it lies below the button and gets the touches the button lets through.
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = engine::FileUtils::getInstance()->getAssetRoot();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        root_ = fs::temp_directory_path() / ("ostrakal-button-" + std::to_string(getpid()));
        fs::create_directories(root_);
        for (auto [name, w, h] : {std::tuple{"normal.png", 80, 40}, {"pressed.png", 80, 40}, {"off.png", 60, 30}}) {
            SDL_Surface* s = solid(w, h);
            IMG_SavePNG(s, (root_ / name).string().c_str());
            SDL_FreeSurface(s);
        }
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(engine::Texture2D::createWithSurface(solid(50, 70))), kFrameName);

        scene = runEmptyScene();
        auto* background = engine::Layer::create();
        scene->addChild(background);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The comma expression counts the touch and then yields true, which claims it.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++backgroundTouches, true; };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                      background);
        holder = engine::Node::create();
        scene->addChild(holder);
        button = Button::create("normal.png", "pressed.png", "off.png");
        button->setPosition(Vec2(300, 200));
        button->addTouchEventListener([this](engine::Ref* sender, Type type) {
            EXPECT_EQ(sender, button);
            events.push_back(type);
        });
        button->addClickEventListener([this](engine::Ref*) { ++clicks; });
        holder->addChild(button);
        step();
    }
    // The frame cache and the asset root are restored before the files go, so a later test does
    // not look for a name in the deleted directory.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kFrameName);
        engine::FileUtils::getInstance()->setAssetRoot(oldRoot_);
        fs::remove_all(root_);
        EngineTest::TearDown();
    }

public:
    // Public because the case lambdas reach the fields through a ButtonTest&; from a test body,
    // which is a derived class, protected members could not be read that way.
    fs::path root_;
    std::string oldRoot_;
    engine::Scene* scene = nullptr;
    engine::Node* holder = nullptr;
    Button* button = nullptr;
    std::vector<Type> events;
    int clicks = 0;
    int backgroundTouches = 0;
};

// Centred on (300, 200) and 80x40 large, the button covers x 260..340 and y 180..220: (310, 210)
// hits it, (500, 500) and (400, 200) miss.
TEST_F(ButtonTest, ReleaseOnTheButtonIsEndedAndAClickReleaseOffItIsCanceled) {
    EXPECT_EQ(button->getContentSize(), Size(80, 40));
    tap(310, 210);
    EXPECT_EQ(events, (std::vector<Type>{Type::Began, Type::Ended}));
    EXPECT_EQ(clicks, 1);

    events.clear();
    touchDown(0, 300, 200);
    touchMove(0, 500, 500);
    EXPECT_FALSE(button->isHighlighted());
    touchUp(0, 500, 500);
    // The release far away still reaches the button, because it claimed the touch at its
    // beginning, but it arrives as Canceled and adds no click.
    EXPECT_EQ(events, (std::vector<Type>{Type::Began, Type::Moved, Type::Canceled}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backgroundTouches, 0);

    tap(400, 200); // beside the button
    EXPECT_EQ(backgroundTouches, 1);
}

TEST_F(ButtonTest, IgnoresTouchesWhenDisabledOrHidden) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas capture nothing and get the test as an argument.
        // With true they set up the obstacle, with false they remove it again.
        void (*apply)(ButtonTest&, bool on);
    };
    const Case cases[] = {
        {"disabled", [](ButtonTest& t, bool on) { t.button->setEnabled(!on); }},
        {"hidden", [](ButtonTest& t, bool on) { t.button->setVisible(!on); }},
        {"hidden ancestor", [](ButtonTest& t, bool on) { t.holder->setVisible(!on); }},
        {"touch off", [](ButtonTest& t, bool on) { t.button->setTouchEnabled(!on); }},
    };
    for (const Case& c : cases) {
        c.apply(*this, true);
        tap(300, 200);
        EXPECT_TRUE(events.empty()) << c.what;
        EXPECT_EQ(backgroundTouches, 1) << c.what;
        backgroundTouches = 0;
        c.apply(*this, false);
    }
    tap(300, 200);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LooksFollowTheStateAndZoomWhilePressed) {
    EXPECT_EQ(button->getShownImage(), button->getNormalImage());
    EXPECT_FALSE(button->getPressedImage()->isVisible());

    struct Case {
        float zoom;
        float heldScale;
    };
    // The held scale is 1 + zoom: the default has to be 0.1 to give 1.1, zero leaves the size
    // alone and -0.05 shrinks the picture to 0.95.
    for (const Case c : {Case{Button::kDefaultZoomScale, 1.1f}, Case{0.0f, 1.0f}, Case{-0.05f, 0.95f}}) {
        button->setZoomScale(c.zoom);
        touchDown(0, 300, 200);
        EXPECT_EQ(button->getShownImage(), button->getPressedImage());
        EXPECT_TRUE(button->getPressedImage()->isVisible());
        EXPECT_FLOAT_EQ(button->getPressedImage()->getScaleX(), c.heldScale);
        EXPECT_EQ(button->getContentSize(), Size(80, 40)); // the touch area does not zoom
        touchUp(0, 300, 200);
        EXPECT_FLOAT_EQ(button->getShownImage()->getScaleX(), 1.0f);
    }

    button->setEnabled(false);
    EXPECT_EQ(button->getShownImage(), button->getDisabledImage());
    EXPECT_TRUE(button->getDisabledImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
}

TEST_F(ButtonTest, PicturesFromTheFrameCacheMayBeMissingAndFlipWithTheButton) {
    // Plist makes the names frame names instead of files. An empty name leaves that picture null,
    // and the size comes from the 50x70 frame.
    Button* framed = Button::create(kFrameName, "", "", Widget::TextureResType::Plist);
    EXPECT_EQ(framed->getContentSize(), Size(50, 70));
    EXPECT_EQ(framed->getPressedImage(), nullptr);
    framed->setFlippedX(true);
    EXPECT_TRUE(framed->getNormalImage()->isFlippedX());
    framed->setColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(framed->getNormalImage()->getDisplayedColor(), engine::Color3B(10, 20, 30));

    // With no pressed picture the normal one shows, zoomed.
    holder->addChild(framed);
    framed->setPosition(Vec2(700, 400));
    step();
    touchDown(0, 700, 400);
    EXPECT_EQ(framed->getShownImage(), framed->getNormalImage());
    EXPECT_FLOAT_EQ(framed->getNormalImage()->getScaleX(), 1.1f);
    touchUp(0, 700, 400);

    Button* bare = Button::create();
    bare->setScale9Enabled(true);
    bare->setContentSize(Size(275, 425));
    EXPECT_EQ(bare->getContentSize(), Size(275, 425));
    EXPECT_EQ(bare->getShownImage(), nullptr);
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton) {
    // Removing the button inside its own callback must not break the dispatch that is still
    // running: Ended is recorded exactly once. Afterwards the test reads holder and events, not
    // the button, which may be gone.
    button->addClickEventListener([this](engine::Ref*) { button->removeFromParent(); });
    tap(300, 200);
    step();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(events, (std::vector<Type>{Type::Began, Type::Ended}));
}

} // namespace
