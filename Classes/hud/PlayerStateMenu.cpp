/*
 * Builds the battle HUD and turns touches on it into orders for the battle. buildLayout makes the
 * pictures and timers and wraps them in SpellButton and Backpack objects; the listeners are
 * attached to those pictures afterwards. A touch changes the look of the controls and passes an
 * order to the host, which is held weakly and tested for null at each use. Arming a spell or a
 * throw costs nothing yet: recharging and paying for it are separate calls. optionsOpen and the
 * engine's pause together block input while the options panel is up.
 */
#include "hud/PlayerStateMenu.h"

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
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/StoredCounts.h"
#include "hud/Backpack.h"
#include "hud/GameOption.h"
#include "hud/HeroInfoLayer.h"
#include "hud/HudHost.h"
#include "hud/MonsterInfoLayer.h"
#include "hud/PressButton.h"
#include "hud/SpellButton.h"
#include "hud/TouchShield.h"
#include "hud/TowerInfoLayer.h"
#include "monsters/BaseMonster.h"
#include "units/BaseHero.h"
#include "units/HeroStats.h"

using engine::Vec2;

namespace {

constexpr const char* kLabelFont = "SohoGothicProMedium.ttf";
constexpr float kLabelSize = 20;
// The node name of a control tells its state. The hero portrait uses the same two names as the
// spell buttons.
constexpr const char* kInactive = SpellButton::kIdleName;
constexpr const char* kActive = SpellButton::kArmedName;
constexpr const char* kStoneIdle = "power_portrait_fireball_0001.png";
constexpr const char* kStoneArmed = "power_portrait_fireball_0002.png";
constexpr const char* kParatrooperIdle = "power_portrait_reinforcement_0001.png";
constexpr const char* kParatrooperArmed = "power_portrait_reinforcement_0002.png";
// Below the bottom edge of the screen; showInfoBar slides the bar up from here by kSlide.
const Vec2 kInfoBarStart(620, -50);

engine::Label* makeLabel(const std::string& text) {
    return engine::Label::createWithTTF(text, kLabelFont, kLabelSize, engine::Size(0, 0), engine::TextHAlignment::Left,
                                        engine::TextVAlignment::Top);
}

engine::ProgressTimer* makeRecharge(engine::Sprite* picture) {
    auto* timer = engine::ProgressTimer::create(picture);
    timer->setType(engine::ProgressTimer::Type::Radial);
    timer->setReverseDirection(true);
    return timer;
}

} // namespace

PlayerStateMenu* PlayerStateMenu::create() {
    return engine::autoreleased(new (std::nothrow) PlayerStateMenu(), &PlayerStateMenu::init);
}

// To be called before the enter transition finishes: onEnterTransitionDidFinish asks the host for
// its hero and hides the hero controls when there is none.
void PlayerStateMenu::bindHost(HudHost* battle) {
    host = battle;
}

bool PlayerStateMenu::init() {
    if (!Layer::init()) return false;
    frozenOverlayShown = false;
    // Must come before the listeners, which attach to the pictures, the backpack and the portrait
    // made here.
    buildLayout();
    addPauseListener();
    addSpellListeners();
    addBackpackListeners();
    addHeroListeners();
    return true;
}

