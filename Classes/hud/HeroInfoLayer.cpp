/*
 * Builds the selected hero's information strip and keeps it in step with the hero. initWithHero
 * stores the hero, has setHeroInfo fill the strip once, then schedules three refreshers that each
 * look the hero up again through the weak pointer. Name, damage and armour are written only at the
 * start; hit points, level and ring are rewritten on every refresh. The hit point refresher also
 * decides when the strip removes itself.
 */
#include "hud/HeroInfoLayer.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "hud/InfoBarLayout.h"
#include "units/BaseHero.h"
#include "units/HeroStats.h"

using info_bar::centreOf;
using info_bar::shown;

namespace {

constexpr const char* kBadgeFrame = "waveFlag_0003.png";
constexpr float kLevelSize = 25;

} // namespace

// An unknown kind finds no row and yields an empty string rather than null, so the result can go
// straight into a label.
const char* HeroInfoLayer::nameFor(int heroName) {
    const HeroRow* row = hero_stats::find(heroName);
    return row ? row->barName : "";
}

HeroInfoLayer* HeroInfoLayer::createHeroInfoLayer(BaseHero* hero) {
    return engine::autoreleased(new (std::nothrow) HeroInfoLayer(), &HeroInfoLayer::initWithHero, hero);
}

bool HeroInfoLayer::initWithHero(BaseHero* hero) {
    if (!Sprite::init() || !hero) return false;
    ELOG("create hero layer");
    background = engine::Sprite::createWithSpriteFrameName(info_bar::kBackgroundFrame);
    if (!background) return false;
    // Must be set before setHeroInfo, which takes the hero from this pointer and not from a
    // parameter.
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
    const info_bar::Strip strip = info_bar::addStrip(background, info_bar::kUnitValues);
    hpLabel = strip.values[0];
    if (!hero) return;
    info_bar::showUnitValues(strip, hero->getCurrHp(), hero->getMaxHp(), hero->getForce(), hero->getArmor());
    strip.name->setString(nameFor(hero->getHeroName()));
    engine::Sprite* frame = strip.portraitFrame;
    if (!frame) return;
    levelBadge = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
    if (levelBadge) {
        levelBadge->setColor(engine::Color3B(0, 0, 0));
        levelBadge->setPosition(centreOf(frame));
        frame->addChild(levelBadge);
        // The ring reuses the badge picture: the badge is tinted black as the dark base, and this
        // green copy is swept over it radially.
        engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
        ring->setColor(engine::Color3B(0, 255, 0));
        expTimer = engine::ProgressTimer::create(ring);
        expTimer->setType(engine::ProgressTimer::Type::Radial);
        // A full ring is only the starting look; the first updateHeroExp replaces it with the real
        // share.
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
    // The return matters: past this point the hero may be null, and the strip has already been
    // taken off its parent.
    if (!hero || hero->getCurrHp() <= 0) {
        unschedule(&HeroInfoLayer::updateHeroHp);
        removeFromParentAndCleanup(true);
        return;
    }
    hpLabel->setString(info_bar::hitPointsText(hero->getCurrHp(), hero->getMaxHp()));
}

void HeroInfoLayer::updateHeroLevel(float) {
    BaseHero* hero = shownHero.get();
    // The label is missing if the strip had no portrait frame, hence the second test.
    if (hero && levelLabel) levelLabel->setString(engine::formatString("%d", shown(hero->getLevel())));
}

void HeroInfoLayer::updateHeroExp(float) {
    BaseHero* hero = shownHero.get();
    // The need starts at 500 and only grows; a zero need still shows no ring rather than dividing by it.
    if (hero && expTimer && hero->getNeededExp() > 0)
        expTimer->setPercentage(hero->getCurrEXP() / hero->getNeededExp() * 100.0f);
}
