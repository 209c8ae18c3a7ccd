/*
 * Builds the win panel in one pass, then lets a timed sequence of callbacks bring its parts in.
 * createVictory makes an empty layer and passes it to initVictory, which stores the result in
 * fields, creates every sprite except the stars, and queues the callbacks on the panel itself.
 * Those callbacks read the fields and sprites, so none may run before initVictory. Saving the
 * award, the sound, the ad request and the win counter do not wait for the reveal. Both buttons
 * hand over to BattleExits.
 */
#include "hud/Victory.h"

#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/AdBridge.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "hud/BattleExits.h"
#include "hud/TouchShield.h"

using engine::Vec2;

namespace {
constexpr const char* kDigitFormat = "win_Gnome_Numbers_000%d.png";

engine::Sprite* digit(int value) {
    return engine::Sprite::createWithSpriteFrameName(engine::formatString(kDigitFormat, value));
}

// The gem digits, each 0 to 9 whatever the count: only two places exist.
int onesOf(int gems) {
    // In C++ the remainder of a negative number is negative or zero, so 10 is added and the
    // remainder taken again: 47 gives 7, and -3 gives -3, then 7. The result always names an
    // existing digit.
    return ((gems % 10) + 10) % 10;
}
int tensOf(int gems) {
    // Hundreds are dropped: 147 gives 14, then 4, so the display reads 47. A count below 10 shows
    // a leading 0.
    return (((gems / 10) % 10) + 10) % 10;
}
} // namespace

// Values 1 to 3 share one badge, because the stars popped later tell them apart; 4 has its own
// badge, and any other value, 0 included, falls back to the first.
const char* Victory::badgeFrame(int stars) {
    switch (stars) {
    case 1:
    case 2:
    case 3:
        return "victoryBadges_0002.png";
    case 4:
        return "victoryBadges_0003.png";
    default:
        return "victoryBadges_0001.png";
    }
}

int Victory::starCount(int stars) {
    // Anything outside 1 to 3 pops no stars, so a value of 4 shows its badge alone.
    return stars >= 1 && stars <= 3 ? stars : 0;
}

Victory* Victory::create() {
    return engine::autoreleased(new (std::nothrow) Victory(), &Victory::init);
}

Victory* Victory::createVictory(int stars, int gems, int gemTotal, bool award, int difficulty, int level) {
    Victory* panel = create();
    if (panel && !panel->initVictory(stars, gems, gemTotal, award, difficulty, level)) return nullptr;
    return panel;
}

