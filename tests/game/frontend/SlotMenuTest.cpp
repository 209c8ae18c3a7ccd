// The save-slot cards: a free card starts a new game with its gems, a used one shows its stars (never
// above the campaign's 65) and keeps its gems, and delete asks first, then clears every key of that slot
// only, the results of levels 15 and 16 included.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameManager.h"
#include "frame/SlotKeys.h"
#include "frontend/GameView.h"
#include "frontend/SlotMenu.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

// The cards are driven by touches and judged by the stored keys. The cards array is indexed by
// slot number, so index 0 stays null.
class SlotMenuTest : public FrontEndTest {
protected:
    // Cards of the three slots side by side in a running scene.
    void showCards() {
        engine::Scene* scene = engine::Scene::create();
        for (int n = 1; n <= 3; ++n) {
            cards[n] = SlotMenu::createMenu(n);
            // This puts the cards at x 170, 480 and 790, far enough apart for each to be touched
            // alone.
            cards[n]->setPosition(170.0f + 310.0f * static_cast<float>(n - 1), 320);
            scene->addChild(cards[n]);
        }
        runScene(scene);
    }
    static std::string text(SlotMenu* card) {
        // The child under this tag tells the card's state: on a free card it is the label itself,
        // on a used card a group holding a child named starCount. The child must exist, since the
        // loop below uses it unchecked.
        auto* group = card->getBackground()->getChildByTag(NEWGAME);
        if (auto* label = dynamic_cast<engine::Label*>(group)) return label->getString();
        for (engine::Node* child : group->getChildren())
            if (child->getName() == "starCount") return static_cast<engine::Label*>(child)->getString();
        // Reached when neither form is found, so a comparison with the expected text fails instead
        // of crashing.
        return "";
    }
    engine::Node* item(SlotMenu* card, const std::string& name) { return engine::SceneDump::findByName(card, name); }
    SlotMenu* cards[4] = {};
};

TEST_F(SlotMenuTest, AFreeSlotStartsAsANewGameWithTwentyGemsAndGoesToTheMap) {
    showCards();
    EXPECT_EQ(text(cards[2]), "new game");
    EXPECT_FALSE(cards[2]->getDeleteItem()->isVisible());

    // Begun on the card, released far from it: the slot starts all the same.
    const engine::Vec2 p = worldCentre(cards[2]->getBackground());
    touchDown(0, p.x, p.y);
    // Read while the finger is still down, so this is the picture of the pressed card.
    EXPECT_EQ(cards[2]->getBackground()->getFrameName(), "mainmenu_saveslot_0002.png");
    touchUp(0, 5, 5);
    // The release alone selects the slot and writes its keys; no time has to pass before these
    // checks.
    EXPECT_EQ(GameManager::getInstance()->keys().slotNumber(), 2);
    EXPECT_EQ(getInt("Slot2"), 1);
    EXPECT_EQ(getInt("Slot2_Gem"), 20);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(getInt("Slot1", -1), -1) << "the other slots are not touched";
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(running()), nullptr);
    passTransition(2.0f);
    ASSERT_NE(findUnder(running(), "GameView"), nullptr);
    EXPECT_NE(findUnder(running(), "GameViewMenu"), nullptr);
}

TEST_F(SlotMenuTest, AUsedSlotShowsItsStarsAtMostSixtyFiveAndKeepsItsGems) {
    struct Case {
        int stored;
        const char* shown;
    };
    // 12 is shown as it is, 65 is the limit itself, 70 is cut to 65 and -4 is raised to 0.
    const Case cases[] = {{0, "0/65"}, {12, "12/65"}, {65, "65/65"}, {70, "65/65"}, {-4, "0/65"}};
    for (const Case& c : cases) {
        setInt("Slot1", 1);
        setInt("Slot1_Star", c.stored);
        // The card is created after the keys are stored, so each case needs a new one to show its
        // own value.
        SlotMenu* card = SlotMenu::createMenu(1);
        EXPECT_EQ(text(card), c.shown) << c.stored;
        EXPECT_TRUE(card->getDeleteItem()->isVisible());
    }
    // The last case stored -4 and showed 0/65: the limits apply to the text only and are not
    // written back.
    EXPECT_EQ(getInt("Slot1_Star"), -4) << "the stored value is kept as written";

    // Slot1 is still 1 from the loop, so this is a used slot. Starting it must leave the 7 alone
    // and not give the 20 gems of a new game.
    setInt("Slot1_Gem", 7);
    showCards();
    tapNode(cards[1]->getBackground());
    EXPECT_EQ(getInt("Slot1_Gem"), 7);
}

