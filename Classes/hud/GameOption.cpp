/*
 * Builds the options panel and reacts to its controls. init makes the board first, then puts the
 * close item, three switches, restart and quit on it. A switch has no state field: a child named
 * "off" on its icon means off, the stored setting decides at build time whether that child is
 * there, and a release changes both together. Restart and quit go to BattleExits; closing is left
 * to the onClose callback.
 */
#include "hud/GameOption.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Autorelease.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/SettingsKeys.h"
#include "frame/SoundManager.h"
#include "hud/BattleExits.h"
#include "hud/FramedBoard.h"
#include "hud/PressButton.h"

using engine::Vec2;

namespace {

// The setting each switch writes, by tag 1 to 3.
constexpr const char* kToggleKeys[GameOption::kToggleCount] = {SettingsKeys::kBackMusic, SettingsKeys::kBackEffect,
                                                               SettingsKeys::kVibEffect};
// This name is the switch's state: addOff gives it to the overlay and isOff looks for it.
constexpr const char* kOffOverlayName = "off";

} // namespace

GameOption* GameOption::create() {
    return engine::autoreleased(new (std::nothrow) GameOption(), &GameOption::init);
}

bool GameOption::init() {
    if (!Layer::init()) return false;
    initOption();
    initButton();
    return true;
}

void GameOption::initOption() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    panel = FramedBoard::create();
    panel->setPosition(Vec2(win.width / 2, win.height / 2 + 20));
    addChild(panel, 0);
}

void GameOption::addOff(engine::Sprite* icon) {
    // An icon that is already off gets no second overlay, so a repeated call changes nothing.
    if (!icon || isOff(icon)) return;
    engine::Sprite* off = engine::Sprite::createWithSpriteFrameName(kOffFrame);
    off->setPosition(Vec2(95, 85));
    off->setName(kOffOverlayName);
    icon->addChild(off);
}

bool GameOption::isOff(const engine::Sprite* icon) {
    return icon && icon->getChildByName(kOffOverlayName) != nullptr;
}

engine::Sprite* GameOption::getToggle(int tag) const {
    // Tags count from 1 and the array from 0: tag 3 is toggles[2], while 0 and 4 give null.
    return tag >= 1 && tag <= kToggleCount ? toggles[tag - 1] : nullptr;
}

// The tag indexes both kToggleKeys and toggles as tag - 1 without a check, so it has to be 1 to
// kToggleCount.
void GameOption::addToggle(int tag, const char* frame, Vec2 at) {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("options_butBg_0001.png");
    background->setPosition(at);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    const engine::Size size = background->getContentSize();
    icon->setPosition(Vec2(size.width / 2, size.height / 2));
    icon->setTag(tag);
    background->addChild(icon);
    // A setting never stored reads as 1, so its switch starts on; only a stored 0 adds the
    // overlay.
    if (engine::UserDefault::getInstance()->getIntegerForKey(kToggleKeys[tag - 1], 1) == 0) addOff(icon);
    toggles[tag - 1] = icon;
    panel->addChild(background, 0);
}

void GameOption::initButton() {
    auto* close = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("options_close_0001.png"),
                                                 engine::Sprite::createWithSpriteFrameName("options_close_0002.png"),
                                                 [this](engine::Ref*) {
                                                     SoundManager::playClickEffect();
                                                     // Without a handler the item only clicks; the panel
                                                     // does not remove itself.
                                                     if (onClose) onClose();
                                                 });
    close->setPosition(Vec2(337, 156));
    auto* restart = engine::Sprite::createWithSpriteFrameName("options_buttons_0003.png");
    restart->setPosition(Vec2(-145, -100));
    auto* quit = engine::Sprite::createWithSpriteFrameName("options_buttons_0001.png");
    quit->setPosition(Vec2(145, -100));

    addToggle(kMusicTag, "options_optButtons_0001.png", Vec2(-200, 50));
    addToggle(kEffectsTag, "options_optButtons_0003.png", Vec2(0, 50));
    addToggle(kVibrationTag, "options_optButtons_0005.png", Vec2(200, 50));
    auto* menu = engine::Menu::createWithItems({close});
    menu->setPosition(Vec2(0, 0));
    panel->addChild(menu, 0);
    panel->addChild(restart, 0, kRestartTag);
    panel->addChild(quit, 0, kQuitTag);

    // This loop has to follow the addToggle calls, because it reads the icons they put in toggles.
    for (engine::Sprite* icon : toggles)
        PressButton::attach(icon, [this](engine::Node* toggle) { onToggleReleased(toggle); });
    PressButton::attach(restart, [this](engine::Node* button) { onButtonReleased(button); });
    PressButton::attach(quit, [this](engine::Node* button) { onButtonReleased(button); });
}

void GameOption::onToggleReleased(engine::Node* node) {
    auto* icon = static_cast<engine::Sprite*>(node);
    const int tag = icon->getTag();
    if (tag < 1 || tag > kToggleCount) return;
    // Read before the overlay changes: an icon that is off now is being turned on.
    const bool turnOn = isOff(icon);
    if (turnOn)
        icon->removeAllChildrenWithCleanup(true);
    else
        addOff(icon);
    engine::UserDefault::getInstance()->setIntegerForKey(kToggleKeys[tag - 1], turnOn ? 1 : 0);
    // Music follows its switch at once; for the other two this method only stores the value.
    if (tag == kMusicTag) {
        if (turnOn)
            engine::AudioEngine::get().resumeMusic();
        else
            engine::AudioEngine::get().pauseMusic();
    }
}

void GameOption::onButtonReleased(engine::Node* button) {
    if (button->getTag() == kRestartTag)
        BattleExits::restart(battleLevel, battleDifficulty);
    else if (button->getTag() == kQuitTag)
        BattleExits::leave();
}

// init does not call this, so building the panel alone does not pause the engine.
void GameOption::pauseGame() {
    engine::Director::getInstance()->pause();
}
