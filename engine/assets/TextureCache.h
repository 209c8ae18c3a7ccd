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
    // A picture decoded ahead from `fullPath`: the next addImage of that file takes it instead of reading
    // the file (errors are logged then, as if it had read it).
    void addDecoded(const std::string& fullPath, DecodedImage image);
    // Frees the pictures decoded ahead that no addImage took.
    void dropDecoded() { decoded_.clear(); }
    // Whether a texture of that full path is cached (no logging, no resolving).
    bool hasTexture(const std::string& fullPath) const { return textures_.count(fullPath) > 0; }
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
    std::unordered_map<std::string, DecodedImage> decoded_;
};

} // namespace engine
