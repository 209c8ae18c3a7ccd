#pragma once
// Opens TrueType fonts once per (file, size) and resolves the font names the game uses through the alias
// table "fonts/aliases.plist" in the assets; missing fonts fall back to the default font.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/base/Value.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    // Used when neither the named font nor the asset table's default can be found.
    static constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static FontCache& getInstance();
    ~FontCache();

    // The open font for a name and point size, or null when no font at all can be opened (logged once).
    TTF_Font* getFont(const std::string& fontName, int pointSize);
    // The absolute path a font name resolves to (alias, asset file, default, system font), or "".
    std::string resolvePath(const std::string& fontName);
    // Closes every font and forgets the alias table (it is read again on next use).
    void clear();

private:
    FontCache() = default;
    bool ensureInit();
    void loadAliasesIfNeeded();
    std::string lookupAsset(const std::string& assetName) const;

    bool ttfReady_ = false;
    bool aliasesLoaded_ = false;
    std::string aliasesRoot_;
    ValueMap aliases_;
    std::string defaultFont_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> resolved_;
    std::set<std::string> reported_;
};

} // namespace engine