void PlayerStateMenu::buildLayout() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;

    hudBackground = engine::Sprite::createWithSpriteFrameName("hud_background.png");
    hudBackground->setAnchorPoint(Vec2(0, 1));
    // Starts kSlide above its resting place, out of the way until the transition ends. On a screen
    // 640 high it comes to rest with its top at 620.
    hudBackground->setPosition(Vec2(20, H - 20 + kSlide));
    addChild(hudBackground, 0);
    const engine::Size bg = hudBackground->getContentSize();

    lifeLabel = makeLabel("0");
    lifeLabel->setPosition(Vec2(bg.width / 4, bg.height / 4 * 3));
    hudBackground->addChild(lifeLabel);
    goldLabel = makeLabel("0");
    goldLabel->setPosition(Vec2(bg.width / 4 * 3, bg.height / 4 * 3));
    hudBackground->addChild(goldLabel);
    waveLabel = makeLabel("");
    waveLabel->setPosition(Vec2(bg.width / 2, bg.height / 4));
    hudBackground->addChild(waveLabel);

    pauseButton = engine::Sprite::createWithSpriteFrameName("hud_buttons_0001.png");
    pauseButton->setAnchorPoint(Vec2(1, 1));
    pauseButton->setPosition(Vec2(W - 20, H - 20 + kSlide));
    addChild(pauseButton, 0);

    // The skill button is made here but joins the HUD only with a hero.
    heroSkillButton = engine::Sprite::createWithSpriteFrameName("power_portrait_fireball_0001.png");
    heroSkillButton->setAnchorPoint(Vec2(0, 0));
    // Left of the screen edge. setHeroActive and setHeroDisactive move the button and its timer by
    // kSkillSlide, so both must start at the same place.
    heroSkillButton->setPosition(Vec2(-120, 110));
    heroSkillButton->setName(kInactive);

    // Needs the HUD background, whose height places the portrait, and the skill button, whose
    // picture it replaces.
    readChosenHero();

    engine::Sprite* stonePicture = makeSpellPicture(kStoneIdle, Vec2(10, -20));
    engine::Sprite* paratrooperPicture = makeSpellPicture(kParatrooperIdle, Vec2(120, -20));

    engine::Sprite* backpackButton = engine::Sprite::createWithSpriteFrameName("power_portrait_backpack_0001.png");
    backpackButton->setAnchorPoint(Vec2(1, 0));
    backpackButton->setPosition(Vec2(W - 10, -20));
    backpackButton->setName(kInactive);
    addChild(backpackButton, 1);

    engine::Sprite* backpackPanel = engine::Sprite::createWithSpriteFrameName("backPack_hover.png");
    backpackPanel->setAnchorPoint(Vec2(1, 0));
    backpackPanel->setPosition(Vec2(W - 60, 120));
    // Visibility doubles as a touch gate: the panel and item listeners ignore touches while the
    // panel is hidden.
    backpackPanel->setVisible(false);
    addChild(backpackPanel, -1);
    backpack = Backpack::create(backpackButton, backpackPanel);

    engine::ProgressTimer* stoneTimer = makeRecharge(engine::Sprite::createWithSpriteFrameName("power_loading.png"));
    stoneTimer->setAnchorPoint(Vec2(0, 0));
    // Same anchor and place as the stone picture, so that the recharge display lies over it. The
    // other two timers match their buttons in the same way.
    stoneTimer->setPosition(Vec2(10, -20));
    stoneTimer->setPercentage(100);
    addChild(stoneTimer, 1, kStoneTimerTag);

    engine::ProgressTimer* paratrooperTimer =
        makeRecharge(engine::Sprite::createWithSpriteFrameName("power_loading.png"));
    paratrooperTimer->setAnchorPoint(Vec2(0, 0));
    paratrooperTimer->setPosition(Vec2(120, -20));
    paratrooperTimer->setPercentage(100);
    addChild(paratrooperTimer, 1, kParatrooperTimerTag);

    engine::ProgressTimer* heroSkillTimer = makeRecharge(engine::Sprite::create("skill_powerloading.png"));
    heroSkillTimer->setAnchorPoint(Vec2(0, 0));
    heroSkillTimer->setPosition(Vec2(-120, 110));
    heroSkillTimer->setPercentage(0);
    addChild(heroSkillTimer, 2, kHeroSkillTimerTag);

    // Each SpellButton takes a picture and a timer that must already exist, which is why the
    // wrapping comes last.
    stone = SpellButton::create(stonePicture, stoneTimer, kStoneRate, false);
    paratrooper = SpellButton::create(paratrooperPicture, paratrooperTimer, kParatrooperRate, false);
    heroSkill = SpellButton::create(heroSkillButton.get(), heroSkillTimer, kHeroSkillRate, true);
    stone->setLooks(kStoneIdle, kStoneArmed);
    paratrooper->setLooks(kParatrooperIdle, kParatrooperArmed);
    for (engine::Node* node : std::initializer_list<engine::Node*>{stone, paratrooper, heroSkill, backpack})
        addChild(node, kButtonNodesZ);
}

