/*
 * Checks the scene node's geometry, child order, lookup, opacity and life cycle. The geometry
 * tests work on nodes without a scene and compare against positions worked out by hand. The last
 * two tests need a running scene, because entering, actions, timers and touches depend on being on
 * stage. Small Node subclasses count or log the callbacks, and the fixture's step and tap drive
 * the frames and the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Node;
using engine::Vec2;

class NodeTest : public testing_support::EngineTest {};

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    Node* n = Node::create();
    n->setContentSize(engine::Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    // The anchor (50, 25) sits on the position (200, 100). The tested point lies 50 to the right
    // of it, and a clockwise quarter turn makes that 50 below, giving (200, 50).
    n->setRotation(90);
    // The right edge's middle (100, 25) turns to point down from the position.
    Vec2 p = n->convertToWorldSpace(Vec2(100, 25));
    EXPECT_NEAR(p.x, 200, 1e-3);
    EXPECT_NEAR(p.y, 50, 1e-3);
    Vec2 back = n->convertToNodeSpace(p);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
}

TEST_F(NodeTest, ChildPositionIsRelativeToTheParentsLowerLeftCorner) {
    Node* parent = Node::create();
    parent->setContentSize(engine::Size(40, 20));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(100, 100);
    Node* child = Node::create();
    // The parent's lower-left corner is (100 - 20, 100 - 10) = (80, 90), so the child lands on
    // (120, 110). Measured from the parent's anchor it would be (140, 120).
    child->setPosition(40, 20);
    parent->addChild(child);
    Vec2 world = child->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(world.x, 120, 1e-3);
    EXPECT_NEAR(world.y, 110, 1e-3);
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpaceWithScale) {
    Node* n = Node::create();
    n->setContentSize(engine::Size(10, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(50, 50);
    // Scaling happens about the anchor: 10 x 20 becomes 20 x 40 centred on (50, 50), so the box
    // runs from (40, 30) to (60, 70).
    n->setScale(2);
    engine::Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 40);
    EXPECT_FLOAT_EQ(box.origin.y, 30);
    EXPECT_FLOAT_EQ(box.size.width, 20);
    EXPECT_FLOAT_EQ(box.size.height, 40);
    EXPECT_TRUE(box.containsPoint(Vec2(60, 70))) << "edges count as inside";
}

TEST_F(NodeTest, ChildrenSortByZThenOrderOfAdditionAndAReorderedNodeGoesLast) {
    Node* p = Node::create();
    std::vector<Node*> kids;
    for (int z : {2, 0, 2, -1}) {
        Node* c = Node::create();
        p->addChild(c, z);
        kids.push_back(c);
    }
    p->sortAllChildren();
    EXPECT_EQ(p->getChildren(), (std::vector<Node*>{kids[3], kids[1], kids[0], kids[2]}));
    // The z is 2 already, yet setting it again counts as a fresh arrival: the node moves behind
    // kids[2], which shares its z.
    kids[0]->setLocalZOrder(2);
    p->sortAllChildren();
    EXPECT_EQ(p->getChildren(), (std::vector<Node*>{kids[3], kids[1], kids[2], kids[0]}));
}

TEST_F(NodeTest, TagsNamesAndRemovalByTag) {
    Node* p = Node::create();
    Node* a = Node::create();
    p->addChild(a, 0, 1001);
    p->addChild(Node::create(), 0, "bar");
    EXPECT_EQ(p->getChildByTag(1001), a);
    EXPECT_NE(p->getChildByName("bar"), nullptr);
    p->removeChildByTag(1001);
    EXPECT_EQ(p->getChildByTag(1001), nullptr);
    EXPECT_EQ(p->getChildrenCount(), 1u);
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereTheParentAsks) {
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    p->setOpacity(128);
    // Without the parent's consent the child ignores its opacity. Once enabled, the two multiply:
    // 128 * 128 / 255 is about 64.
    EXPECT_EQ(c->getDisplayedOpacity(), 255);
    p->setCascadeOpacityEnabled(true);
    EXPECT_EQ(c->getDisplayedOpacity(), 128);
    c->setOpacity(128);
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, LifeCycleCascadesAndActionsWaitForTheStage) {
    struct Probe : Node {
        std::vector<std::string>* log = nullptr;
        // Logs before calling the base method, which passes the event on to the children. That is
        // why the parent's line comes before the kid's; logging afterwards would reverse them.
        void onEnter() override {
            log->push_back(getName() + ":enter");
            Node::onEnter();
        }
        void onExit() override {
            log->push_back(getName() + ":exit");
            Node::onExit();
        }
    };
    std::vector<std::string> log;
    engine::Scene* scene = runEmptyScene();
    auto make = [&](const char* name) {
        auto* p = new Probe();
        // Must be set before the node enters a scene, since both callbacks write through this
        // pointer without checking it.
        p->log = &log;
        p->setName(name);
        p->autorelease();
        return p;
    };
    auto* parent = make("parent");
    auto* kid = make("kid");
    parent->addChild(kid);
    // Having a parent is not enough to run: the kid starts when the parent joins the running
    // scene.
    EXPECT_FALSE(kid->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(kid->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:enter", "kid:enter", "parent:exit", "kid:exit"}));
}

// A paused node with nothing running yet: what it starts afterwards must wait for resume() too.
TEST_F(NodeTest, WorkStartedOnAPausedNodeWaitsForResume) {
    struct Ticker : Node {
        int updates = 0;
        void update(float) override { updates++; }
    };
    engine::Scene* scene = runEmptyScene();
    auto* node = new Ticker();
    node->autorelease();
    scene->addChild(node);
    node->pause();
    int timerCalls = 0, touches = 0;
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    node->scheduleUpdate();
    node->schedule([&](float) { timerCalls++; }, "tick");
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch, then returns false so that the listener does not claim it.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touches, false; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    step(10);
    // The tap comes while the node is paused, so the listener must not hear it, just as the
    // action, the update and the timer must not move.
    tap(1, 1);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(touches, 0);
    node->resume();
    step(3);
    tap(1, 1);
    EXPECT_GT(node->getPositionX(), 0.0f);
    EXPECT_GT(node->updates, 0);
    EXPECT_GT(timerCalls, 0);
    // Exactly one: the tap made during the pause is lost, not kept and delivered on resume.
    EXPECT_EQ(touches, 1);
}

} // namespace
