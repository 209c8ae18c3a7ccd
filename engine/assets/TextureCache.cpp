/*
 * Keeps one texture per resolved file path, made from a picture decoded earlier when one is
 * waiting and from the file otherwise. Textures and waiting pictures share the full path as key,
 * so different names that resolve to the same file meet in one entry.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache();
    return instance;
}

std::string TextureCache::keyFor(const std::string& name) const {
    if (name.empty()) return {};
    return FileUtils::getInstance()->fullPathForFilename(name);
}

Texture2D* TextureCache::addImage(const std::string& name) {
    std::string path = keyFor(name);
    if (path.empty()) {
        if (reported_.insert(name).second) Log::error("missing image: %s", name.c_str());
        return nullptr;
    }
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();
    Texture2D* texture = nullptr;
    auto ahead = decoded_.find(path);
    if (ahead != decoded_.end()) {
        // The decoded picture is moved into the texture, so its emptied entry goes at once and
        // cannot serve a second time.
        texture = Texture2D::createWithDecoded(std::move(ahead->second), path);
        decoded_.erase(ahead);
    } else {
        texture = Texture2D::createWithImageFile(path);
    }
    if (!texture) {
        reported_.insert(name);
        return nullptr;
    }
    textures_[path] = texture;
    return texture;
}

void TextureCache::addDecoded(const std::string& fullPath, DecodedImage image) {
    // The first picture decoded for a path wins, and one for a texture already cached is dropped.
    if (!hasTexture(fullPath)) decoded_.emplace(fullPath, std::move(image));
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    it = textures_.find(keyFor(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (Texture2D* texture = getTextureForKey(name)) removeTexture(texture);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference; erase returns the next iterator, so the loop
        // does not advance again.
        if (it->second->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    // Forgetting the reported names lets a file that is still missing be logged again.
    reported_.clear();
    decoded_.clear();
}

} // namespace engine