engine::Sprite* PlayerStateMenu::makeSpellPicture(const char* frame, Vec2 at) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(at);
    picture->setName(kInactive);
    addChild(picture, 1);
    return picture;
}

void PlayerStateMenu::readChosenHero() {
    chosenHeroName =
        engine::UserDefault::getInstance()->getStringForKey(GameManager::getInstance()->keys().heroUsed(), "");
    ELOG("hero");
    // A name of none of the five heroes gets no portrait and no skill button (no picture without a frame).
    // The battle has loaded the hero's pictures.
    const HeroRow* row = hero_stats::findSaved(chosenHeroName);
    // Leaving here means no portrait, and the skill button gets no parent. addHeroListeners and
    // the slide-in test heroPortrait for this case.
    if (!row || !row->hasPortrait()) return;
    heroSkillName = row->skillTitle;
    heroActiveFrame = row->activeFrame;
    heroInactiveFrame = row->inactiveFrame;
    heroSkillButton->setSpriteFrame(row->skillButtonFrame);
    heroPortrait = engine::Sprite::createWithSpriteFrameName(heroInactiveFrame);
    if (!heroPortrait) return;
    heroPortrait->setAnchorPoint(Vec2(0, 1));
    heroPortrait->setName(kInactive);
    // The background still stands kSlide too high at this moment, so that offset is part of the
    // portrait's height: on a screen 640 high, 620 + kSlide - 195 = 425 + kSlide. The portrait
    // later slides only sideways and keeps this height.
    heroPortrait->setPosition(Vec2(-80, hudBackground->getPositionY() - 195));
    addChild(heroPortrait, 1);
    // Replaces the idle name given in buildLayout, so this button's name identifies the hero's
    // skill and not a state.
    heroSkillButton->setName(heroSkillName);
    addChild(heroSkillButton.get(), 1);
}

void PlayerStateMenu::addPauseListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // Refusing a touch outside the button lets it travel on to other listeners; an accepted
        // one is swallowed.
        if (!PressButton::isInside(pauseButton, touch->getLocation())) return false;
        SoundManager::playClickEffect();
        return true;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // The panel opens on release, after the backpack and the information bars have been
        // cleared away.
        if (backpack->isOpen()) backpack->close();
        removeInfoBars();
        addGameOption();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  pauseButton);
}

// Brings the controls in by relative moves, so the end places depend on the start places from
// buildLayout. Changing kSlide shifts both sides of that sum together for the background and the
// pause button, but moves the portrait's resting place.
void PlayerStateMenu::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    hudBackground->runAction(engine::MoveBy::create(kSlideTime, Vec2(0, -kSlide)));
    pauseButton->runAction(engine::MoveBy::create(kSlideTime, Vec2(0, -kSlide)));
    if (heroPortrait) heroPortrait->runAction(engine::MoveBy::create(kSlideTime, Vec2(kSlide, 0)));
    // A battle that placed no hero (a level without one) shows no hero controls.
    if (heroPortrait && !battleHero()) {
        // Hiding is enough to disable the controls as well, because the hero listeners test
        // visibility before accepting a touch.
        heroPortrait->setVisible(false);
        heroSkillButton->setVisible(false);
        heroSkill->getTimer()->setVisible(false);
    }
}

// --- labels ---

void PlayerStateMenu::setLife(int lives) {
    lifeLabel->setString(engine::formatString("%d", lives));
}

void PlayerStateMenu::setGold(int gold) {
    goldLabel->setString(engine::formatString("%d", gold));
}

void PlayerStateMenu::setWave(int wave, int total) {
    waveLabel->setString(engine::formatString("WAVE %d/%d", wave, total));
}

// --- options panel ---

void PlayerStateMenu::initGameOption() {
    // The panel is made ahead of time and parked out of view; addGameOption only slides it in.
    // Level and difficulty are copied now, so they must be known before this call.
    gameOption = GameOption::create();
    if (!gameOption) {
        engine::Log::error("the options panel could not be made");
        return;
    }
    gameOption->battleLevel = getLevel();
    gameOption->battleDifficulty = getDifficult();
    // Closing goes back through the HUD, which has to resume the engine and remove the dim layer
    // as well as move the panel.
    gameOption->onClose = [this] { removeGameOption(); };
    gameOption->setPosition(optionsHiddenPosition());
    addChild(gameOption, kGameOptionZ);
}

