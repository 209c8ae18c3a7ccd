/*
 * Runs the title screen as two alternating views hung from the logo's place: the start and rate
 * chains, and the board of save slots. init builds everything with the chains hidden and the board
 * lowered, and the logo's entrance animation then lets the chains down. Touching the start chain
 * raises the board, and closing the board lets the chains down again. Whether the start chain is
 * visible doubles as the record of which view is showing, and onBackKey relies on it. The sound
 * toggles and the privacy button work on their own beside this.
 */
#include "frontend/WelcomeScene.h"

#include <new>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/AppManager.h"
#include "frame/SettingsKeys.h"
#include "frame/SoundManager.h"
#include "frontend/FrameSequence.h"
#include "frontend/SlotMenu.h"
#include "frontend/TouchArea.h"

using engine::Vec2;

namespace {
// The chains answer only in their lower links, clear of the sides.
engine::Rect chainArea(const engine::Node* chain) {
    const engine::Size size = chain->getContentSize();
    // For a chain of 200 by 300 the area starts at (40, 30) and is 120 wide and 115 high, so it
    // covers x from 40 to 160 and y from 30 to 145.
    return engine::Rect(40, 30, size.width - 80, size.height / 3 + 15);
}
} // namespace

engine::Scene* WelcomeScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (WelcomeScene* layer = create()) scene->addChild(layer);
    return scene;
}

WelcomeScene* WelcomeScene::create() {
    return engine::autoreleased(new (std::nothrow) WelcomeScene(), &WelcomeScene::init);
}

bool WelcomeScene::init() {
    if (!Layer::init()) return false;
    setName("WelcomeScene");
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    initBackGround();
    // Must come before the board and both chains, which are placed from logoPosition; the board
    // also measures the logo itself.
    initLogo();
    initMenu_save();
    initButton_start();
    init_creditBtn();
    initSoundButton();
    initButton_ppWindow();

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) onBackKey();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// Compares the shape of the view's frame, not of visibleSize: a frame of 2400 by 1080 gives about
// 2.22. Without a view or a positive height the answer is no, which also avoids dividing by zero.
bool WelcomeScene::isWideScreen() const {
    engine::RenderView* view = engine::Director::getInstance()->getRenderView();
    if (!view || view->getFrameSize().height <= 0) return false;
    const engine::Size frame = view->getFrameSize();
    return frame.width / frame.height > kWideAspect;
}

void WelcomeScene::initBackGround() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("mainmenu_bg.png");
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background, -1);
}

void WelcomeScene::initLogo() {
    logo = engine::Sprite::createWithSpriteFrameName("logo.png");
    logo->setName("logo");
    logo->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Computed for the logo at full size, with its top edge on the top of the screen: a height of
    // 640 and a logo 200 high give y = 540. The small scale set next is the start of the entrance
    // animation and doesn't alter this place.
    logoPosition = Vec2(visibleSize.width / 2, visibleSize.height - logo->getContentSize().height / 2);
    logo->setScale(0.2f);
    logo->setPosition(logoPosition);
    addChild(logo, 9);
}

void WelcomeScene::initMenu_save() {
    saveBoard = engine::Sprite::createWithSpriteFrameName("mainmenu_saveslot_bg.png");
    saveBoard->setName("saveBoard");
    const double logoHeight = logo->getContentSize().height;
    // This is the raised place, which setSaveMenuVisible moves to; the board itself starts
    // kBoardDrop lower. With the logo 200 high at y = 540, the board rests at 540 - 140 = 400.
    saveBoardPosition = Vec2(logoPosition.x, static_cast<float>(logoPosition.y - logoHeight * 1.4 / 2));
    saveBoard->setPosition(saveBoardPosition - Vec2(0, kBoardDrop));
    addChild(saveBoard, 0);

    const engine::Size board = saveBoard->getContentSize();
    // On a board 800 wide the centres are at 400, 170 and 630, so slot 1 is on the left, 2 in the
    // middle and 3 on the right.
    const Vec2 places[] = {Vec2(board.width / 2, board.height / 2), Vec2(board.width / 4 - 30, board.height / 2),
                           Vec2(board.width * 3 / 4 + 30, board.height / 2)};
    // Cards 2, 1, 3 in that order, each at its own place.
    for (int slot : {2, 1, 3}) {
        // A card that can't be made is left out and the others still appear.
        if (SlotMenu* card = SlotMenu::createMenu(slot)) {
            card->setPosition(places[slot == 2 ? 0 : slot == 1 ? 1 : 2]);
            saveBoard->addChild(card);
        }
    }

    closeItem =
        engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName("mainmenu_saveslot_close_0001.png"),
                                       engine::Sprite::createWithSpriteFrameName("mainmenu_saveslot_close_0002.png"),
                                       [this](engine::Ref* sender) { savemenuCloseCallback(sender); });
    closeItem->setName("closeItem");
    const float closeHeight = closeItem->getContentSize().height;
    // Measured up from the board's lower edge: a board 300 high resting at 400 ends at 250, and an
    // item 40 high is centred at 292.
    closeItemPosition = Vec2(logoPosition.x, saveBoardPosition.y - board.height / 2 + closeHeight + 2);
    closeItem->setPosition(closeItemPosition - Vec2(0, kBoardDrop));
    engine::Menu* menu = engine::Menu::createWithItems({closeItem});
    // With the menu at the origin, the item shares the layer's coordinates with the board, so both
    // can be moved by the same distances.
    menu->setPosition(0, 0);
    addChild(menu, 0);
}

