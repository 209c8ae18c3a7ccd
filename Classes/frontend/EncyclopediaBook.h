#pragma once
// An open book of the encyclopedia: a grid of thumbnails of four columns on the left page (over one or
// more pages with arrows and a page counter), and on the right the large picture, name, statistics and
// note of the selected entry, all texts from a content file. The close button pops the screen.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Touch;
} // namespace engine
class EncyclopediaEntry;

class EncyclopediaBook : public engine::Layer {
public:
    struct Row {
        const char* key;
        float y; // fraction of the visible height
    };
    struct Layout {
        const char* file;
        size_t maxElements; // elements read from the file (0: all)
        int entryCount;
        int perPage;
        const char* nameKey;
        std::vector<Row> rows;
        const char* title;
        float noteY;
    };

    int getCurrentPage() const { return currentPage; }
    int getPageCount() const;
    // -1 previous, +1 next.
    void changePage(int step);

    EncyclopediaEntry* getEntry(int index) const;
    engine::Node* getPage(int index) const;
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getNoteLabel() const { return noteLabel; }
    engine::Label* getCaptionLabel(int row) const { return captionLabels[static_cast<size_t>(row)]; }
    engine::Label* getValueLabel(int row) const { return valueLabels[static_cast<size_t>(row)]; }
    engine::Label* getPageLabel() const { return pageLabel; }
    engine::Sprite* getSelectionFrame() const { return selectionFrame; }
    engine::Sprite* getPortrait() const { return portrait; }
    engine::Button* getPrevButton() const { return prevButton; }
    engine::Button* getNextButton() const { return nextButton; }

protected:
    explicit EncyclopediaBook(Layout layout) : layout_(std::move(layout)) {}
    bool initBook();
    virtual EncyclopediaEntry* makeEntry(const std::string& thumbFrame) = 0;
    virtual std::string thumbFrame(int number) const = 0;
    virtual std::string portraitFrame(int number) const = 0;

private:
    bool onThumbTouchBegan(EncyclopediaEntry* entry, engine::Touch* touch);
    void showEntry(EncyclopediaEntry* entry);
    void addArrows(float gridCentreX, float H);

    Layout layout_;
    int currentPage = 0;
    // Descendants of this layer.
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    std::vector<engine::Node*> pages;
    engine::Label* pageLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    std::vector<engine::Label*> captionLabels;
    engine::Label* noteLabel = nullptr;
    std::vector<engine::Label*> valueLabels;
    engine::Sprite* selectionFrame = nullptr;
    engine::Sprite* portrait = nullptr;
    std::vector<EncyclopediaEntry*> descs;
};