// One visible height up: on a screen 640 high the panel rests at (0, 640), its lower edge on the
// top of the screen.
Vec2 PlayerStateMenu::optionsHiddenPosition() {
    return Vec2(0, engine::Director::getInstance()->getVisibleSize().height);
}

void PlayerStateMenu::addGameOption() {
    // Open already (or opening): a second pause does nothing.
    if (optionsOpen) return;
    // Set before the slide starts, so inputBlocked already holds during the slide, when the engine
    // is still running.
    optionsOpen = true;
    // Clears a leftover dim layer first, so at most one carries this tag when removeGameOption
    // looks for it.
    removeChildByTag(kDimLayerTag, true);
    // Above every HUD control, so none of them hears a touch while the panel is up.
    addChild(touch_shield::createDimLayer(), kDimLayerZ, kDimLayerTag);
    if (!gameOption) return;
    // Absolute places and a fresh slide: a close during the slide-in leaves nothing half done.
    gameOption->stopAllActions();
    // The pause comes last in the sequence because a paused engine would also stop the slide that
    // brings the panel in.
    gameOption->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideTime, Vec2(0, 0)),
                                                   engine::CallFunc::create([this] { pauseGame(); })));
}

void PlayerStateMenu::pauseGame() {
    // The call arrives at the end of a slide; by then the panel may have been closed or the HUD
    // may have left the running scene, and pausing would leave the battle frozen.
    if (!optionsOpen || !isRunning()) return;
    engine::Director::getInstance()->pause();
    ELOG("game paused for the options panel");
    engine::UserDefault::getInstance()->setBoolForKey("isAdsJustShown", true);
}

void PlayerStateMenu::removeGameOption() {
    if (!optionsOpen) return;
    optionsOpen = false;
    // Resumes before the slide-out is started, since actions do not advance while the engine is
    // paused.
    engine::Director::getInstance()->resume();
    if (gameOption) {
        // Stopping the slide-in also cancels its pending pause.
        gameOption->stopAllActions();
        gameOption->runAction(engine::MoveTo::create(kSlideTime, optionsHiddenPosition()));
    }
    removeChildByTag(kDimLayerTag, true);
}

// --- information bars ---

void PlayerStateMenu::removeInfoBars() {
    removeTowerInfo();
    removeMonsterInfo();
    removeHeroInfo();
}

// The new bar is made by the caller but not attached yet, so clearing the old bars cannot hit it.
// A null bar still clears the old one and closes the backpack. A shown bar ends at height -50 +
// kSlide.
void PlayerStateMenu::showInfoBar(engine::Node* bar, int tag) {
    removeInfoBars();
    backpack->close();
    if (!bar) return;
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(kInfoBarStart);
    addChild(bar, 0, tag);
    bar->runAction(engine::MoveBy::create(kSlideTime, Vec2(0, kSlide)));
}

// The bars themselves come with the towers, monster details and heroes; until then a selection only
// clears the bar that was shown.
void PlayerStateMenu::showTowerInfo(int towerType) {
    showInfoBar(TowerInfoLayer::createTowerInfoLayer(towerType), kTowerInfoTag);
}

void PlayerStateMenu::showMonsterInfo(BaseMonster* monster) {
    showInfoBar(MonsterInfoLayer::createMonsterInfoLayer(monster), kMonsterInfoTag);
}

void PlayerStateMenu::showHeroInfo(engine::Node* hero) {
    // A null node, or one that is not a hero, becomes null here and only clears the current bar.
    auto* shown = dynamic_cast<BaseHero*>(hero);
    showInfoBar(shown ? HeroInfoLayer::createHeroInfoLayer(shown) : nullptr, kHeroInfoTag);
}

void PlayerStateMenu::removeTowerInfo() {
    removeChildByTag(kTowerInfoTag, true);
}

void PlayerStateMenu::removeMonsterInfo() {
    removeChildByTag(kMonsterInfoTag, true);
}

void PlayerStateMenu::removeHeroInfo() {
    removeChildByTag(kHeroInfoTag, true);
}

