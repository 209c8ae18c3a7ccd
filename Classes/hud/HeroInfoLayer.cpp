#include "hud/HeroInfoLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "hud/InfoBarLayout.h"
#include "units/BaseHero.h"

using engine::Vec2;

namespace {

// Game values are shown truncated toward zero; the cast is bounded so no value can overflow it.
int shown(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -1e9f, 1e9f));
}

struct NameRow {
    int heroName;
    const char* name;
};
constexpr NameRow kNames[] = {{0, "OMBREL"},  {1, "TEST"},    {3, "KESTRUN"}, {4, "VALDRIN"},
                              {5, "DRAVICK"}, {6, "ORRISEN"}, {7, "FEYRAND"}};
constexpr const char* kBadgeFrame = "waveFlag_0003.png";
constexpr float kLevelSize = 25;

Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return Vec2(size.width / 2, size.height / 2);
}

} // namespace

const char* HeroInfoLayer::nameFor(int heroName) {
    for (const NameRow& row : kNames) {
        if (row.heroName == heroName) return row.name;
    }
    return "";
}

HeroInfoLayer* HeroInfoLayer::createHeroInfoLayer(BaseHero* hero) {
    return engine::autoreleased(new (std::nothrow) HeroInfoLayer(), &HeroInfoLayer::initWithHero, hero);
}

bool HeroInfoLayer::initWithHero(BaseHero* hero) {
    if (!Sprite::init() || !hero) return false;
    ELOG("create hero layer");
    background = engine::Sprite::createWithSpriteFrameName(info_bar::kBackgroundFrame);
    if (!background) return false;
    shownHero = hero;
    setHeroInfo();
    addChild(background, 0);
    schedule(&HeroInfoLayer::updateHeroHp, kRefreshInterval);
    schedule(&HeroInfoLayer::updateHeroLevel, kRefreshInterval);
    schedule(&HeroInfoLayer::updateHeroExp, kRefreshInterval);
    return true;
}

void HeroInfoLayer::setHeroInfo() {
    BaseHero* hero = shownHero.get();
    engine::Sprite* frame = info_bar::addIcon(background, info_bar::kPortraitFrame, Vec2(20, 25));
    engine::Label* name = info_bar::addLabel(background, info_bar::kNameSize, Vec2(60, 25));
    info_bar::addIcon(background, "icon_0006.png", Vec2(280, 25));
    hpLabel = info_bar::addLabel(background, info_bar::kValueSize, Vec2(305, 25));
    info_bar::addIcon(background, "icon_0007.png", Vec2(440, 25));
    engine::Label* damage = info_bar::addLabel(background, info_bar::kValueSize, Vec2(475, 25));
    info_bar::addIcon(background, "icon_0004.png", Vec2(570, 25));
    engine::Label* armour = info_bar::addLabel(background, info_bar::kValueSize, Vec2(605, 25));
    if (!hero) return;
    hpLabel->setString(engine::formatString("%d/%d", shown(hero->getCurrHp()), shown(hero->getMaxHp())));
    damage->setString(engine::formatString("%d", shown(hero->getForce())));
    armour->setString(engine::formatString("%d", shown(hero->getArmor())));
    name->setString(nameFor(hero->getHeroName()));
    if (!frame) return;
    levelBadge = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
    if (levelBadge) {
        levelBadge->setColor(engine::Color3B(0, 0, 0));
        levelBadge->setPosition(centreOf(frame));
        frame->addChild(levelBadge);
        engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
        ring->setColor(engine::Color3B(0, 255, 0));
        expTimer = engine::ProgressTimer::create(ring);
        expTimer->setType(engine::ProgressTimer::Type::Radial);
        expTimer->setPercentage(100);
        expTimer->setPosition(centreOf(levelBadge));
        levelBadge->addChild(expTimer);
    }
    levelLabel =
        engine::Label::createWithTTF(engine::formatString("%d", shown(hero->getLevel())), info_bar::kFont, kLevelSize);
    levelLabel->setPosition(centreOf(frame));
    frame->addChild(levelLabel);
}

void HeroInfoLayer::updateHeroHp(float) {
    BaseHero* hero = shownHero.get();
    if (!hero || hero->getCurrHp() <= 0) {
        unschedule(&HeroInfoLayer::updateHeroHp);
        removeFromParentAndCleanup(true);
        return;
    }
    hpLabel->setString(engine::formatString("%d/%d", shown(hero->getCurrHp()), shown(hero->getMaxHp())));
}

void HeroInfoLayer::updateHeroLevel(float) {
    BaseHero* hero = shownHero.get();
    if (hero && levelLabel) levelLabel->setString(engine::formatString("%d", shown(hero->getLevel())));
}

void HeroInfoLayer::updateHeroExp(float) {
    BaseHero* hero = shownHero.get();
    // The need starts at 500 and only grows; a zero need still shows no ring rather than dividing by it.
    if (hero && expTimer && hero->getNeededExp() > 0)
        expTimer->setPercentage(hero->getCurrEXP() / hero->getNeededExp() * 100.0f);
}
