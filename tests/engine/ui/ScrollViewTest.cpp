/*
 * Drags and taps on a ScrollView holding one card button, and checks how far its inner container
 * moves and who gets the touch. A press may start on the card; once the drag scrolls, the view
 * takes over and the card is canceled. In the clip test a recording renderer receives the scene's
 * drawing, so it can be compared as an ordered list of commands.
 */
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Button;
using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using Type = engine::Widget::TouchEventType;

// Writes down the clip and rectangle commands in order.
class ClipRecorder : public engine::Renderer {
public:
    void beginFrame() override {}
    void endFrame() override {}
    void addCustomCommand(std::function<void()>) override {}
    void drawSprite(const engine::SpriteCommand&) override {}
    // Logs the x translation alone, cut to an integer, which tells where the rectangle is drawn.
    void drawRect(const engine::AffineTransform& t, const Size&, const engine::Color4B&) override {
        log.push_back("rect " + std::to_string(static_cast<int>(t.tx)));
    }
    void pushClip(const Rect& r) override {
        clips.push_back(r);
        log.push_back("push");
    }
    void popClip() override { log.push_back("pop"); }
    std::vector<std::string> log;
    std::vector<Rect> clips;
};

class Box : public engine::Node {
public:
    static Box* create() {
        auto* box = new Box();
        box->init();
        box->autorelease();
        return box;
    }
    // One rectangle command of the node's own size makes the node show up in the recorder's log.
    void draw(engine::Renderer& r, const engine::AffineTransform& t) override { r.drawRect(t, contentSize_, {}); }
};

// A 500x200 view with its lower-left corner at (100, 100) and a card button at x 50..150 of the container.
class ScrollViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
        view = ScrollView::create();
        view->setAnchorPoint(Vec2(0.5f, 0.5f));
        view->setContentSize(Size(500, 200));
        // Anchored in the middle, so the left edge is 350 - 250 = 100 and the lower edge 200 - 100
        // = 100.
        view->setPosition(Vec2(350, 200));
        view->setScrollBarEnabled(false);
        card = Button::create();
        card->setContentSize(Size(100, 200));
        card->setPosition(Vec2(100, 100));
        card->addTouchEventListener([this](engine::Ref*, Type type) { events.push_back(type); });
        card->addClickEventListener([this](engine::Ref*) { ++clicks; });
        view->addChild(card);
        scene->addChild(view);
        step();
    }

    engine::Scene* scene = nullptr;
    ScrollView* view = nullptr;
    Button* card = nullptr;
    std::vector<Type> events;
    int clicks = 0;
};

TEST_F(ScrollViewTest, ChildrenGoIntoTheInnerContainerAndAreDrawnInsideTheClip) {
    EXPECT_EQ(card->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getInnerContainerSize(), Size(500, 200));
    view->addChild(Box::create());

    ClipRecorder recorder;
    scene->visit(recorder, engine::AffineTransform::identity());
    // The Box sits at the container's origin, which is the view's left edge, 100. The card has no
    // pictures and adds no rectangle.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"push", "rect 100", "pop"}));
    ASSERT_EQ(recorder.clips.size(), 1u);
    EXPECT_EQ(recorder.clips[0], Rect(100, 100, 500, 200));
}

TEST_F(ScrollViewTest, DragsOnlyWhenTheContentIsWiderThanTheView) {
    drag(Vec2(500, 200), Vec2(300, 200));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));

    // Content 900 wide in a view 500 wide leaves x between -400 and 0. The drags of -200, -400 and
    // +500 give -200, then -600 held at -400, then 100 held at 0.
    view->setInnerContainerSize(Size(900, 200));
    drag(Vec2(500, 200), Vec2(300, 200));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-200, 0));
    // Held inside the content: never past either end.
    drag(Vec2(500, 200), Vec2(100, 200));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-400, 0));
    drag(Vec2(150, 200), Vec2(650, 200));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ADragStartedOnACardScrollsAndCancelsTheCard) {
    tap(200, 200);
    EXPECT_EQ(clicks, 1);

    events.clear();
    view->setInnerContainerSize(Size(900, 200));
    drag(Vec2(200, 200), Vec2(180, 200), 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.back(), Type::Canceled);
    EXPECT_LT(view->getInnerContainerPosition().x, 0);

    // With nothing to scroll the card keeps its press.
    view->setInnerContainerSize(Size(100, 200));
    // The last drag left the container shifted. Back at 0 the card covers x 150..250 again, so a
    // drag from 200 to 185 ends on it and counts as a click.
    view->setInnerContainerPosition(Vec2(0, 0));
    drag(Vec2(200, 200), Vec2(185, 200), 4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollViewTest, ChildrenScrolledOutOfTheViewTakeNoTouches) {
    card->setPosition(Vec2(480, 100)); // drawn at x 530..630; the view ends at 600
    // (615, 200) is on the card but past the view's right edge at 600; (580, 200) is inside both.
    tap(615, 200);
    EXPECT_TRUE(events.empty());
    tap(580, 200);
    EXPECT_EQ(clicks, 1);
}

} // namespace