// --- spells ---

void PlayerStateMenu::startProgressTimers() {
    stone->restartRecharge();
    paratrooper->restartRecharge();
}

// Ends a stone spell: the button drops its armed look and recharges. Arming alone does not come
// here, so a cancelled spell keeps its charge. startParatrooper is the same for reinforcements.
void PlayerStateMenu::startStone() {
    stone->showIdle();
    stone->restartRecharge();
}

void PlayerStateMenu::startParatrooper() {
    paratrooper->showIdle();
    paratrooper->restartRecharge();
}

bool PlayerStateMenu::isSpellReady(Spell spell) const {
    return spellButton(spell)->isReady();
}

bool PlayerStateMenu::isHeroSkillReady() const {
    return heroSkill->isReady();
}

SpellButton* PlayerStateMenu::spellButton(Spell spell) const {
    return spell == Spell::Stone ? stone : paratrooper;
}

// Changes looks only: recharge and the battle's touch mode stay as they are, so callers disarm the
// battle themselves.
void PlayerStateMenu::resetSpellButtons() {
    stone->showIdle();
    paratrooper->showIdle();
}

bool PlayerStateMenu::inputBlocked() const {
    // Both tests are needed: optionsOpen covers the panel's slide before the engine is paused, and
    // isPaused covers a pause made elsewhere.
    return engine::Director::getInstance()->isPaused() || optionsOpen;
}

void PlayerStateMenu::addSpellListeners() {
    for (Spell spell : {Spell::Stone, Spell::Paratrooper}) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The spell is captured by value because the loop variable is gone by the time a touch
        // arrives.
        listener->onTouchBegan = [this, spell](engine::Touch* touch, engine::Event*) {
            return onSpellTouch(spell, touch);
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, spellButton(spell)->getPicture());
    }
}

// Toggles a spell. Tapping an idle stone button disarms the battle, shows stone armed and
// reinforcements idle, and arms Meteors; tapping it again disarms the battle and shows it idle.
bool PlayerStateMenu::onSpellTouch(Spell spell, const engine::Touch* touch) {
    SpellButton* button = spellButton(spell);
    if (!PressButton::isInside(button->getPicture(), touch->getLocation())) return false;
    // A recharging spell, or any spell while paused, takes the touch and does nothing.
    if (inputBlocked() || !button->isReady()) return true;
    HudHost* battle = host.get();
    // Runs before either branch: it clears another armed mode when arming, and is itself the
    // cancellation when the button was armed.
    if (battle) battle->disarmTouchModes();
    if (!button->isArmed()) {
        button->showArmed();
        // Only one touch mode is meant to be armed, so the other spell's look must follow the
        // disarm above.
        spellButton(spell == Spell::Stone ? Spell::Paratrooper : Spell::Stone)->showIdle();
        backpack->close();
        if (battle) battle->armTouchMode(spell == Spell::Stone ? TouchMode::Meteors : TouchMode::Reinforcements);
    } else {
        button->showIdle();
    }
    return true;
}

// --- backpack ---

void PlayerStateMenu::addBackpackListeners() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::Sprite* panel = backpack->getPanel();
    // Taps on the open panel between the icons go nowhere.
    auto* panelListener = engine::EventListenerTouchOneByOne::create();
    panelListener->setSwallowTouches(true);
    // The listener works on the panel pointer alone. A hidden panel refuses the touch, so the map
    // beneath it stays usable.
    panelListener->onTouchBegan = [panel](engine::Touch* touch, engine::Event*) {
        return panel->isVisible() && PressButton::isInside(panel, touch->getLocation());
    };
    dispatcher->addEventListenerWithSceneGraphPriority(panelListener, panel);

    auto* button = engine::EventListenerTouchOneByOne::create();
    button->setSwallowTouches(true);
    button->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onBackpackButtonTouch(touch); };
    dispatcher->addEventListenerWithSceneGraphPriority(button, backpack->getButton());

    for (int i = 0; i < Backpack::kItemCount; ++i) {
        auto* item = engine::EventListenerTouchOneByOne::create();
        item->setSwallowTouches(true);
        // Each icon has its own listener, and the index is captured by value to tell them apart.
        item->onTouchBegan = [this, i](engine::Touch* touch, engine::Event*) { return onItemTouch(i, touch); };
        dispatcher->addEventListenerWithSceneGraphPriority(item, backpack->getItem(i));
    }
}

