/*
 * Loads sprite sheets from property lists and keeps their frames for lookup by name. One map holds
 * the frames, each with the key of the sheet it came from; the other lists the names each loaded
 * sheet registered, and the two are used together when a sheet is removed. Loading one sheet or
 * many ends in addSheet, the batch form having first read the lists and decoded the textures in
 * parallel. The first holder of a name keeps it, except in a reload, which takes names over.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/base/ParallelFor.h"

namespace engine {

namespace {

// Reads up to `count` numbers out of texts like "{{1,2},{3,4}}" or "{5,6}"; missing ones stay 0.
void readNumbers(const std::string& text, float* out, int count) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i)
        out[i] = 0;
    for (int i = 0; i < count && *p;) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            out[i++] = std::strtof(p, &end);
            // A lone sign or dot converts to nothing and leaves end at p; stepping over it by hand
            // keeps the loop moving, and its slot stays 0.
            if (end == p)
                ++p;
            else
                p = end;
        } else {
            ++p;
        }
    }
}

Rect rectFromString(const std::string& text) {
    float v[4];
    readNumbers(text, v, 4);
    return Rect(v[0], v[1], v[2], v[3]);
}

Vec2 vecFromString(const std::string& text) {
    float v[2];
    readNumbers(text, v, 2);
    return Vec2(v[0], v[1]);
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended: "ui/menu.plist" gives "ui/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const Value* find(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The sheet's texture file: the metadata's name next to the plist, else the plist's own name with .png.
std::string textureFileFor(const std::string& plist, const ValueMap& root) {
    std::string textureName;
    if (const Value* metadata = find(root, "metadata")) {
        if (const Value* file = find(metadata->asValueMap(), "textureFileName")) textureName = file->asString();
    }
    if (textureName.empty()) {
        size_t dot = plist.find_last_of('.');
        // "ui/menu.plist" gives "ui/menu.png".
        return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    }
    return folderOf(plist) + textureName;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* instance = new SpriteFrameCache();
    return instance;
}

// The key is the full path when the file is found, else the name as given, so a missing file still
// has a key. The quiet form logs nothing.
std::string SpriteFrameCache::sheetKey(const std::string& plist, bool quiet) const {
    auto* files = FileUtils::getInstance();
    std::string full = quiet ? files->findFile(plist) : files->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const {
    return sheets_.count(sheetKey(plist)) > 0;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string key = sheetKey(plist);
    // A sheet that failed to load was never entered in sheets_, so asking for it again tries
    // again.
    if (sheets_.count(key)) return;
    addSheet(plist, key, FileUtils::getInstance()->getValueMapFromFile(plist));
}

// Works in three steps: read and decode on worker threads, hand the images to the texture cache,
// then register the sheets on the calling thread.
void SpriteFrameCache::addSpriteFramesWithFiles(const std::vector<std::string>& plists) {
    struct Ahead {
        bool skip = false;
        FileUtils::ReadResult result = FileUtils::ReadResult::Missing;
        Value root;
        std::string error;
        std::string texturePath;
        DecodedImage image;
    };
    auto* files = FileUtils::getInstance();
    auto* textures = TextureCache::getInstance();
    std::vector<Ahead> ahead(plists.size());
    // Quiet keys here, because the last loop looks the same names up again and does the logging.
    for (size_t i = 0; i < plists.size(); ++i)
        ahead[i].skip = sheets_.count(sheetKey(plists[i], true)) > 0;
    // Worker threads only read files and decode; nothing is registered or logged there. The sheets' pixels
    // are let go once their masks are made: a sheet is read again when it is first drawn.
    Texture2D::prepareDecoders();
    // Each job writes only to its own slot of ahead and just reads the shared maps, so the slots
    // need no lock. The loops below rely on every job having ended.
    parallelFor(plists.size(), [&](size_t i) {
        Ahead& a = ahead[i];
        if (a.skip) return;
        a.result = files->readPlistAs(plists[i], Value::Type::Map, a.root, &a.error);
        if (a.result != FileUtils::ReadResult::Ok) return;
        const ValueMap& root = a.root.asValueMap();
        const Value* frames = find(root, "frames");
        if (!frames || frames->getType() != Value::Type::Map) return;
        a.texturePath = files->findFile(textureFileFor(plists[i], root));
        if (!a.texturePath.empty() && !textures->hasTexture(a.texturePath))
            a.image = Texture2D::decode(a.texturePath, Texture2D::Keep::MasksOnly);
    });
    for (Ahead& a : ahead)
        if (a.image.ok() || !a.image.error.empty()) textures->addDecoded(a.texturePath, std::move(a.image));
    // List order matters: when two sheets define the same frame name, the earlier one keeps it.
    for (size_t i = 0; i < plists.size(); ++i) {
        std::string key = sheetKey(plists[i]);
        // Catches a plist listed twice, whose first copy has just been registered.
        if (sheets_.count(key)) continue;
        Ahead& a = ahead[i];
        if (a.skip) {
            // Loaded before this call began yet unknown now: read it the ordinary way.
            addSpriteFramesWithFile(plists[i]);
            continue;
        }
        // After a failed read the root stays empty, so addSheet finds no frames and registers
        // nothing.
        ValueMap root;
        if (a.result == FileUtils::ReadResult::Ok)
            root = std::move(a.root.asValueMap());
        else
            FileUtils::logReadError(plists[i], a.error);
        addSheet(plists[i], key, root);
    }
    // Has to follow the last addSheet, since those calls are what ask for the textures.
    textures->dropDecoded();
}

// The old frames go first, so they stay gone if the new read fails. Passing true lets the sheet
// also take names now held by another sheet or added singly.
void SpriteFrameCache::reloadSpriteFramesWithFile(const std::string& plist) {
    removeSpriteFramesFromFile(plist);
    addSheet(plist, sheetKey(plist), FileUtils::getInstance()->getValueMapFromFile(plist), true);
}

void SpriteFrameCache::addSheet(const std::string& plist, const std::string& key, const ValueMap& root, bool replace) {
    const Value* frames = find(root, "frames");
    if (!frames || frames->getType() != Value::Type::Map) {
        Log::error("sprite sheet %s has no frames", plist.c_str());
        return;
    }
    const std::string textureName = textureFileFor(plist, root);
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        Log::error("sprite sheet %s: texture %s missing", plist.c_str(), textureName.c_str());
        return;
    }
    // Reached only once the frames and the texture are there, so a sheet that fails above does not
    // count as loaded.
    std::vector<std::string>& owned = sheets_[key];
    for (const auto& [name, value] : frames->asValueMap()) {
        const ValueMap& desc = value.asValueMap();
        const Value* frameText = find(desc, "frame");
        if (!frameText) {
            Log::error("sprite sheet %s: frame %s has no rectangle", plist.c_str(), name.c_str());
            continue;
        }
        Rect rect = rectFromString(frameText->asString());
        const Value* offsetText = find(desc, "offset");
        const Value* rotated = find(desc, "rotated");
        const Value* sourceText = find(desc, "sourceSize");
        Vec2 offset = offsetText ? vecFromString(offsetText->asString()) : Vec2();
        // The original size defaults to the frame's own; a sourceSize such as "{0,0}" is ignored.
        Size original = rect.size;
        if (sourceText) {
            Vec2 s = vecFromString(sourceText->asString());
            if (s.x > 0 && s.y > 0) original = Size(s.x, s.y);
        }
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, rect, rotated && rotated->asBool(), offset, original);
        frame->setName(name);
        if (frames_.count(name) && !replace) continue;
        frames_[name] = Entry{frame, key};
        // Only names whose entry points to this sheet are listed; one skipped above stays with its
        // earlier holder.
        owned.push_back(name);
    }
}

bool SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || frames_.count(name)) return false;
    // A frame that already has a name keeps it, even when registered under another.
    if (frame->getName().empty()) frame->setName(name);
    frames_[name] = Entry{frame, ""};
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string key = sheetKey(plist);
    auto sheet = sheets_.find(key);
    if (sheet == sheets_.end()) return;
    // Stays null when the sheet no longer holds any frame, and then the texture cache is left
    // alone.
    Texture2D* texture = nullptr;
    for (const std::string& name : sheet->second) {
        auto it = frames_.find(name);
        // A listed name may have been removed singly or taken over by another sheet's reload; such
        // an entry must not be erased here.
        if (it == frames_.end() || it->second.sheet != key) continue;
        texture = it->second.frame->getTexture();
        frames_.erase(it);
    }
    sheets_.erase(sheet);
    // The cache lets go of the sheet's texture unless something still shows it.
    if (texture && texture->getReferenceCount() == 1) TextureCache::getInstance()->removeTexture(texture);
}

// The sheet still counts as loaded afterwards, so adding it again does not bring the frame back;
// reloading it does.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Cleared along with the frames, or the sheets would still count as loaded and could not be
    // added again.
    sheets_.clear();
}

} // namespace engine
