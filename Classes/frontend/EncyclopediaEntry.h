#pragma once
// One entry of an encyclopedia book: a sprite without a picture of its own whose only child is the
// thumbnail; it keeps the frame names of its thumbnail and large picture and the texts the file gave it.
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

class EncyclopediaEntry : public engine::Sprite {
public:
    // The sprite set up with the thumbnail from `frame`, drawn at `scale`.
    bool initWithThumbnail(const std::string& frame, float scale);

    engine::Sprite* getThumbnail() const { return thumbnail; }
    // The thumbnail's unscaled size: the grid step and the touch area.
    engine::Size getThumbnailSize() const;
    void setNames(const std::string& thumb, const std::string& portrait, int index);
    const std::string& getThumbName() const { return thumbName; }
    const std::string& getPortraitName() const { return portraitName; }
    int getEntryIndex() const { return entryIndex; }
    // Name, the statistics in row order, then the note.
    void setTexts(std::vector<std::string> values) { texts = std::move(values); }
    const std::vector<std::string>& getTexts() const { return texts; }

protected:
    EncyclopediaEntry() = default;

private:
    // A child of this entry.
    engine::Sprite* thumbnail = nullptr;
    std::string thumbName;
    std::string portraitName;
    int entryIndex = 0;
    std::vector<std::string> texts;
};
