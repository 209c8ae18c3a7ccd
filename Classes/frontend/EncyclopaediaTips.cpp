/*
 * Shows one playing hint at a time in a book assembled from end and middle pieces. init() builds
 * the whole screen and copies the fixed hints into strings; after that the two arrows pass a step
 * to changeTip(), which moves the index currentTip, disables an arrow when the index reaches its
 * end, and rewrites the counter and hint labels. changeTip() relies on the labels and buttons that
 * init() creates, so init() must have run first. The back button leaves by popping the screen.
 */
#include "frontend/EncyclopaediaTips.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/SoundManager.h"
#include "frontend/FrontScreen.h"

using engine::Vec2;

// Shown in this order. The list must hold exactly kTipCount strings: a surplus one does not
// compile, while a missing one leaves a null pointer at the end, and init() builds a std::string
// from each element, which a null pointer does not allow.
const char* const EncyclopaediaTips::kTips[kTipCount] = {
    "ENEMIES AND SOLDIERS WITH ARMOR RECIEIVE LESS PHYSICAL DAMAGE.",
    "SUPPORT BARRACKS WITH RANGED ROWERS TO MAXIMIZE ENEMY EXPOSURE.",
    "REINFORCEMENTS ARE A GREAT WAY TO SPLIT ENEMY FORCES.",
    "ARTILLERY WORKS BEST AGAINST HIGH CONCENTRATIONS OF ENEMES.",
    "ARTILLERY DAMAGE IS HEGHEST IN THE CENTER OF THE EXPLOSION.",
    "USE REINFORCEMENTS CONSTANTLY TO SLOW AND DAMAGE THE ENEMY.",
    "ALWAYS AIM RAIN FO FIRE A LITTLE AHEAD OF YOUR TARGET.",
    "REARRANGING YOUR UPGRAND POINTS IS A GOOD WAY TO ANAPT YOUR  STRAATEGY.",
    "MAGIC DAMAGE ID THE BEST WAY TO DEAL WITH ARMORED ENEMIES.",
    "FLYING ENEMIES CANNOT BE BLOCKED BY BARRACK AND WONTBE TARGETEDBY MOST ARTILLERY.",
    "ENEMIES WITH MAGIC RESISTANCE RECEIVE LESS DAMAGE FROM MAGIC ATTACKS.",
    "ADJUST THE RALLY POINT OF SOLDIERS TO CREATE BETTER STRATEGIES",
    "SOMETIMES IT IS BETTER TO BUILD MORE TOWERS INSTEAND OF UPGRANDING A FEW.",
    "PESTILENCE DAMAGE IGNORES ARMOR.",
    "UPGRANDING A BARR ACK INSTANTLY TRAINS NEW SOLDIERS.",
    "CALLING AN EARLY WAVE GIVES BONUS CASH AND REDUCES SPELL COOLDOWNS A BIT.",
    "ARTILLERY EXPLOSIONS CAN DAMAGE FLYING ENEMIES EVEN THOUGH THEY CANNOT TARGET THEM DIRECTLY.",
    "USE BARRACKS OR REINFORCEMENTS TO ISOLATE TROUBLESOME ENEMIES.",
    "EFFECTS THAT KILL INSTANTLY ARE A GREAT WAY TO DEAL WITH TOUGH ENENIES.",
    "KEEP YOUR EYE OUT FOR ENEMIES THAT TROUBLE YOUR DEFENSES.MORE MAY COME SOON.",
    "YOU CAN CHECK WHAT EMEMIES ARE IN THE INCOMING WAVE BY TAPPENG THE WAVE ICON ONCE.",
    "DONT BE AFRAID OF SELLING A TOWER AND REPLACING IT WITH A MORE SUTIABLE ONE.",
    "HEROES AND SOLDIERS HEAL WHEN THEY ARE IDLE.",
    "CALLING A WAVE EARLIER DOESN'T REDUCE COOLDOWN OF TOEWER ABILITIES.",
    "SOMETIMES IT IS WISSE TO SAVE SOME COLD TO ADAPT TO UNEXPECTED ENEMIES.",
    "SAVAGES HEAL THEMSELVES AND BECOME STRONGER EVERY TIME THEY EAT.",
    "SAND WRAITHS CAN'T RAISE COFFINS WHILE BLOCKED.",
    "POISON FROM ENEMIES IS NOT LETHAL.RETREAT YOUR  POISONED SOLDIERS TO SAVE THEM.",
    "THE EXECUTIIONER CANNOT EXECUTE HEROES.",
    "COMBINED SHAMAN AURAS CAN MAKE SAVAGES NEARLY INVISIBLE.",
};

namespace {

constexpr const char* kFont = "Marker Felt.ttf";
// Normal, pressed and disabled: the arrows of the enemy pages, so an arrow that cannot be used looks the same
// on both (greyed).
constexpr const char* kArrow[3] = {"encyclopedia_tow_creep_arrow_0003.png", "encyclopedia_tow_creep_arrow_0002.png",
                                   "encyclopedia_tow_creep_arrow_0001.png"};

} // namespace

EncyclopaediaTips* EncyclopaediaTips::create() {
    return engine::autoreleased(new (std::nothrow) EncyclopaediaTips(), &EncyclopaediaTips::init);
}

engine::Scene* EncyclopaediaTips::createScene() {
    // The scene is returned even when the layer could not be created; it then has no tips layer.
    engine::Scene* scene = engine::Scene::create();
    if (EncyclopaediaTips* layer = create()) scene->addChild(layer, 0);
    return scene;
}