void WelcomeScene::initButton_start() {
    startButton = engine::Sprite::createWithSpriteFrameName("menu_startchain_0001.png");
    startButton->setName("startButton");
    startButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    startButton->setVisible(false);
    // Waits hidden behind the logo, which is on layer 9, until initButton_startAnimation lets it
    // down.
    startButton->setPosition(logoPosition);
    addChild(startButton, 1);
    TouchArea::listen(
        startButton,
        [this](engine::Touch* touch) {
            if (!startButton->isVisible() || !TouchArea::contains(startButton, touch, chainArea(startButton)))
                return false;
            SoundManager::playClickEffect();
            startButton->setSpriteFrame("menu_startchain_0002.png");
            return true;
        },
        [this](engine::Touch*) {
            startButton->setSpriteFrame("menu_startchain_0001.png");
            rateButton->setVisible(false);
            // Both chains return to the places they had after init, so the next time they come
            // down they start from there again.
            rateButton->runAction(engine::MoveTo::create(kSlide, logoPosition - Vec2(0, kChainStep)));
            startButton->runAction(engine::Sequence::create(engine::DelayTime::create(kSlide),
                                                            engine::MoveTo::create(kSlide, logoPosition)));
            // Hidden at once, so the way back up is not seen; from here on onBackKey closes the
            // board instead of quitting.
            startButton->setVisible(false);
            setSaveMenuVisible();
        },
        false);
}

// The rate chain waits one step below the logo, where the start chain comes to rest, and one layer
// behind it. Hidden chains keep their listeners, hence the visibility test in the handler.
void WelcomeScene::init_creditBtn() {
    rateButton = engine::Sprite::create("ui/MainMenu/btnRateme2.png");
    rateButton->setName("rateButton");
    rateButton->setVisible(false);
    rateButton->setPosition(logoPosition.x, logoPosition.y - kChainStep);
    addChild(rateButton, 0);
    TouchArea::listen(
        rateButton,
        [this](engine::Touch* touch) {
            if (!rateButton->isVisible() || !TouchArea::contains(rateButton, touch, chainArea(rateButton)))
                return false;
            SoundManager::playClickEffect();
            // Acts on the press itself; there is no handler for the release.
            AppManager::shared()->rateMe();
            return true;
        },
        nullptr, false);
}

// Makes a switch for the setting stored under key, where 1 or no stored value means on. The press
// flips the stored value, and the release reads it back to set the picture and, for music, to
// pause or resume. The handlers keep the bare character pointers, so key and the frame names must
// outlive the sprite, as literals do.
engine::Sprite* WelcomeScene::makeToggle(const char* key, const char* onFrame, const char* offFrame, bool music) {
    auto* store = engine::UserDefault::getInstance();
    auto* toggle = engine::Sprite::createWithSpriteFrameName(store->getIntegerForKey(key, 1) == 1 ? onFrame : offFrame);
    TouchArea::listen(
        toggle,
        [toggle, key](engine::Touch* touch) {
            if (!TouchArea::inside(toggle, touch)) return false;
            auto* settings = engine::UserDefault::getInstance();
            // 1 becomes 0, and any other value becomes 1.
            settings->setIntegerForKey(key, settings->getIntegerForKey(key, 1) == 1 ? 0 : 1);
            toggle->setScale(1.1f);
            return true;
        },
        [toggle, key, onFrame, offFrame, music](engine::Touch*) {
            toggle->setScale(1.0f);
            const bool on = engine::UserDefault::getInstance()->getIntegerForKey(key, 1) == 1;
            if (music) {
                if (on)
                    engine::AudioEngine::get().resumeMusic();
                else
                    engine::AudioEngine::get().pauseMusic();
            }
            toggle->setSpriteFrame(on ? onFrame : offFrame);
        },
        false);
    return toggle;
}