TEST_F(SlotMenuTest, DeleteAsksThenClearsEveryKeyOfThatSlotOnly) {
    // The keys are built from the slot numbers directly and do not depend on which slot is
    // currently selected.
    const SlotKeys one(1), two(2);
    // Both slots get the same values, so a difference after the delete can only come from the
    // delete.
    for (const SlotKeys* keys : {&one, &two}) {
        setInt(keys->slot(), 1);
        setInt(keys->star(), 9);
        setInt(keys->gem(), 33);
        setInt(keys->levelStar(0), 3);
        setInt(keys->levelStar(16), 2);
        setInt(keys->gemTaken(15), 2);
        setInt(keys->newDown(), 4);
        setInt(keys->downCount(), 4);
        setInt(keys->shop(5), 3);
        // Row 4, column 5 is the last of the thirty upgrades, so a clearing loop that stops early
        // would leave it at 1.
        setInt(keys->upgraded(4, 5), 1);
        setInt(keys->heroUnlocked(2), 1);
        engine::UserDefault::getInstance()->setStringForKey(keys->heroUsed(), "KESTRUN");
    }
    showCards();
    tapNode(cards[1]->getDeleteItem());
    engine::Node* hint = cards[1]->getBackground()->getChildByTag(LABEL_HINT);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(cards[1]->getDeleteItem()->isVisible());
    EXPECT_FALSE(cards[1]->getBackground()->getChildByTag(NEWGAME)->isVisible());

    // While it asks, a touch on the card's picture does not start the slot.
    const engine::Vec2 corner = cards[1]->getBackground()->convertToWorldSpace(engine::Vec2(6, 6));
    tap(corner.x, corner.y);
    // A started slot would show at once as a running transition, as it does for the free slot in
    // the first test.
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running()), nullptr);

    tapNode(item(cards[1], "cancelItem"));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(cards[1]->getDeleteItem()->isVisible());
    // Cancelling brings back the used card's stars, and the stored 9 behind them has not changed.
    EXPECT_EQ(text(cards[1]), "9/65");
    EXPECT_EQ(getInt(one.star()), 9);

    tapNode(cards[1]->getDeleteItem());
    tapNode(item(cards[1], "confirmItem"));
    EXPECT_EQ(text(cards[1]), "new game");
    EXPECT_FALSE(cards[1]->getDeleteItem()->isVisible());
    // The expected value is 0 while the default is -1, so the delete has to write zeros; a key
    // merely removed would read -1 and fail.
    for (const std::string& key :
         {one.slot(), one.star(), one.gem(), one.levelStar(0), one.levelStar(16), one.gemTaken(15), one.newDown(),
          one.downCount(), one.shop(5), one.upgraded(4, 5), one.heroUnlocked(2)})
        EXPECT_EQ(getInt(key, -1), 0) << key;
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(one.heroUsed(), "x"), "");
    EXPECT_EQ(getInt(two.levelStar(16)), 2) << "slot 2 keeps its results";
    EXPECT_EQ(getInt(two.gem()), 33);
    // The other card, already on screen during the delete, must not change its text either.
    EXPECT_EQ(text(cards[2]), "9/65");

    // Started again, the slot is new: 20 gems and only the first flag.
    tapNode(cards[1]->getBackground());
    EXPECT_EQ(getInt(one.gem()), 20);
    passTransition(2.0f);
    auto* map = static_cast<GameView*>(findUnder(running(), "GameView"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getFlags().size(), 1u);
}

} // namespace
} // namespace frontend_test
