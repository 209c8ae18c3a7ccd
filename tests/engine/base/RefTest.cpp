/*
 * Checks the reference counting that nodes live by: a new object belongs to the autorelease pool,
 * and containers and parents add references of their own. Weak pointers watch the objects without
 * holding them, so each test can drain the pool, or step a frame, and then see who still kept them
 * alive.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Node;

class RefTest : public testing_support::EngineTest {};

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheFrameEnds) {
    engine::WeakPtr<Node> weak(Node::create());
    ASSERT_TRUE(weak);
    EXPECT_EQ(weak->getReferenceCount(), 1u);
    step();
    EXPECT_FALSE(weak) << "nobody retained it, so the frame's drain frees it";
}

TEST_F(RefTest, RefVectorRetainsErasesFirstOccurrenceAndCopiesRetain) {
    Node* a = Node::create();
    Node* b = Node::create();
    engine::WeakPtr<Node> weakA(a), weakB(b);
    {
        engine::RefVector<Node> v;
        v.pushBack(a);
        v.pushBack(b);
        v.pushBack(a);
        // Two entries in the vector plus the pool's reference from create().
        EXPECT_EQ(a->getReferenceCount(), 3u);
        EXPECT_TRUE(v.eraseObject(a));
        EXPECT_EQ(v.size(), 2u);
        EXPECT_EQ(v.at(0), b) << "the first occurrence went";
        EXPECT_EQ(v.at(1), a);
        engine::RefVector<Node> copy = v;
        // One reference each from the vector, its copy and the pool.
        EXPECT_EQ(b->getReferenceCount(), 3u);
        v.clear();
        EXPECT_TRUE(copy.contains(a));
        EXPECT_FALSE(v.contains(a));
        // The vector is empty by now, so once the pool lets go the copy is the only holder.
        drainPool();
        EXPECT_TRUE(weakA) << "the copy still holds it";
    }
    EXPECT_FALSE(weakA);
    EXPECT_FALSE(weakB);
}

TEST_F(RefTest, RemovingAChildDefersItsDestructionToTheEndOfTheFrame) {
    runEmptyScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    engine::WeakPtr<Node> weak(child);
    // Without this reference the drain below would free the parent, and the child with it.
    parent->retain();
    drainPool(); // the child is now owned by its parent only
    child->removeFromParent();
    EXPECT_TRUE(weak) << "still alive inside the frame that removed it";
    EXPECT_EQ(child->getParent(), nullptr);
    drainPool();
    EXPECT_FALSE(weak);
    parent->release();
}

} // namespace
