/*
 * Builds the draggable map in init and plays a pending reveal once the entry transition is over.
 * Two stored numbers of the current slot steer it: downCount, the last flag already revealed, and
 * newDown, the newest open one. The map is built up to downCount; when newDown is ahead, reveal
 * stores it as downCount and animates the difference. Picture, road and flags are children of this
 * layer, so a drag moves the layer and they all follow.
 */
#include "frontend/GameView.h"

#include <algorithm>
#include <new>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/TransitionGame.h"
#include "frontend/GameViewMenu.h"
#include "frontend/MapFlag.h"
#include "frontend/RespirationSprite.h"
#include "frontend/Road.h"
#include "frontend/WelcomeScene.h"

using engine::Vec2;

// The index is the level number. The points are in the layer's space, which matches the picture's
// because its bottom left corner sits at the origin.
const Vec2 GameView::kFlagPositions[kFlagCount] = {
    {280, 920}, {80, 850},  {200, 780}, {85, 610},  {375, 775},  {495, 735}, {510, 620}, {370, 575},
    {205, 505}, {455, 305}, {690, 420}, {855, 254}, {1020, 340}, {934, 490}, {830, 560},
};

engine::Scene* GameView::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // The menu is a sibling of the map and not its child, so dragging the map leaves it in place.
    if (GameView* map = create()) scene->addChild(map, 0);
    if (GameViewMenu* menu = GameViewMenu::create()) scene->addChild(menu, 0);
    return scene;
}

GameView* GameView::create() {
    return engine::autoreleased(new (std::nothrow) GameView(), &GameView::init);
}

int GameView::storedInt(const std::string& key) const {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, 0);
}

bool GameView::init() {
    flagLimit = kFlagLimit;
    if (!Layer::init()) return false;
    setName("GameView");
    gameManager = GameManager::getInstance();
    winSize = engine::Director::getInstance()->getWinSize();

    background = engine::Sprite::createWithSpriteFrameName("MapBackground.png");
    background->setName("background");
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(0, 0);
    flagPositions.assign(std::begin(kFlagPositions), std::end(kFlagPositions));
    addChild(background, 0);
    // Road before flags: both use z 0, so the order of adding draws the flags over the road.
    addRoad();
    addMapFlag();

    // Centre the newest open flag, as far as the picture's edges allow.
    const int newest = std::clamp(storedInt(gameManager->keys().newDown()), 0, kFlagCount - 1);
    const Vec2 flag = flagPositions[static_cast<size_t>(newest)];
    // In a 960 x 640 window flag 3 at (85, 610) asks for (395, -290). The x is cut to 0, so that
    // flag stays left of the centre. The background must exist by now, since the clamping reads
    // its size.
    setPosition(clampedPosition(Vec2(winSize.width / 2 - flag.x, winSize.height / 2 - flag.y)));

    auto* drag = engine::EventListenerTouchAllAtOnce::create();
    // Touches arrive one by one: the fingers on the picture are counted, and only a lone finger drags.
    drag->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        for (engine::Touch* touch : touches)
            fingersDown.insert(touch->getId());
    };
    drag->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        // Both tests are needed: an event can carry one moving touch while a second finger rests
        // on the picture.
        if (touches.size() == 1 && fingersDown.size() <= 1) dragBy(touches.front()->getDelta());
    };
    auto lifted = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        for (engine::Touch* touch : touches)
            fingersDown.erase(touch->getId());
    };
    drag->onTouchesEnded = lifted;
    drag->onTouchesCancelled = lifted;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(drag, background);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode code, engine::Event*) {
        if (code != engine::KeyCode::Back) return;
        // The map is replaced and not popped, so it does not stay on the stack under the title.
        // Without a transition the map simply stays.
        if (auto* transition = TransitionGame::create(kTransitionTime, WelcomeScene::createScene()))
            engine::Director::getInstance()->replaceScene(transition);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);

    SoundManager::playGameTheme1();
    return true;
}