bool PlayerStateMenu::onBackpackButtonTouch(const engine::Touch* touch) {
    if (!PressButton::isInside(backpack->getButton(), touch->getLocation())) return false;
    // Swallows the touch while blocked, so it does not reach anything below the button.
    if (inputBlocked()) return true;
    if (!backpack->isOpen()) {
        removeInfoBars();
        if (HudHost* battle = host.get()) battle->disarmTouchModes();
        backpack->open();
        // The battle has just been disarmed, so a spell button left with its armed look would
        // promise a cast that no longer happens.
        if (stone->isArmed() || paratrooper->isArmed()) resetSpellButtons();
        return true;
    }
    // Closing lets the same touch go on to whatever lies below the button.
    backpack->close();
    return false;
}

int PlayerStateMenu::itemCount(int index) const {
    return backpack->itemCount(index);
}

// Uses one item and closes the backpack. With 3 heart glasses, 2 are stored and the effect
// follows; with 3 sphere bombs the count stays 3 until itemThrown stores 2.
bool PlayerStateMenu::onItemTouch(int index, const engine::Touch* touch) {
    engine::Sprite* icon = backpack->getItem(index);
    if (!backpack->getPanel()->isVisible() || !PressButton::isInside(icon, touch->getLocation())) return false;
    if (inputBlocked()) return true;
    const int count = backpack->itemCount(index);
    if (count >= 1) {
        // A throw is paid when it leaves the hand (itemThrown): a cancelled throw keeps the item.
        if (!Backpack::isThrownItem(index)) backpack->storeItemCount(index, count - 1);
        shopSkill(index);
    } else {
        // Writes a plain zero, which also corrects a stored negative count: -2 becomes 0.
        backpack->storeItemCount(index, 0);
    }
    backpack->close();
    return true;
}

void PlayerStateMenu::itemThrown(int index) {
    // Items that act at once were already paid for in onItemTouch; without this test they would be
    // charged twice.
    if (!Backpack::isThrownItem(index)) return;
    // Takes one without checking the count, so it must be called once per completed throw: 1
    // becomes 0.
    backpack->storeItemCount(index, backpack->itemCount(index) - 1);
}

// Carries out an item's effect without touching its count. Items that act at once go to useItem,
// thrown ones arm a touch mode, and an unknown index does nothing.
void PlayerStateMenu::shopSkill(int index) {
    HudHost* battle = host.get();
    switch (index) {
    case Backpack::kNuclearBomb:
        // The battle is not told yet: clearMonsters does that when the falling bomb lands.
        dropNuclearBomb();
        break;
    case Backpack::kIceRod:
        // The corners are the HUD's own picture of the frost and appear even without a battle; the
        // freezing itself is the battle's part.
        showFrost();
        if (battle) battle->useItem(index);
        break;
    case Backpack::kSphereBomb:
    case Backpack::kIceBomb:
        if (battle) {
            // Ends any spell or earlier throw first, so the next touch on the map has one meaning.
            battle->disarmTouchModes();
            battle->armTouchMode(index == Backpack::kSphereBomb ? TouchMode::SphereBomb : TouchMode::IceBomb);
        }
        break;
    case Backpack::kHeartGlass:
    case Backpack::kGolds:
        if (battle) battle->useItem(index);
        break;
    default:
        break;
    }
}

