/*
 * Shows a level on the map as a flag whose look and stars come from the stored star value, and
 * opens the level's briefing when tapped. initWithLevel turns that value into a type, which then
 * selects the resting and pressed frames and decides whether wings and stars are added. The
 * animations run on the same flag and star sprites, so they need a flag that has been initialised.
 */
#include "frontend/MapFlag.h"

#include <algorithm>
#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frontend/ChooseDifficulty.h"
#include "frontend/FrameSequence.h"
#include "frontend/RatemeAlert.h"
#include "frontend/TouchArea.h"

using engine::Vec2;

const char* MapFlag::normalFrame(int look) {
    switch (look) {
    case kNotWon:
        return "mapFlag_0022.png";
    case kWon:
        return "mapFlag_0094.png";
    default:
        return "mapFlag_0112.png";
    }
}

const char* MapFlag::pressedFrame(int look) {
    switch (look) {
    case kNotWon:
        return "mapFlag_0023.png";
    case kWon:
        return "mapFlag_0096.png";
    default:
        return "mapFlag_0117.png";
    }
}

// One stored number carries both stars and mode: 0 is not won, 4 heroic, 5 iron, and the rest
// count as won. A value of 2 thus gives a won flag with two stars.
int MapFlag::lookOf(int value) {
    switch (value) {
    case 0:
        return kNotWon;
    case 4:
        return kHeroic;
    case 5:
        return kIron;
    default:
        return kWon;
    }
}

MapFlag* MapFlag::createWithLevel(int level) {
    return engine::autoreleased(new (std::nothrow) MapFlag(), &MapFlag::initWithLevel, level);
}

int MapFlag::starValue() const {
    return engine::UserDefault::getInstance()->getIntegerForKey(gameManager->keys().levelStar(level), 0);
}

bool MapFlag::initWithLevel(int levelNumber) {
    // The game manager and the level come first, since starValue builds its key from both.
    gameManager = GameManager::getInstance();
    setLevel(levelNumber);
    if (!Sprite::init()) return false;
    setName("MapFlag");
    // Set before the sprites are made, as wings, flag frame and stars all depend on it.
    setType(lookOf(starValue()));
    if (type == kIron) {
        wings = engine::Sprite::createWithSpriteFrameName("mapFlag_wings_0015.png");
        wings->setPosition(0, 0);
        addChild(wings, 0);
    }
    flagSprite = engine::Sprite::createWithSpriteFrameName(normalFrame(type));
    flagSprite->setName("flagSprite");
    flagSprite->setPosition(0, 0);
    addChild(flagSprite, 0);
    initStar();
    addStar();
    TouchArea::listen(
        flagSprite,
        [this](engine::Touch* touch) {
            if (!inBand(touch)) return false;
            SoundManager::playClickEffect();
            flagSprite->setSpriteFrame(pressedFrame(type));
            return true;
        },
        [this](engine::Touch* touch) {
            // A finger that slid out of the band opens nothing, but the resting frame comes back
            // either way.
            if (inBand(touch)) onTapped();
            flagSprite->setSpriteFrame(normalFrame(type));
        },
        false);
    return true;
}

// Limits touches to a band across the flag, from a third of its height up to five sixths. A flag
// 60 by 90 reacts for y from 30 to 75 over its full width.
bool MapFlag::inBand(const engine::Touch* touch) const {
    const engine::Size size = flagSprite->getContentSize();
    return TouchArea::contains(flagSprite, touch, engine::Rect(0, size.height / 3, size.width, size.height / 2));
}

// The visit is counted even if no briefing could be made.
void MapFlag::onTapped() {
    if (engine::Scene* briefing = ChooseDifficulty::createSceneWithLevel(level))
        engine::Director::getInstance()->pushScene(briefing);
    // The prompt waits on the map scene, under the briefing.
    engine::Node* mapScene = getParent() ? getParent()->getParent() : nullptr;
    RatemeAlert::countVisit(mapScene);
}

// Makes three closed stars and keeps them in the list without adding them; addStar decides whether
// they are shown.
void MapFlag::initStar() {
    const Vec2 places[] = {Vec2(-25, 45), Vec2(0, 43), Vec2(25, 41)};
    for (const Vec2& place : places) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(kStarClosed);
        star->setPosition(place);
        stars.pushBack(star);
    }
}

void MapFlag::addStar() {
    if (type == kNotWon) return;
    for (size_t i = 0; i < stars.size(); ++i)
        addChild(stars.at(i), 0);
    // The special values 4 and 5 are cut to 3, so heroic and iron flags light all the stars.
    const int lit = std::clamp(starValue(), 0, 3);
    for (int i = 0; i < lit; ++i)
        stars.at(static_cast<size_t>(i))->setSpriteFrame(kStarLit);
}

void MapFlag::changeType(int look) {
    if (look == 0)
        flagSprite->setSpriteFrame("mapFlag_0022.png");
    else if (look == 1)
        flagSprite->setSpriteFrame("mapFlag_0095.png");
}

// The pattern fills in the number, so 22 gives mapFlag_0022.png: the drop ends on the resting
// frame of a level not yet won.
void MapFlag::startDropdownAnimation() {
    flagSprite->runAction(engine::Animate::create(FrameSequence::build("mapFlag_0%03d.png", 1, 22, kFrameDelay)));
}

void MapFlag::startSuccessAnimation() {
    engine::Animation* succeed = engine::AnimationCache::getInstance()->getAnimation("succeed");
    // Builds the animation from its frames when the cache has none under that name.
    if (!succeed) succeed = FrameSequence::build("mapFlag_0%03d.png", 23, 95, kFrameDelay);
    flagSprite->runAction(engine::Sequence::create(engine::Animate::create(succeed),
                                                   engine::CallFunc::create([this] { starAnimation(); })));
    // Takes effect at once, while the animation is still running; the stars wait for its end
    // through the callback in the sequence.
    setType(kWon);
}

// Plays the sound once for the whole group, then starts only the stars that were earned.
void MapFlag::starAnimation() {
    SoundManager::playWinStars();
    const int lit = std::clamp(starValue(), 0, 3);
    for (int i = 0; i < lit; ++i)
        setStarShine(i);
}

void MapFlag::setStarShine(int i) {
    if (i < 0 || static_cast<size_t>(i) >= stars.size()) return;
    engine::Animation* shine = engine::AnimationCache::getInstance()->getAnimation("shine");
    if (!shine) shine = FrameSequence::build("mapFlag_star_00%02d.png", 1, 18, kFrameDelay);
    // Each star waits one kShineStep longer than the one before: star 0 starts at once, star 2
    // after two steps.
    stars.at(static_cast<size_t>(i))
        ->runAction(engine::Sequence::create(engine::DelayTime::create(kShineStep * static_cast<float>(i)),
                                             engine::Animate::create(shine)));
}

void MapFlag::setStarClose() {
    for (size_t i = 0; i < stars.size(); ++i)
        stars.at(i)->setSpriteFrame(kStarClosed);
}
