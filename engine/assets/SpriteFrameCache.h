#pragma once
// Named sprite frames, loaded from sprite sheets (a property list of frames plus its texture file).
//
// Sheet format: dict root with
//   frames   : dict, frame name -> { "frame": "{{x,y},{w,h}}", "offset": "{x,y}", "rotated": bool,
//                                    "sourceSize": "{w,h}" }
//   metadata : { "format": 3, "textureFileName": "X.png" (next to the plist), "size": "{W,H}" }
// Loading a sheet twice is harmless. A frame name already present keeps its first frame. Removing a sheet
// drops only the frames it brought and still owns; textures are reference counted, so a picture still shown
// stays alive.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads the sheet's frames; a missing or malformed sheet or texture logs one line and adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    // Loads several sheets, reading their frame lists and decoding their textures on worker threads; the
    // frames are registered, and any fault logged, in the order given, exactly as one call per sheet would.
    void addSpriteFramesWithFiles(const std::vector<std::string>& plists);
    // Loads the sheet again, its frames replacing any of the same names that another sheet registered
    // (sheets that share frame names: the last reloaded one is what those names show).
    void reloadSpriteFramesWithFile(const std::string& plist);
    bool isSheetLoaded(const std::string& plist) const;
    // Registers one frame under `name` unless the name is taken; returns whether it was added.
    bool addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    std::string sheetKey(const std::string& plist, bool quiet = false) const;
    void addSheet(const std::string& plist, const std::string& key, const ValueMap& root, bool replace = false);

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet; // key of the sheet that owns it; "" when added by hand
    };
    std::unordered_map<std::string, Entry> frames_;
    std::unordered_map<std::string, std::vector<std::string>> sheets_; // sheet key -> names it brought
};

} // namespace engine
