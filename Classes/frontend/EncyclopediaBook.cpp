/*
 * Builds an encyclopedia book from a Layout and lets the player turn its pages and pick entries.
 * initBook() asks the derived class for frame names and entries, lays them out on a grid, reads
 * their texts from the content file and shows the first entry. Later a touch on a thumbnail goes
 * through onThumbTouchBegan() to showEntry(), while the arrows go to changePage(). The key order
 * set in initBook() is the order in which showEntry() reads an entry's texts, so the two must
 * change together.
 */
#include "frontend/EncyclopediaBook.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/SoundManager.h"
#include "frontend/EncyclopediaEntry.h"
#include "frontend/EncyclopediaFile.h"
#include "frontend/FrontScreen.h"
#include "frontend/TouchArea.h"

using engine::Vec2;

namespace {

constexpr const char* kFont = "Marker Felt.ttf";

engine::Label* bookLabel(engine::Node* layer, const std::string& text, float size, Vec2 at, Vec2 anchor) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setColor(engine::Color3B(0, 0, 0));
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    layer->addChild(label, 2);
    return label;
}

} // namespace

// Zero, not one, when the entries fit on a single page, because initBook() then makes no page
// nodes.
int EncyclopediaBook::getPageCount() const {
    return static_cast<int>(pages.size());
}

EncyclopediaEntry* EncyclopediaBook::getEntry(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= descs.size()) return nullptr;
    return descs[static_cast<size_t>(index)];
}

engine::Node* EncyclopediaBook::getPage(int index) const {
    if (index < 0 || index >= getPageCount()) return nullptr;
    return pages[static_cast<size_t>(index)];
}