bool Victory::initVictory(int starValue, int gemCount, int, bool paid, int difficulty, int level) {
    // The fields are filled first: the badge and digits below read them, the reveal reads stars
    // later, and a restart needs the level and difficulty.
    stars = starValue;
    gems = gemCount;
    award = paid;
    battleLevel = level;
    battleDifficulty = difficulty;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float W = visible.width, H = visible.height;

    // Nothing behind the panel hears a touch any more: no tower is built or sold after the win.
    addChild(touch_shield::createDimLayer(), -1);
    panelCenter = Vec2(W / 2, 0.7f * H);
    const float cx = panelCenter.x, cy = panelCenter.y;

    continueItem = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("button_continue_0001.png"),
                                                  engine::Sprite::createWithSpriteFrameName("button_continue_0002.png"),
                                                  [this](engine::Ref* sender) { OnContinueTouch(sender); });
    continueItem->setPosition(Vec2(cx, cy));
    continueItem->setVisible(false);
    restartItem = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("button_restart_0001.png"),
                                                 engine::Sprite::createWithSpriteFrameName("button_restart_0002.png"),
                                                 [this](engine::Ref* sender) { OnRestartTouch(sender); });
    // Starts where the continue button ends its slide, so it seems to come out from under it and
    // moves only the last 95 down.
    restartItem->setPosition(Vec2(cx, cy - 240));
    restartItem->setVisible(false);
    auto* menu = engine::Menu::createWithItems({restartItem, continueItem});
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 1);

    resultBadge = engine::Sprite::createWithSpriteFrameName(badgeFrame(stars));
    resultBadge->setPosition(panelCenter);
    resultBadge->setScale(kBadgeStartScale);
    addChild(resultBadge, 1);

    gnome = engine::Sprite::createWithSpriteFrameName("win_Gnome.png");
    gnome->setPosition(Vec2(W / 2, H / 2 + 100));
    addChild(gnome, 0);
    engine::Sprite* ones = digit(onesOf(gems));
    ones->setPosition(Vec2(180, 50));
    gnome->addChild(ones);
    engine::Sprite* tens = digit(tensOf(gems));
    tens->setPosition(Vec2(160, 60));
    gnome->addChild(tens);
    // Hiding the gnome hides its two digits too, since they are its children.
    gnome->setVisible(false);

    // An award of 0 gems is neither shown nor recorded as taken.
    const bool showsGems = award && gems > 0;
    std::vector<engine::FiniteTimeAction*> reveal = {
        engine::CallFunc::create([this] { VSpriteAnimation(); }), engine::DelayTime::create(kStep),
        engine::CallFunc::create([this] { CItemAnimation(); }),   engine::DelayTime::create(kStep),
        engine::CallFunc::create([this] { RItemAnimation(); }),   engine::DelayTime::create(kStep),
        engine::CallFunc::create([this] { showStar(stars); }),
    };
    // No delay precedes this step, so the gems start sliding together with the first star, 1.5
    // seconds after the panel opens.
    if (showsGems) reveal.push_back(engine::CallFunc::create([this] { showGems(); }));
    runAction(engine::Sequence::createWithVector(reveal));

    // A paid award is recorded as the play mode + 1, so this mode does not pay on this level again.
    if (showsGems && difficulty >= 0 && difficulty <= 2) {
        const std::string key = GameManager::getInstance()->keys().gemTaken(level);
        engine::UserDefault::getInstance()->setIntegerForKey(key, difficulty + 1);
    }
    SoundManager::playQuestCompleted();
    ELOG("victory: asking for an interstitial");
    AdBridge::shared()->showInterstitialAd();
    engine::UserDefault::getInstance()->setBoolForKey("isAdsJustShown", true);
    GameManager::getInstance()->setWinCounter(1);
    return true;
}

void Victory::VSpriteAnimation() {
    resultBadge->runAction(engine::ScaleTo::create(kStep, 1.0f));
}

void Victory::CItemAnimation() {
    continueItem->setVisible(true);
    continueItem->runAction(engine::MoveTo::create(kStep, panelCenter - Vec2(0, 240)));
}

void Victory::RItemAnimation() {
    restartItem->setVisible(true);
    restartItem->runAction(engine::MoveTo::create(kStep, panelCenter - Vec2(0, 335)));
}

void Victory::showStar(int value) {
    const int count = starCount(value);
    // With three stars the offsets from the badge's centre are -50, 0 and 50, with two -25 and 25;
    // the delays are 0, 0.5 and 1 second.
    for (int i = 0; i < count; ++i) {
        // Centred on the badge, 50 apart, each half a second after the one before.
        const float x = panelCenter.x + 50.0f * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("victoryStars_star_0001.png");
        star->setPosition(Vec2(x, panelCenter.y - 100));
        star->setScale(0);
        addChild(star, 3);
        star->runAction(engine::Sequence::create(engine::DelayTime::create(kStep * static_cast<float>(i)),
                                                 engine::ScaleTo::create(kStep, 1.0f)));
    }
}

void Victory::showGems() {
    gnome->setVisible(true);
    gnome->runAction(engine::MoveBy::create(kGemSlideTime, Vec2(kGemSlide, 0)));
}

void Victory::OnContinueTouch(engine::Ref*) {
    BattleExits::leave();
}

void Victory::OnRestartTouch(engine::Ref*) {
    BattleExits::restart(battleLevel, battleDifficulty);
}