// Keeps the picture covering the window: 0 is the furthest right or up, window minus picture the
// furthest left or down. With a window 960 wide and a picture of 1200, x stays within -240 to 0,
// so 50 becomes 0 and -300 becomes -240.
engine::Vec2 GameView::clampedPosition(Vec2 position) const {
    const engine::Size picture = background->getBoundingBox().size;
    position.x = std::max(std::min(position.x, 0.0f), winSize.width - picture.width);
    position.y = std::max(std::min(position.y, 0.0f), winSize.height - picture.height);
    return position;
}

// The clamped result is what gets stored, so movement past an edge is dropped and dragging back
// responds at once.
void GameView::dragBy(const Vec2& delta) {
    setPosition(clampedPosition(getPosition() + delta));
}

void GameView::addRoad() {
    road = Road::create();
    road->setPosition(kRoadX, kRoadY);
    addChild(road, 0);
}

void GameView::addMapFlag() {
    const int revealed = storedInt(gameManager->keys().downCount());
    ELOG("flag count %d", revealed);
    // Flag 0 always stands; settings from elsewhere may name more flags than the map has places for.
    const int last = std::clamp(revealed, 0, kFlagCount - 1);
    for (int i = 0; i <= last; ++i) {
        MapFlag* flag = MapFlag::createWithLevel(i);
        // A flag that could not be made is skipped, which shifts the later ones in the list. This
        // is why reveal compares the level as well as the index.
        if (!flag) continue;
        flag->setPosition(flagPositions[static_cast<size_t>(i)]);
        flags.pushBack(flag);
        // The newest flag keeps its stars closed until its reveal.
        if (i == revealed) flag->setStarClose();
        addChild(flag, 0);
    }
    // Zero means that no later flag has opened yet, so the balloon points a new player to the
    // start.
    if (storedInt(gameManager->keys().newDown()) == 0) {
        if (RespirationSprite* balloon = RespirationSprite::createRespirationSprite("mapBalloon_starthere.png")) {
            balloon->setName("balloon");
            balloon->setPosition(kBalloonX, kBalloonY);
            addChild(balloon, 0);
        }
    }
}

void GameView::addNewMapFlag(int n) {
    // The last win gets here too: newest = 15 is below the limit of 16, so flag 14 plays its
    // success, but there is no place 15 for a next flag.
    if (n < 0 || n >= kFlagCount) return;
    MapFlag* flag = MapFlag::createWithLevel(n);
    if (!flag) return;
    flag->setPosition(flagPositions[static_cast<size_t>(n)]);
    addChild(flag, 0);
    flags.pushBack(flag);
    flag->startDropdownAnimation();
}

void GameView::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    reveal();
}

void GameView::reveal() {
    const SlotKeys& keys = gameManager->keys();
    const int newest = storedInt(keys.newDown());
    const int revealed = storedInt(keys.downCount());
    // Nothing new, or counts that no win of the campaign can leave (lower, negative or beyond the flags).
    if (newest >= flagLimit || newest <= revealed || newest <= 0) return;
    // Stored before any animation, so leaving the map midway or coming back to it does not play
    // the reveal again.
    engine::UserDefault::getInstance()->setIntegerForKey(keys.downCount(), newest);

    // With downCount 2 and newDown 3, flag 2 is the won one and flag 3 drops in. With newDown 5,
    // flag 4 is not built yet and nothing is animated.
    const size_t won = static_cast<size_t>(newest - 1);
    // The won flag must be one of those built here (flags 0 .. revealed); otherwise the next visit shows
    // the map as it now stands, without an animation.
    if (won >= flags.size() || flags.at(won)->getLevel() != newest - 1) return;
    MapFlag* flag = flags.at(won);
    flag->changeType(0);
    // The won flag and the road start together; the wait then gives them 1.5 s before the next
    // flag drops. The list keeps a reference to the won flag for the captured pointer.
    runAction(engine::Sequence::create(
        engine::CallFunc::create([flag] { flag->startSuccessAnimation(); }),
        engine::CallFunc::create([this, newest] { road->buildRoadAnimation(newest - 1); }),
        engine::DelayTime::create(kRevealWait), engine::CallFunc::create([this, newest] { addNewMapFlag(newest); })));
}