// Needs a layout with at least one entry and a perPage above zero: the first entry supplies the
// grid step and the opening picture, and perPage is a divisor. Returns false when the base layer
// or an entry cannot be made.
bool EncyclopediaBook::initBook() {
    if (!Layer::init()) return false;
    auto* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    const float W = visible.width;
    const float H = visible.height;
    FrontScreen::addTiles(this, 310, 150);

    engine::Sprite* right = engine::Sprite::createWithSpriteFrameName("encyclopedia_book_pg.png");
    right->setPosition(3 * W / 4 + origin.x, H / 2 + origin.y);
    addChild(right, 1);
    engine::Sprite* left = engine::Sprite::createWithSpriteFrameName("encyclopedia_book_pg.png");
    left->setFlippedX(true);
    left->setPosition(W / 4 + origin.x, H / 2 + origin.y);
    addChild(left, 1);

    engine::Button* close =
        engine::Button::create("encyclopedia_tow_creep_close_0001.png", "", "", engine::Widget::TextureResType::Plist);
    close->setName("closeButton");
    close->setZoomScale(0);
    close->setAnchorPoint(Vec2(1, 1));
    close->setPosition(Vec2(W, H));
    close->addClickEventListener([](engine::Ref*) {
        SoundManager::playClickEffect();
        FrontScreen::popScreen();
    });
    addChild(close, 2);

    selectionFrame = engine::Sprite::createWithSpriteFrameName("encyclopedia_creep_thumbs_frame_0002.png");
    selectionFrame->setName("selectionFrame");
    selectionFrame->setPosition(0.17f * W, 0.75f * H);
    addChild(selectionFrame, 3);

    // Rounds up: 13 entries at 12 per page give (13 + 11) / 12 = 2 pages. A single page gets no
    // page node, arrows or counter, and its entries go straight onto this layer.
    const int pageCount = (layout_.entryCount + layout_.perPage - 1) / layout_.perPage;
    const bool paged = pageCount > 1;
    for (int k = 0; k < pageCount && paged; ++k) {
        engine::Layer* page = engine::Layer::create();
        page->setName(engine::formatString("page%d", k));
        page->setPosition(0, 0);
        page->setVisible(k == 0);
        pages.push_back(page);
    }
    for (int j = 0; j < layout_.entryCount; ++j) {
        const std::string thumb = thumbFrame(j + 1);
        EncyclopediaEntry* entry = makeEntry(thumb);
        if (!entry) return false;
        entry->setName(engine::formatString("entry%d", j));
        const engine::Size step = entry->getThumbnailSize();
        // Four columns, filled left to right and then downwards. With 12 per page, entry 6 is
        // column 2, row 1 of page 0, and entry 13 has onPage 1, so it is column 1, row 0 of page
        // 1.
        const int onPage = j % layout_.perPage;
        entry->setPosition(0.17f * W + static_cast<float>(onPage % 4) * step.width,
                           0.75f * H - static_cast<float>(onPage / 4) * step.height);
        TouchArea::listen(
            entry, [this, entry](engine::Touch* touch) { return onThumbTouchBegan(entry, touch); }, nullptr, false);
        entry->setNames(thumb, portraitFrame(j + 1), j);
        if (paged)
            pages[static_cast<size_t>(j / layout_.perPage)]->addChild(entry, 2);
        else
            addChild(entry, 2);
        descs.push_back(entry);
    }
    for (engine::Node* page : pages)
        addChild(page, 2);

    // Entries are placed by their centres, so the grid's middle is 1.5 steps and its right edge
    // 3.5 steps from the first one. With W at 1000 and a step of 80 these are 290 and 450; the 450
    // left up to 0.9 * W puts the centre line of the details at 675.
    const engine::Size step = descs.front()->getThumbnailSize();
    const float gridCentreX = 0.17f * W + 1.5f * step.width;
    const float gridRight = 0.17f * W + 3.5f * step.width;
    const float rest = 0.9f * W - gridRight;
    const float detailX = gridRight + rest / 2;

    portrait = engine::Sprite::createWithSpriteFrameName(descs.front()->getPortraitName());
    portrait->setName("portrait");
    portrait->setPosition(detailX, 0.75f * H);
    addChild(portrait, 2);

    if (paged) addArrows(gridCentreX, H);
    bookLabel(this, layout_.title, 24, Vec2(gridCentreX, 6 * H / 7), Vec2(0.5f, 0.5f))->setName("titleLabel");
    if (paged) {
        pageLabel = bookLabel(this, engine::formatString("%d/%d", currentPage + 1, pageCount), 24,
                              Vec2(gridCentreX, H / 7), Vec2(0.5f, 0.5f));
        pageLabel->setName("pageLabel");
    }
    nameLabel = bookLabel(this, "", 24, Vec2(detailX, 0.6f * H), Vec2(0.5f, 0.5f));
    nameLabel->setName("nameLabel");
    for (size_t r = 0; r < layout_.rows.size(); ++r) {
        engine::Label* caption = bookLabel(this, "", 16, Vec2(detailX, layout_.rows[r].y * H), Vec2(1, 0.5f));
        caption->setName(engine::formatString("caption%zu", r));
        captionLabels.push_back(caption);
    }
    noteLabel = engine::Label::createWithTTF("*", kFont, 16, engine::Size(0.8f * rest, 0.15f * H),
                                             engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    noteLabel->setName("noteLabel");
    noteLabel->setColor(engine::Color3B(0, 0, 0));
    noteLabel->setPosition(detailX, layout_.noteY * H);
    addChild(noteLabel, 2);

    // Name first, then the rows, then the note: showEntry() finds each text by its place in this
    // list. The captions use the row keys alone.
    std::vector<const char*> entryKeys{layout_.nameKey};
    std::vector<const char*> captionKeys;
    for (const Row& row : layout_.rows) {
        entryKeys.push_back(row.key);
        captionKeys.push_back(row.key);
    }
    entryKeys.push_back("Note");
    EncyclopediaFile::Contents contents =
        EncyclopediaFile::read(layout_.file, layout_.entryCount, layout_.maxElements, entryKeys, captionKeys);
    // The result has a text list for each entry and a caption for each row even when the file
    // cannot be read, so these indexes hold; texts that were not found are empty.
    for (size_t j = 0; j < descs.size(); ++j)
        descs[j]->setTexts(std::move(contents.entries[j]));
    for (size_t r = 0; r < captionLabels.size(); ++r)
        captionLabels[r]->setString(contents.captions[r]);

    for (size_t r = 0; r < layout_.rows.size(); ++r) {
        engine::Label* value = bookLabel(this, "", 16, Vec2(detailX + 10, layout_.rows[r].y * H), Vec2(0, 0.5f));
        value->setName(engine::formatString("value%zu", r));
        valueLabels.push_back(value);
    }
    // Must come after the value labels are made, since showEntry() uses their number to find the
    // note.
    showEntry(descs.front());
    selectionFrame->setPosition(descs.front()->getPosition());
    selectionFrame->setVisible(true);
    return true;
}

// Called only for a book of several pages. The arrows stand 80 to either side of the page counter,
// and the previous one starts disabled because page 0 is shown first.
void EncyclopediaBook::addArrows(float gridCentreX, float H) {
    auto arrow = [this](float x, float y, int step) {
        engine::Button* button =
            engine::Button::create("encyclopedia_tow_creep_arrow_0003.png", "encyclopedia_tow_creep_arrow_0002.png",
                                   "encyclopedia_tow_creep_arrow_0001.png", engine::Widget::TextureResType::Plist);
        button->setPosition(Vec2(x, y));
        button->addClickEventListener([this, step](engine::Ref*) { changePage(step); });
        addChild(button, 2);
        return button;
    };
    prevButton = arrow(gridCentreX - 80, H / 7, -1);
    prevButton->setName("prevButton");
    prevButton->setEnabled(false);
    prevButton->setFlippedX(true);
    nextButton = arrow(gridCentreX + 80, H / 7, +1);
    nextButton->setName("nextButton");
}

// Moves one page by the sign of step and stops at the ends. A book without page nodes returns
// right after the click sound, before the page label and arrows, which it does not have, are used.
void EncyclopediaBook::changePage(int step) {
    SoundManager::playClickEffect();
    if (step == 0 || pages.empty()) return;
    const int last = getPageCount() - 1;
    if (step < 0 && currentPage > 0) {
        if (--currentPage == 0) prevButton->setEnabled(false);
        nextButton->setEnabled(true);
    } else if (step > 0 && currentPage < last) {
        if (++currentPage == last) nextButton->setEnabled(false);
        prevButton->setEnabled(true);
    }
    pageLabel->setString(engine::formatString("%d/%d", currentPage + 1, getPageCount()));
    for (int k = 0; k < getPageCount(); ++k)
        pages[static_cast<size_t>(k)]->setVisible(k == currentPage);
    // The framed entry may be on the page just hidden, so the frame stays away until the next
    // touch on a thumbnail. The details on the right keep showing the last chosen entry.
    selectionFrame->setVisible(false);
}

void EncyclopediaBook::showEntry(EncyclopediaEntry* entry) {
    portrait->setSpriteFrame(entry->getPortraitName());
    const std::vector<std::string>& texts = entry->getTexts();
    auto text = [&texts](size_t k) { return k < texts.size() ? texts[k] : std::string(); };
    nameLabel->setString(text(0));
    for (size_t r = 0; r < valueLabels.size(); ++r)
        valueLabels[r]->setString(text(r + 1));
    // With three rows the name is text 0, the values are texts 1 to 3 and the note is text 4.
    noteLabel->setString(text(valueLabels.size() + 1));
}

bool EncyclopediaBook::onThumbTouchBegan(EncyclopediaEntry* entry, engine::Touch* touch) {
    const engine::Size size = entry->getThumbnailSize();
    // Pages lie on top of one another, so a thumbnail on a hidden page could otherwise answer a
    // touch meant for the visible one at the same spot.
    if (!entry->getParent() || !entry->getParent()->isVisible()) return false;
    if (!TouchArea::contains(entry, touch, engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height)))
        return false;
    SoundManager::playClickEffect();
    showEntry(entry);
    // An earlier move still running must end first, or two moves would pull the frame at once. The
    // entry's position serves directly as the target because the pages sit at 0, 0 in this layer.
    selectionFrame->stopAllActions();
    selectionFrame->runAction(engine::MoveTo::create(0.1f, entry->getPosition()));
    selectionFrame->setVisible(true);
    return true;
}