// Runs two independent sequences, one for the plane and one for the bomb. On a 960 by 640 screen
// the plane crosses from x 0 to 960 at a height of about 427, and the bomb appears at x 480, 30
// lower.
void PlayerStateMenu::dropNuclearBomb() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    auto* plane = engine::Sprite::createWithSpriteFrameName("atomicBomb_plane.png");
    plane->setPosition(Vec2(0, H / 3 * 2));
    addChild(plane);
    plane->runAction(
        engine::Sequence::create(engine::MoveBy::create(kPlaneTime, Vec2(W, 0)), engine::RemoveSelf::create()));
    auto* bomb = engine::Sprite::createWithSpriteFrameName("atomicBomb_bomb.png");
    bomb->setPosition(Vec2(W / 2, H / 3 * 2 - 30));
    addChild(bomb);
    // Stays hidden through kBombDelay, until Show reveals it at the start of the fall.
    bomb->setVisible(false);
    // The blast goes off through the HUD, which outlives the bomb's removal.
    bomb->runAction(engine::Sequence::create(engine::DelayTime::create(kBombDelay), engine::Show::create(),
                                             engine::MoveBy::create(kBombFallTime, Vec2(0, -kBombFall)),
                                             engine::CallFunc::create([this] { clearMonsters(); }),
                                             engine::RemoveSelf::create()));
}

void PlayerStateMenu::clearMonsters() {
    // The host is looked up at the moment of impact, as the battle may have ended while the bomb
    // was falling.
    if (HudHost* battle = host.get()) battle->useItem(Backpack::kNuclearBomb);
}

void PlayerStateMenu::removeFrostFrame() {
    // Relies on the tags showFrost hands out counting up from kFrostFirstTag; a corner tagged
    // beyond kFrostLastTag would stay on the screen.
    for (int tag = kFrostFirstTag; tag <= kFrostLastTag; ++tag)
        removeChildByTag(tag, true);
    frozenOverlayShown = false;
}

void PlayerStateMenu::showFrost() {
    // A second rod during a freeze starts the display over. Without dropping the pending call, the
    // first rod's timer would remove the new corners too early.
    if (frozenOverlayShown) {
        unschedule(&PlayerStateMenu::reFrozenMonsters);
        removeFrostFrame();
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    struct Corner {
        bool flipX, flipY;
        Vec2 anchor, position;
    };
    // One picture serves all four corners: unflipped at the top right, flipped in x for the left
    // side and in y for the bottom. Each anchor is the matching corner of the picture, so it sits
    // flush with the screen edges.
    const Corner corners[] = {
        {false, false, Vec2(1, 1), Vec2(win.width, win.height)},
        {false, true, Vec2(1, 0), Vec2(win.width, 0)},
        {true, true, Vec2(0, 0), Vec2(0, 0)},
        {true, false, Vec2(0, 1), Vec2(0, win.height)},
    };
    int tag = kFrostFirstTag;
    for (const Corner& c : corners) {
        auto* corner = engine::Sprite::createWithSpriteFrameName("freeze_gfx_corner.png");
        corner->setFlippedX(c.flipX);
        corner->setFlippedY(c.flipY);
        corner->setAnchorPoint(c.anchor);
        corner->setPosition(c.position);
        addChild(corner, 0, tag++);
    }
    frozenOverlayShown = true;
    // Uses the monsters' own freeze time, so the frame disappears in step with them.
    scheduleOnce(&PlayerStateMenu::reFrozenMonsters, BaseMonster::kFreezeTime);
}

void PlayerStateMenu::reFrozenMonsters(float) {
    removeFrostFrame();
}

// --- hero ---

engine::Sprite* PlayerStateMenu::getStoneButton() const {
    return stone->getPicture();
}

engine::Sprite* PlayerStateMenu::getParatrooperButton() const {
    return paratrooper->getPicture();
}

engine::ProgressTimer* PlayerStateMenu::getStoneTimer() const {
    return stone->getTimer();
}

engine::ProgressTimer* PlayerStateMenu::getParatrooperTimer() const {
    return paratrooper->getTimer();
}

engine::ProgressTimer* PlayerStateMenu::getHeroSkillTimer() const {
    return heroSkill->getTimer();
}

engine::Sprite* PlayerStateMenu::getBackpackButton() const {
    return backpack->getButton();
}

engine::Sprite* PlayerStateMenu::getBackpackPanel() const {
    return backpack->getPanel();
}

engine::Sprite* PlayerStateMenu::getBackpackItem(int index) const {
    return backpack->getItem(index);
}

// Asks the battle each time instead of keeping a pointer, so a hero that is gone reads as null and
// each caller has to test for it.
BaseHero* PlayerStateMenu::battleHero() const {
    HudHost* battle = host.get();
    return battle ? battle->getBattleHero() : nullptr;
}

void PlayerStateMenu::addHeroListeners() {
    // No portrait means no chosen hero, so the skill button gets no listener either.
    if (!heroPortrait) return;
    auto* portrait = engine::EventListenerTouchOneByOne::create();
    portrait->setSwallowTouches(true);
    portrait->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // Unlike the spell buttons, a blocked or hidden portrait refuses the touch and lets it
        // pass on.
        return !inputBlocked() && heroPortrait->isVisible() &&
               PressButton::isInside(heroPortrait, touch->getLocation());
    };
    portrait->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        if (HudHost* battle = getHost()) battle->disarmTouchModes();
        BaseHero* hero = battleHero();
        if (!hero) return;
        if (!hero->getIsActive()) {
            // The flag must change before the call: setHeroActive stops early for a hero that is
            // not active, and setHeroDisactive does most of its work only for one that is not.
            hero->setIsActive(true);
            setHeroActive();
        } else {
            hero->setIsActive(false);
            setHeroDisactive();
        }
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(portrait, heroPortrait);
    heroTouchListener = portrait;

    ELOG("adding listener to herosprite");
    auto* skillListener = engine::EventListenerTouchOneByOne::create();
    skillListener->setSwallowTouches(true);
    skillListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return !inputBlocked() && heroSkillButton->isVisible() &&
               PressButton::isInside(heroSkillButton.get(), touch->getLocation());
    };
    skillListener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // Checked at release, not only at the start of the touch, because the panel may have
        // opened in between.
        if (heroSkill->isReady() && !inputBlocked()) initSkill();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(skillListener, heroSkillButton.get());
}

