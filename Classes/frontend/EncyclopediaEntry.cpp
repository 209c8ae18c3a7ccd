/*
 * Scales the thumbnail child and not the entry, so its content size stays that of the unscaled
 * picture; initWithThumbnail() must succeed before getThumbnailSize(), as the child is null until
 * then.
 */
#include "frontend/EncyclopediaEntry.h"

bool EncyclopediaEntry::initWithThumbnail(const std::string& frame, float scale) {
    if (!Sprite::init()) return false;
    thumbnail = engine::Sprite::createWithSpriteFrameName(frame);
    thumbnail->setName("thumbnail");
    thumbnail->setScale(scale);
    addChild(thumbnail, 0);
    return true;
}

engine::Size EncyclopediaEntry::getThumbnailSize() const {
    return thumbnail->getContentSize();
}

void EncyclopediaEntry::setNames(const std::string& thumb, const std::string& portrait, int index) {
    thumbName = thumb;
    portraitName = portrait;
    entryIndex = index;
}
