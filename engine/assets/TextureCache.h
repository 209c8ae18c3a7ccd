#pragma once
// Decoded pictures shared by full path: every sprite of the same file uses one Texture2D.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    // Resolves `name` through FileUtils and loads it once. A missing or unreadable file logs one line
    // (once per name) and gives null.
    Texture2D* addImage(const std::string& name);
    // The cached texture of that name or full path, or null; never loads.
    Texture2D* getTextureForKey(const std::string& name) const;
    // Drops the cache's reference; sprites still showing the texture keep it alive.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& name) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_set<std::string> reported_;
};

} // namespace engine