void PlayerStateMenu::setHeroActive() {
    // The flag keeps repeated calls from pushing the button further in. Button and timer move by
    // the same amount so that they stay together.
    if (!skillButtonOut) {
        heroSkillButton->runAction(engine::MoveBy::create(kSlideTime, Vec2(kSkillSlide, 0)));
        heroSkill->getTimer()->runAction(engine::MoveBy::create(kSlideTime, Vec2(kSkillSlide, 0)));
        skillButtonOut = true;
    }
    BaseHero* hero = battleHero();
    if (!hero || !hero->getIsActive()) return;
    ELOG("hero active");
    // From here the next tap on the map sends the hero there, so both spell buttons are shown idle
    // below.
    if (HudHost* battle = getHost()) battle->orderHeroMove();
    showHeroInfo(hero);
    paratrooper->showIdle();
    if (heroPortrait) {
        heroPortrait->setSpriteFrame(heroActiveFrame);
        heroPortrait->setName(kActive);
    }
    stone->showIdle();
    backpack->close();
}

void PlayerStateMenu::setHeroDisactive() {
    BaseHero* hero = battleHero();
    // The reverse of setHeroActive, and also right when the hero is gone. While the hero is still
    // active, only the skill button slides back.
    if (!hero || !hero->getIsActive()) {
        ELOG("hero inactive");
        removeHeroInfo();
        // Takes back the move order armed by setHeroActive; otherwise a later tap on the map would
        // still send the hero off.
        if (HudHost* battle = getHost()) battle->cancelHeroMove();
        paratrooper->showIdle();
        if (heroPortrait && !heroInactiveFrame.empty()) {
            heroPortrait->setSpriteFrame(heroInactiveFrame);
            heroPortrait->setName(kInactive);
        }
        stone->showIdle();
        backpack->close();
    }
    // Only a button in view slides back, so repeated calls never push it further off the screen.
    if (skillButtonOut) {
        heroSkillButton->runAction(engine::MoveBy::create(kSlideTime, Vec2(-kSkillSlide, 0)));
        heroSkill->getTimer()->runAction(engine::MoveBy::create(kSlideTime, Vec2(-kSkillSlide, 0)));
        skillButtonOut = false;
    }
}

void PlayerStateMenu::initSkill() {
    BaseHero* hero = battleHero();
    // No hero, or one that cannot cast now (dead, or casting): the skill stays ready.
    if (!hero || !hero->skill()) return;
    // Reached only after skill() has reported success, so a refused cast costs no recharge time.
    heroSkill->restartRecharge();
}
