/*
 * Turns a font name and a size into an open TTF_Font in two cached steps: name to path, then path
 * and size to font. Every lookup first compares the asset root with the one the alias table was
 * read under, and a change empties both caches and closes the fonts. The cache owns the fonts, so
 * a pointer from getFont() dangles after clear() and is better fetched again than kept.
 */
#include "engine/scene/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* kAliasFile = "fonts/aliases.plist";

bool isRegularFile(const std::string& path) {
    // With an error code passed in, a failing file system query yields false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}
} // namespace

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still running, so this precedes TTF_Quit.
    clear();
    if (ttfReady_) TTF_Quit();
}

bool FontCache::ensureInit() {
    if (ttfReady_) return true;
    if (TTF_Init() != 0) {
        // insert().second is true only the first time, so the failure is logged once although
        // TTF_Init is tried again on each call.
        if (reported_.insert("@init").second) Log::error("fonts: TTF_Init failed: %s", TTF_GetError());
        return false;
    }
    ttfReady_ = true;
    return true;
}

void FontCache::clear() {
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
    fonts_.clear();
    resolved_.clear();
    aliases_.clear();
    defaultFont_.clear();
    aliasesLoaded_ = false;
}

void FontCache::loadAliasesIfNeeded() {
    const std::string& root = FileUtils::getInstance()->getAssetRoot();
    if (aliasesLoaded_ && root == aliasesRoot_) return;
    // The asset root changed (tests, --assets): paths resolved before may no longer hold.
    if (aliasesLoaded_) clear();
    // Set after clear(), which resets it, and before the read, so a missing table is not looked
    // for again on each lookup.
    aliasesLoaded_ = true;
    aliasesRoot_ = root;
    Value table;
    std::string error;
    auto result = FileUtils::getInstance()->readPlistAs(kAliasFile, Value::Type::Map, table, &error);
    if (result != FileUtils::ReadResult::Ok) {
        Log::debug("fonts: no alias table \"%s\" (%s)", kAliasFile, FileUtils::describe(result));
        return;
    }
    const ValueMap& map = table.asValueMap();
    // Either {"aliases": {name: file}, "default": file} or a flat {name: file, "default": file}.
    auto nested = map.find("aliases");
    if (nested != map.end() && nested->second.getType() == Value::Type::Map)
        aliases_ = nested->second.asValueMap();
    else
        aliases_ = map;
    auto def = map.find("default");
    if (def != map.end()) defaultFont_ = def->second.asString();
    // The flat form copies "default" along with the names; without this it would count as an
    // alias.
    aliases_.erase("default");
}

std::string FontCache::lookupAsset(const std::string& assetName) const {
    if (assetName.empty()) return {};
    if (!assetName.empty() && assetName[0] == '/') return isRegularFile(assetName) ? assetName : std::string();
    return FileUtils::getInstance()->fullPathForFilename(assetName);
}

std::string FontCache::resolvePath(const std::string& fontName) {
    loadAliasesIfNeeded();
    auto cached = resolved_.find(fontName);
    if (cached != resolved_.end()) return cached->second;

    std::string path;
    auto alias = aliases_.find(fontName);
    // An alias whose file is not found does not end the search: the name itself is tried next,
    // then the name under "fonts/".
    if (alias != aliases_.end()) path = lookupAsset(alias->second.asString());
    if (path.empty()) path = lookupAsset(fontName);
    if (path.empty()) path = lookupAsset("fonts/" + fontName);
    if (path.empty()) {
        path = lookupAsset(defaultFont_);
        if (path.empty() && isRegularFile(kSystemFallback)) path = kSystemFallback;
        if (path.empty())
            Log::error("fonts: font \"%s\" missing and no default font found", fontName.c_str());
        else
            Log::debug("fonts: font \"%s\" missing, using \"%s\"", fontName.c_str(), path.c_str());
    }
    // An empty result is kept too, so a missing font is searched for and logged once until the
    // next clear().
    resolved_[fontName] = path;
    return path;
}

TTF_Font* FontCache::getFont(const std::string& fontName, int pointSize) {
    if (!ensureInit()) return nullptr;
    // Must come before the search in `fonts_`, since resolving may clear that map. Names that
    // resolve to one file share its open font.
    const std::string path = resolvePath(fontName);
    if (path.empty()) return nullptr;
    if (pointSize < 1) pointSize = 1;
    auto key = std::make_pair(path, pointSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (!font) Log::error("fonts: cannot open \"%s\": %s", path.c_str(), TTF_GetError());
    // A failure is cached too, so it is reported once.
    fonts_[key] = font;
    return font;
}

} // namespace engine
