#pragma once
// The asset manifest: every sheet with its frames, every single image and sound the tool makes.
// Reads the line-based text format described in docs/assets.md; no drawing code here, so tests can use it.
#include <map>
#include <string>
#include <vector>

namespace assetgen {

// How a picture or sound looks: free key=value attributes ("shape", "color", "anim", "text", ...).
struct Look {
    std::map<std::string, std::string> attrs;

    std::string get(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    bool has(const std::string& key) const { return attrs.count(key) != 0; }
};

// One manifest line inside a sheet: a frame name, or a numbered pattern with an inclusive range.
struct FrameGroup {
    std::string pattern;
    bool numbered = false;
    int first = 0;
    int last = 0;
    int width = 0;
    int height = 0;
    Look look;
    std::string source; // "file:line", for messages

    int count() const { return numbered ? last - first + 1 : 1; }
    // The name of frame `number` (ignored for a plain name).
    std::string nameAt(int number) const;
    std::vector<std::string> names() const;
};

struct SheetEntry {
    std::string path; // e.g. "hero/hero1.plist", relative to the asset root
    std::vector<FrameGroup> groups;

    std::vector<std::string> frameNames() const;
    // "X.png" for "X.plist", relative to the sheet's own folder.
    std::string textureFileName() const;
    // The texture's path relative to the asset root.
    std::string texturePath() const;
};

struct ImageEntry {
    std::string path;
    int width = 0;
    int height = 0;
    Look look;
    std::string source;
};

struct SoundEntry {
    std::string path;
    Look look;
    std::string source;
};

struct FontAlias {
    std::string name;
    std::string file;
};

class Manifest {
public:
    // Reads `file` and every file it includes (paths relative to the including file).
    bool load(const std::string& file, std::string* error);

    const std::vector<SheetEntry>& sheets() const { return sheets_; }
    const std::vector<ImageEntry>& images() const { return images_; }
    const std::vector<SoundEntry>& sounds() const { return sounds_; }
    const std::vector<FontAlias>& fonts() const { return fonts_; }
    const std::string& defaultFont() const { return defaultFont_; }
    // Every manifest file read, the root first.
    const std::vector<std::string>& files() const { return files_; }

    const SheetEntry* findSheet(const std::string& path) const;

    // Prints `pattern` (one integer conversion such as "%04d", "%02d" or "%003d") with `number`.
    static std::string formatName(const std::string& pattern, int number);
    // True when `pattern` has exactly one integer conversion and no other '%'.
    static bool isPattern(const std::string& pattern);

private:
    bool loadFile(const std::string& file, std::string* error, int depth);
    bool parseLine(const std::vector<std::string>& tokens, const std::string& where, const std::string& dir,
                   std::string* error, int depth);
    bool validate(std::string* error) const;

    std::vector<SheetEntry> sheets_;
    std::vector<ImageEntry> images_;
    std::vector<SoundEntry> sounds_;
    std::vector<FontAlias> fonts_;
    std::string defaultFont_;
    std::vector<std::string> files_;
    Look defaults_;
};

} // namespace assetgen