bool EncyclopaediaTips::init() {
    if (!Layer::init()) return false;
    setName("EncyclopaediaTips");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    FrontScreen::addTiles(this, 310, 150);
    currentTip = 0;

    engine::Node* book = engine::Node::create();
    book->setName("book");
    // This sprite is only measured, not added. Its width lw is the unit for the book: two ends of
    // one lw and three more between them make 5 * lw, so an end 200 wide gives a book 1000 wide.
    const engine::Size end = engine::Sprite::createWithSpriteFrameName("encyclopedia_tips_left.png")->getContentSize();
    const float lw = end.width;
    const float lh = end.height;
    book->setContentSize(engine::Size(5 * lw, lh));
    book->setAnchorPoint(Vec2(0.5f, 0.5f));
    book->setPosition(visible.width / 2, visible.height / 2);
    addChild(book, 1);
    engine::Sprite* left = engine::Sprite::createWithSpriteFrameName("encyclopedia_tips_left.png");
    left->setAnchorPoint(Vec2(0, 0));
    left->setPosition(0, 0);
    book->addChild(left, 1);
    engine::Sprite* right = engine::Sprite::createWithSpriteFrameName("encyclopedia_tips_left.png");
    right->setAnchorPoint(Vec2(1, 0));
    right->setPosition(5 * lw, 0);
    right->setFlippedX(true);
    book->addChild(right, 1);
    engine::Sprite* middle = engine::Sprite::createWithSpriteFrameName("encyclopedia_tips_middle.png");
    middle->setAnchorPoint(Vec2(0.5f, 0));
    middle->setPosition(2.5f * lw, 0);
    const float mw = middle->getContentSize().width;
    // Stretched to 3.5 * lw about the centre, the middle runs from 0.75 to 4.25 * lw and so
    // reaches a quarter of lw under each end, which leaves no gap at the seams. A zero width is
    // left unscaled, as it would be the divisor.
    if (mw > 0) middle->setScaleX(3.5f * lw / mw);
    book->addChild(middle, 0);

    engine::Button* back = engine::Button::create("LevelSelect_Back_0001.png", "LevelSelect_Back_0002.png", "",
                                                  engine::Widget::TextureResType::Plist);
    back->setName("backButton");
    const engine::Size bs = back->getContentSize();
    back->setPosition(Vec2(5 * lw - 0.75f * bs.width, lh - 0.75f * bs.height));
    back->addClickEventListener([](engine::Ref*) {
        SoundManager::playClickEffect();
        FrontScreen::popScreen();
    });
    book->addChild(back, 2);

    auto arrow = [book](float x, float y, int step, EncyclopaediaTips* self) {
        engine::Button* button =
            engine::Button::create(kArrow[0], kArrow[1], kArrow[2], engine::Widget::TextureResType::Plist);
        button->setPosition(Vec2(x, y));
        button->addClickEventListener([self, step](engine::Ref*) { self->changeTip(step); });
        book->addChild(button, 0);
        return button;
    };
    prevButton = arrow(1.5f * lw, 0.2f * lh, -1, this);
    prevButton->setName("prevButton");
    // The book opens on the first tip, so nothing comes before it; changeTip() enables this arrow
    // on the first step forward.
    prevButton->setEnabled(false);
    prevButton->setFlippedX(true);
    nextButton = arrow(3.5f * lw, 0.2f * lh, +1, this);
    nextButton->setName("nextButton");

    for (int i = 0; i < kTipCount; ++i)
        tips[static_cast<size_t>(i)] = kTips[i];

    // The fixed box makes a long hint wrap and stay centred; with lw at 200 the lines are at most
    // 750 wide.
    tipLabel = engine::Label::createWithTTF(tips[0], kFont, 28, engine::Size(3.75f * lw, 0.5f * lh),
                                            engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    tipLabel->setName("tipLabel");
    tipLabel->setColor(engine::Color3B(0, 0, 0));
    tipLabel->setPosition(2.5f * lw, 0.5f * lh);
    book->addChild(tipLabel, 2);
    // This literal must match what changeTip() would write for index 0, so it changes along with
    // kTipCount.
    counterLabel = engine::Label::createWithTTF("1/30", kFont, 24);
    counterLabel->setName("counterLabel");
    counterLabel->setColor(engine::Color3B(0, 0, 0));
    counterLabel->setPosition(2.5f * lw, 0.2f * lh);
    book->addChild(counterLabel, 2);
    engine::Label* title = engine::Label::createWithTTF("TIPS", kFont, 36);
    title->setName("titleLabel");
    title->setColor(engine::Color3B(87, 0, 17));
    title->setPosition(2.5f * lw, 0.8f * lh);
    book->addChild(title, 2);
    return true;
}

// Only the sign of step counts: 5 moves one tip just as 1 does, and 0 only plays the click. A step
// past either end leaves the index alone and sets the same texts again.
void EncyclopaediaTips::changeTip(int step) {
    SoundManager::playClickEffect();
    if (step == 0) return;
    if (step < 0 && currentTip > 0) {
        // A move back always leaves a tip ahead, so the next arrow is enabled each time. From
        // index 1 the step gives 0: the previous arrow is disabled and the counter, which counts
        // from one, reads "1/30". Forward mirrors this, from index 28 to 29 and "30/30".
        if (--currentTip == 0) prevButton->setEnabled(false);
        nextButton->setEnabled(true);
    } else if (step > 0 && currentTip < kTipCount - 1) {
        if (++currentTip == kTipCount - 1) nextButton->setEnabled(false);
        prevButton->setEnabled(true);
    }
    counterLabel->setString(engine::formatString("%d/%d", currentTip + 1, kTipCount));
    tipLabel->setString(tips[static_cast<size_t>(currentTip)]);
}
