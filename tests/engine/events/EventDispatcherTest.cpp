/*
 * Checks who hears touches, keys and custom events, in what order, and what happens when listeners
 * or nodes change in the middle of a dispatch. The fixture runs an empty scene, and its helpers
 * hang nodes and recording listeners on it. Input is queued or sent through the fixture, the
 * dispatcher asks the listeners from the topmost drawn node down, and each handler writes
 * "name:phase" into a shared list. The tests compare that list as a whole, so a missing, extra or
 * misplaced call shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;

class EventDispatcherTest : public testing_support::EngineTest {
protected:
    // Set by runEmptyScene() in SetUp. Nodes must hang below it to be on stage and hear touches.
    engine::Scene* scene = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }
    engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

    // A node with a one-by-one listener that records its phases under `name`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The lambda copies the name and the claim flag, since the listener outlives this call.
        // The returned claim decides whether the later phases of the touch come here.
        l->onTouchBegan = [this, name, claim](Touch*, engine::Event*) {
            calls.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, engine::Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, engine::Event*) { calls.push_back(name + ":ended"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // The parent keeps the node alive, so tests may hold the plain pointer while it stays
    // attached.
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
};

// The drawing-order index is built once for all the touch events of a frame and again only when the tree
// changes; a node added or moved is still asked in its new place.
TEST_F(EventDispatcherTest, DrawOrderIndexIsBuiltOnlyWhenTheTreeChanged) {
    Node* low = child(scene, 1);
    Node* high = child(scene, 5);
    listen(low, "low", false, false);
    listen(high, "high", false, false);
    engine::Director* director = engine::Director::getInstance();
    // Three touches going down and up in one frame.
    for (int id = 0; id < 3; ++id)
        director->queueTouchBegan(id, engine::Vec2(10, 10));
    for (int id = 0; id < 3; ++id)
        director->queueTouchEnded(id, engine::Vec2(10, 10));
    // Read after the touches are queued but before the frame that delivers them, so the build they
    // cause is counted.
    const uint64_t before = dispatcher()->getDrawOrderBuilds();
    step();
    // Six events in one frame share a single build.
    EXPECT_EQ(dispatcher()->getDrawOrderBuilds(), before + 1);
    tap(10, 10);
    EXPECT_EQ(dispatcher()->getDrawOrderBuilds(), before + 1) << "nothing changed since";

    // Raises the lower node from 1 to 9, above the other one at 5, so the old index would give the
    // wrong order.
    low->setLocalZOrder(9);
    Node* top = child(scene, 20);
    listen(top, "top", false, false);
    calls.clear();
    tap(10, 10);
    // The new z order, the new node and the new listener together cost one more build, made when
    // the next touch needs it.
    EXPECT_EQ(dispatcher()->getDrawOrderBuilds(), before + 2);
    // Highest first: 20, then 9, then 5.
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "low:began", "high:began"}));
}

// Removals are cheap in bulk: the list lets go of removed listeners once, at the end of the frame. A listener
// removed and added back before then is in the list once and hears every touch once.
TEST_F(EventDispatcherTest, RemovedListenersLeaveAtTheEndOfTheFrameAndOneAddedBackHearsOnce) {
    Node* node = child(scene, 1);
    EventListenerTouchOneByOne* kept = listen(node, "kept", true, false);
    std::vector<EventListenerTouchOneByOne*> gone;
    for (int i = 0; i < 50; ++i)
        gone.push_back(listen(child(scene, 2), "gone", true, false));
    step();
    // Keeps one removed listener alive, so that its reference count can be read after the
    // dispatcher lets go.
    engine::RefPtr<EventListenerTouchOneByOne> watched(gone.front());
    // Includes the reference held by the RefPtr, so only the changes from this number matter.
    const unsigned held = watched->getReferenceCount();
    for (EventListenerTouchOneByOne* l : gone)
        dispatcher()->removeEventListener(l);
    EXPECT_EQ(watched->getReferenceCount(), held) << "still in the list until the frame ends";
    // Removed and added back in the same frame, while its old entry is still in the list. The
    // second call has to revive that entry, not add another.
    dispatcher()->removeEventListener(kept);
    dispatcher()->addEventListenerWithSceneGraphPriority(kept, node);
    // The fifty removed listeners no longer count, although their references are still held.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);

    calls.clear();
    tap(10, 10);
    // Two entries for the same listener would have given each phase twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:began", "kept:ended"}));
    EXPECT_EQ(watched->getReferenceCount(), held - 1) << "let go at the end of the frame";
}

TEST_F(EventDispatcherTest, TopmostDrawnListenerIsAskedFirst) {
    Node* low = child(scene, 1);
    Node* high = child(scene, 5);
    Node* tieFirst = child(scene, 3);
    Node* tieSecond = child(scene, 3);
    Node* behind = child(high, -1); // drawn before its parent
    listen(low, "low", false, false);
    listen(high, "high", false, false);
    listen(tieFirst, "tie1", false, false);
    listen(tieSecond, "tie2", false, false);
    listen(behind, "behind", false, false);
    tap(10, 10);
    // The exact reverse of the drawing order. The child at -1 is drawn before its own parent but
    // with that parent's subtree at 5, so it is asked before both nodes at 3. Of those two, the
    // one added later is drawn on top and asked first.
    EXPECT_EQ(calls, (std::vector<std::string>{"high:began", "behind:began", "tie2:began", "tie1:began", "low:began"}));
}

TEST_F(EventDispatcherTest, SwallowIsReadAfterEveryPhase) {
    Node* top = child(scene, 2);
    Node* bottom = child(scene, 1);
    // Both listeners claim the touch and neither swallows it at first, so both hear it begin.
    auto* l = listen(top, "top", true, false);
    listen(bottom, "bottom", true, false);
    // Swallow decided in the moved handler: the end is hidden from the listener below.
    l->onTouchMoved = [this, l](Touch*, engine::Event*) {
        calls.push_back("top:moved");
        l->setSwallowTouches(true);
    };
    touchDown(0, 5, 5);
    touchMove(0, 50, 5);
    touchUp(0, 50, 5);
    // The bottom listener misses the move as well as the end, because the flag is read right after
    // the top handler returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "bottom:began", "top:moved", "top:ended"}));
}

TEST_F(EventDispatcherTest, AllAtOnceNeverSeesSwallowedTouches) {
    Node* n = child(scene, 1);
    auto* l = listen(n, "one", true, true);
    int seen = 0;
    auto* all = engine::EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, engine::Event*) { seen += int(touches.size()); };
    // Attached to the scene itself, so the swallowing listener on the child is in front of it.
    dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
    tap(1, 1);
    EXPECT_EQ(seen, 0);
    l->setSwallowTouches(false);
    tap(1, 1);
    // The second tap gets through once the flag is off, which shows that swallowing alone had
    // hidden the first.
    EXPECT_EQ(seen, 1);
}

TEST_F(EventDispatcherTest, ListenerAddedDuringATouchDoesNotGetThatTouch) {
    Node* n = child(scene, 1);
    auto* l = listen(n, "first", true, false);
    // Replaces the recording handler with one that adds a second listener on the same node while
    // the touch is being handed out.
    l->onTouchBegan = [this, n](Touch*, engine::Event*) {
        calls.push_back("first:began");
        listen(n, "late", true, false);
        return true;
    };
    touchDown(0, 1, 1);
    touchUp(0, 1, 1);
    // "late" would have claimed the touch had it been asked, so a missing guard would show up as
    // "late:began".
    EXPECT_EQ(calls, (std::vector<std::string>{"first:began", "first:ended"}));
}

// All-at-once listeners have no claim, so they must be told apart by the touches whose began they saw.
TEST_F(EventDispatcherTest, AllAtOnceListenerAddedDuringATouchDoesNotGetThatTouch) {
    Node* n = child(scene, 1);
    std::vector<std::string> seen;
    // Each call adds a new listener, and they all write to the same list without a name. Telling
    // them apart relies on the number of entries.
    auto addDrag = [&] {
        auto* all = engine::EventListenerTouchAllAtOnce::create();
        all->onTouchesBegan = [&](const std::vector<Touch*>&, engine::Event*) { seen.push_back("began"); };
        all->onTouchesMoved = [&](const std::vector<Touch*>&, engine::Event*) { seen.push_back("moved"); };
        all->onTouchesEnded = [&](const std::vector<Touch*>&, engine::Event*) { seen.push_back("ended"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
    };
    auto* l = listen(n, "one", true, false);
    l->onTouchBegan = [&](Touch*, engine::Event*) {
        // The list is empty only during the first touch, so the second touch does not add another
        // listener here.
        if (seen.empty()) addDrag(); // added by a handler of the same began
        return true;
    };
    touchDown(0, 1, 1);
    touchMove(0, 9, 1);
    touchUp(0, 9, 1);
    // The new listener missed the start of this touch, so it must not get the move or the end
    // either.
    EXPECT_EQ(seen, std::vector<std::string>{});
    // A fresh touch with its own id. The listener added during the first one is now in place and
    // sees this one from the start.
    touchDown(1, 1, 1);
    addDrag(); // added between frames while the finger is down
    touchMove(1, 9, 1);
    touchUp(1, 9, 1);
    // The listener added halfway would have added a second "moved" and "ended".
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "moved", "ended"})) << "only the first listener, whole";
}

TEST_F(EventDispatcherTest, NodeRemovedDuringDispatchStopsHearingAndStaysValid) {
    Node* top = child(scene, 2);
    Node* victim = child(scene, 1);
    auto* l = listen(top, "top", true, false);
    listen(victim, "victim", true, false);
    l->onTouchBegan = [this, victim](Touch*, engine::Event*) {
        calls.push_back("top:began");
        // Takes the next listener's node off the stage while the dispatcher is still working
        // through the same touch.
        victim->removeFromParent();
        return true;
    };
    tap(1, 1);
    // The victim would have claimed the touch, yet it is not asked at all, and the top listener
    // still gets its end.
    EXPECT_EQ(calls, (std::vector<std::string>{"top:began", "top:ended"}));
}

TEST_F(EventDispatcherTest, CurrentTargetAndClonesServeSeveralNodes) {
    Node* a = child(scene, 1);
    Node* b = child(scene, 2);
    std::vector<Node*> targets;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, engine::Event* e) {
        targets.push_back(e->getCurrentTarget());
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, a);
    // Each node gets a listener of its own. The clone carries the same handler, so both write to
    // one list and only the current target tells them apart.
    dispatcher()->addEventListenerWithSceneGraphPriority(l->clone(), b);
    tap(1, 1);
    // The node at 2 is drawn above the one at 1, so it is asked first.
    EXPECT_EQ(targets, (std::vector<Node*>{b, a}));
}

TEST_F(EventDispatcherTest, HiddenNodesHearButNodesOffStageAndDisabledDispatchDoNot) {
    Node* hidden = child(scene, 1);
    hidden->setVisible(false);
    listen(hidden, "hidden", false, false);
    Node* offStage = Node::create();
    // It has no parent to hold it, so without this reference the pool would free it during the
    // taps.
    offStage->retain();
    listen(offStage, "off", false, false);
    tap(1, 1);
    // Invisible nodes still hear touches, so a handler that cares about visibility has to check it
    // itself. A node outside the running scene hears nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden:began"}));
    dispatcher()->setEnabled(false);
    tap(1, 1);
    // The touch sent while dispatch was off is dropped and not delivered later.
    EXPECT_EQ(calls.size(), 1u);
    dispatcher()->setEnabled(true);
    engine::Director::getInstance()->pause();
    tap(1, 1);
    EXPECT_EQ(calls.size(), 2u) << "pause does not stop touches";
    offStage->release();
}

TEST_F(EventDispatcherTest, CustomEventsReachFixedListenersByName) {
    int gems = 0, other = 0;
    // Bound to a name and not to a node, so these listeners need no place in the scene tree.
    dispatcher()->addCustomEventListener("GEMS_CHANGED", [&](engine::EventCustom*) { gems++; });
    dispatcher()->addCustomEventListener("OTHER", [&](engine::EventCustom*) { other++; });
    dispatcher()->dispatchCustomEvent("GEMS_CHANGED");
    dispatcher()->dispatchCustomEvent("GEMS_CHANGED");
    EXPECT_EQ(gems, 2);
    EXPECT_EQ(other, 0);
    dispatcher()->removeCustomEventListeners("GEMS_CHANGED");
    dispatcher()->dispatchCustomEvent("GEMS_CHANGED");
    // Still 2: after the removal by name the third event finds no listener.
    EXPECT_EQ(gems, 2);
}

TEST_F(EventDispatcherTest, BackKeyReachesOnlyTheRunningScenesListeners) {
    int heard = 0;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) heard++;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, child(scene, 0));
    pressBack();
    EXPECT_EQ(heard, 1);
    // Covers the scene without destroying it, so its key listener stays registered but must keep
    // quiet.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    step();
    pressBack();
    EXPECT_EQ(heard, 1) << "the covered scene's listener is paused";
    engine::Director::getInstance()->popScene();
    step();
    pressBack();
    // Popping the cover wakes the listener without adding it again, and the key pressed in between
    // is not replayed.
    EXPECT_EQ(heard, 2);
}

} // namespace