void WelcomeScene::initSoundButton() {
    SoundManager::playWelcomeBackMusic();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* music = makeToggle(SettingsKeys::kBackMusic, "options_overlay_buttons_0001.png",
                                       "options_overlay_buttons_0002.png", true);
    music->setName("musicToggle");
    const engine::Size m = music->getContentSize();
    // Leaves a margin of 40 on a wide screen and 10 otherwise: a button 80 wide is centred at 80
    // or 50.
    const float musicX = isWideScreen() ? m.width / 2 + 40 : m.width / 2 + 10;
    music->setPosition(musicX, win.height - m.height / 2 - 10);
    addChild(music, 0);

    engine::Sprite* effects = makeToggle(SettingsKeys::kBackEffect, "options_overlay_buttons_0003.png",
                                         "options_overlay_buttons_0004.png", false);
    effects->setName("effectsToggle");
    const engine::Size e = effects->getContentSize();
    // One button width to the right of the music switch, so two buttons of equal width stand edge
    // to edge.
    effects->setPosition(music->getPositionX() + m.width, win.height - e.height / 2 - 10);
    addChild(effects, 0);
}

void WelcomeScene::initButton_ppWindow() {
    ELOG("initbutton");
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    privacyButton = engine::Sprite::create("scrollview/button1.png");
    privacyButton->setName("privacyButton");
    privacyButton->setScale(0.25f, 0.25f);
    // This is the unscaled height, while the button is drawn at a quarter of it. A picture 400
    // high gives y = 90 on a wide screen and 70 otherwise, and is drawn 100 high.
    const float h = privacyButton->getContentSize().height;
    if (isWideScreen())
        privacyButton->setPosition(win.width - 100, h / 2 - 110);
    else
        privacyButton->setPosition(win.width - 80, h / 2 - 130);
    addChild(privacyButton, 98);
    TouchArea::listen(
        privacyButton,
        [this](engine::Touch* touch) {
            if (!TouchArea::inside(privacyButton, touch)) return false;
            privacyButton->setScale(0.27f, 0.27f);
            return true;
        },
        [this](engine::Touch*) {
            privacyButton->setScale(0.25f, 0.25f);
            init_ppWindow();
        },
        false);
}

// Waits for the scene change to finish so the entrance is seen in full. The logo grows from 0.2 to
// 1.5 and settles at 1.0 after 0.7 seconds; the shine and the chains start after that, when the
// logo has its final size.
void WelcomeScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    logo->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f),
                                             engine::CallFunc::create([this] {
                                                 initLogoAnimation();
                                                 initButton_startAnimation();
                                                 init_creditBtn_startAnimation();
                                             })));
}

void WelcomeScene::initLogoAnimation() {
    engine::Sprite* shine = engine::Sprite::createWithSpriteFrameName("logo_brillo_0001.png");
    shine->setName("logoShine");
    shine->setPosition(logoPosition);
    // One layer above the logo, at the same place.
    addChild(shine, 10);
    engine::Animation* animation = FrameSequence::build("logo_brillo_00%02d.png", 1, 21, 0.1f);
    shine->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void WelcomeScene::initButton_startAnimation() {
    startButton->setVisible(true);
    // The target is absolute, so the chain ends in the same place wherever the move starts.
    startButton->runAction(engine::MoveTo::create(kSlide, logoPosition - Vec2(0, kChainStep)));
}

// The wait lasts as long as the start chain's slide, so this chain appears when the start chain
// has reached the place they share, and then goes one step further. With the logo at 540 and a
// step of 100, the start chain rests at 440 and this one at 340.
void WelcomeScene::init_creditBtn_startAnimation() {
    rateButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(kSlide), engine::Show::create(),
                                 engine::MoveTo::create(kSlide, logoPosition - Vec2(0, 2 * kChainStep))));
}

void WelcomeScene::setSaveMenuVisible() {
    saveBoard->runAction(engine::MoveTo::create(kSlide, saveBoardPosition));
    closeItem->runAction(engine::MoveTo::create(kSlide, closeItemPosition));
}

// Moves by a distance, whereas the way up goes to a fixed place. Starting from the raised place,
// it ends where initMenu_save first put the board and the close item.
void WelcomeScene::setSaveMenuInVisible() {
    saveBoard->runAction(engine::MoveBy::create(kSlide, Vec2(0, -kBoardDrop)));
    closeItem->runAction(engine::MoveBy::create(kSlide, Vec2(0, -kBoardDrop)));
}

// Does what the back key does while the board is up, with a click sound added.
void WelcomeScene::savemenuCloseCallback(engine::Ref*) {
    SoundManager::playClickEffect();
    setSaveMenuInVisible();
    initButton_startAnimation();
    init_creditBtn_startAnimation();
}

void WelcomeScene::init_ppWindow() {
    engine::Device::openURL(kPrivacyUrl);
}

void WelcomeScene::onBackKey() {
    // A visible start chain means the board is down, so the key quits; otherwise it brings the
    // chains back.
    if (startButton->isVisible()) {
        // Quitting: nothing written may be lost, so the settings go to disk before the game ends.
        engine::UserDefault::getInstance()->flush();
        engine::AudioEngine::get().end();
        engine::Director::getInstance()->end();
        // Without this return the board and chain animations below would be started after the
        // director was told to end.
        return;
    }
    setSaveMenuInVisible();
    initButton_startAnimation();
    init_creditBtn_startAnimation();
}
