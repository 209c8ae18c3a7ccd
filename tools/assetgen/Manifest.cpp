/*
 * Turns line-based manifest text into lists of sheets, images, sounds and fonts. Loading empties
 * the old lists, then splits each line into tokens and lets the first token decide which list
 * receives an entry; an include line reads another file at that point into the same lists. The
 * last sheet and the current default look carry over from line to line, so the order of lines
 * matters. Reading stops at the first error, and duplicates are looked for only after the reading
 * has succeeded. Attributes stay plain text until a getter converts them.
 */
#include "tools/assetgen/Manifest.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

constexpr int kMaxFrameSide = 2040;
constexpr int kMaxImageSide = 4096;
// The root file has depth 0, so a chain may hold nine files. The limit also ends a file that
// includes itself.
constexpr int kMaxIncludeDepth = 8;

// Splits a line into tokens; double quotes group spaces and are removed ("a b", key="x y").
bool tokenize(const std::string& line, std::vector<std::string>& tokens) {
    tokens.clear();
    std::string current;
    // Kept apart from `current` being empty, so that a pair of quotes with nothing between them
    // still counts as a token.
    bool inToken = false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            // A quote may open in the middle of a token: key="x y" becomes the single token key=x
            // y.
            quoted = !quoted;
            inToken = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inToken) tokens.push_back(current);
            current.clear();
            inToken = false;
        } else if (!quoted && c == '#' && !inToken) {
            // A hash starts a comment only where a token could begin, so a value such as
            // color=#ff0000 keeps its hash.
            break;
        } else {
            current += c;
            inToken = true;
        }
    }
    // The last token has no blank after it to push it out.
    if (inToken) tokens.push_back(current);
    return !quoted;
}

// "48x64" gives 48 and 64. The first number must stop exactly at the x and the second at the end
// of the text. A missing number reads as 0 and fails the test for positive sizes. The outputs may
// be written even when the result is false.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    w = static_cast<int>(std::strtol(text.c_str(), &end, 10));
    if (end != text.c_str() + x) return false;
    h = static_cast<int>(std::strtol(text.c_str() + x + 1, &end, 10));
    return *end == '\0' && w > 0 && h > 0;
}

// "7", "1-22" or "-" (a plain name).
bool parseRange(const std::string& text, bool& numbered, int& first, int& last) {
    if (text == "-") {
        // `first` and `last` keep their old values here, because a plain name has no use for them.
        numbered = false;
        return true;
    }
    numbered = true;
    char* end = nullptr;
    first = static_cast<int>(std::strtol(text.c_str(), &end, 10));
    if (end == text.c_str()) return false;
    if (*end == '\0') {
        last = first;
    } else {
        if (*end != '-') return false;
        const char* start = end + 1;
        // For "1-22" the first read stops at the dash and this one starts just after it. A single
        // number such as "7" becomes the range 7 to 7.
        last = static_cast<int>(std::strtol(start, &end, 10));
        if (end == start || *end != '\0') return false;
    }
    // Rejects negative starts ("-5" reads as minus five) and reversed ranges, so a numbered group
    // has at least one frame.
    return first >= 0 && last >= first;
}

// Adds to what `look` already holds: a key that is there is overwritten, and the later of two
// equal keys wins. On failure `bad` receives the faulty token, and the attributes before it stay
// stored.
bool parseAttrs(const std::vector<std::string>& tokens, size_t from, Look& look, std::string& bad) {
    for (size_t i = from; i < tokens.size(); ++i) {
        const auto eq = tokens[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            bad = tokens[i];
            return false;
        }
        // Splits at the first '=', so text=a=b stores "a=b" under "text". An empty value is
        // allowed, an empty key is not.
        look.attrs[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
    }
    return true;
}

// Keeps the final slash, so a file name can be appended directly: "hero/hero1.plist" gives
// "hero/", and a bare name gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test must come first, since the unsigned subtraction would wrap for a string
    // shorter than `tail`.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string Look::get(const std::string& key, const std::string& fallback) const {
    const auto it = attrs.find(key);
    return it == attrs.end() ? fallback : it->second;
}

// The fallback covers only a missing key. A value that is present but is not a number reads as 0.
int Look::getInt(const std::string& key, int fallback) const {
    const auto it = attrs.find(key);
    return it == attrs.end() ? fallback : std::atoi(it->second.c_str());
}

float Look::getFloat(const std::string& key, float fallback) const {
    const auto it = attrs.find(key);
    return it == attrs.end() ? fallback : static_cast<float>(std::atof(it->second.c_str()));
}

std::string FrameGroup::nameAt(int number) const {
    return numbered ? Manifest::formatName(pattern, number) : pattern;
}

std::vector<std::string> FrameGroup::names() const {
    std::vector<std::string> out;
    if (!numbered) {
        out.push_back(pattern);
        return out;
    }
    for (int n = first; n <= last; ++n)
        out.push_back(nameAt(n));
    return out;
}

std::vector<std::string> SheetEntry::frameNames() const {
    std::vector<std::string> out;
    for (const auto& group : groups) {
        for (auto& name : group.names())
            out.push_back(std::move(name));
    }
    return out;
}

// "hero/hero1.plist" loses its folder, then the six characters of ".plist", and becomes
// "hero1.png".
std::string SheetEntry::textureFileName() const {
    std::string base = path.substr(folderOf(path).size());
    if (endsWith(base, ".plist")) base.resize(base.size() - 6);
    return base + ".png";
}

std::string SheetEntry::texturePath() const {
    return folderOf(path) + textureFileName();
}

bool Manifest::isPattern(const std::string& pattern) {
    int conversions = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        size_t j = i + 1;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
            ++j;
        // Digits may stand between '%' and 'd', nothing else. A doubled percent sign therefore
        // fails too.
        if (j >= pattern.size() || pattern[j] != 'd') return false;
        ++conversions;
        i = j;
    }
    return conversions == 1;
}

// Expects a pattern that isPattern accepts, because the conversion letter is skipped without a
// check. "%04d" with 7 gives "0007"; a number wider than the field is printed in full.
std::string Manifest::formatName(const std::string& pattern, int number) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        size_t j = i + 1;
        bool zero = false;
        // Takes in all leading zeros, so "%003d" has width 3, just like "%03d".
        while (j < pattern.size() && pattern[j] == '0') {
            zero = true;
            ++j;
        }
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
            width = width * 10 + (pattern[j++] - '0');
        std::string digits = std::to_string(number < 0 ? -number : number);
        // The minus sign counts towards the width: "%04d" with -7 gives "-007".
        const size_t signWidth = number < 0 ? 1 : 0;
        while (digits.size() + signWidth < static_cast<size_t>(width))
            digits.insert(digits.begin(), zero ? '0' : ' ');
        if (number < 0) digits.insert(digits.begin(), '-');
        out += digits;
        i = j; // skips the 'd'
    }
    return out;
}

// Compares paths exactly and returns null when none matches. The pointer refers into `sheets_`, so
// the next load makes it invalid.
const SheetEntry* Manifest::findSheet(const std::string& path) const {
    for (const auto& sheet : sheets_) {
        if (sheet.path == path) return &sheet;
    }
    return nullptr;
}

// After a failure the lists still hold whatever was read before the error, so callers must look at
// the result first.
bool Manifest::load(const std::string& file, std::string* error) {
    sheets_.clear();
    images_.clear();
    sounds_.clear();
    fonts_.clear();
    defaultFont_.clear();
    files_.clear();
    defaults_ = Look();
    return loadFile(file, error, 0) && validate(error);
}

bool Manifest::loadFile(const std::string& file, std::string* error, int depth) {
    std::ifstream in(file);
    if (!in) {
        if (error) *error = "cannot open manifest file " + file;
        return false;
    }
    // Recorded before its lines are parsed, which puts a file ahead of those it includes.
    files_.push_back(file);
    const std::string dir = folderOf(file);
    std::string line;
    std::vector<std::string> tokens;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = file + ":" + std::to_string(lineNo);
        if (!tokenize(line, tokens)) {
            if (error) *error = where + ": unbalanced quote";
            return false;
        }
        if (tokens.empty()) continue;
        if (!parseLine(tokens, where, dir, error, depth)) return false;
    }
    return true;
}

// Needs at least one token; loadFile skips blank and comment lines before calling.
bool Manifest::parseLine(const std::vector<std::string>& tokens, const std::string& where, const std::string& dir,
                         std::string* error, int depth) {
    auto fail = [&](const std::string& what) {
        if (error) *error = where + ": " + what;
        return false;
    };
    std::string bad;
    const std::string& key = tokens[0];
    if (key == "include") {
        if (tokens.size() != 2) return fail("include takes one file");
        if (depth >= kMaxIncludeDepth) return fail("includes nest too deep");
        // The included file shares the sheet list and default look. Frame lines after the include
        // go to the last sheet it opened, if it opened one.
        return loadFile(dir + tokens[1], error, depth + 1);
    }
    if (key == "sheet") {
        if (tokens.size() != 2 || !endsWith(tokens[1], ".plist")) return fail("sheet takes one .plist path");
        sheets_.push_back(SheetEntry{tokens[1], {}});
        defaults_ = Look();
        return true;
    }
    if (key == "look") {
        // Replaces the defaults instead of adding to them; a look line without attributes clears
        // them.
        defaults_ = Look();
        if (!parseAttrs(tokens, 1, defaults_, bad)) return fail("bad attribute '" + bad + "'");
        return true;
    }
    if (key == "image") {
        ImageEntry image;
        if (tokens.size() < 3 || !parseSize(tokens[2], image.width, image.height)) return fail("image PATH WxH ...");
        if (image.width > kMaxImageSide || image.height > kMaxImageSide) return fail("image too large");
        image.path = tokens[1];
        image.source = where;
        if (!parseAttrs(tokens, 3, image.look, bad)) return fail("bad attribute '" + bad + "'");
        // Stored only once the whole line has passed, so a faulty line leaves no half-filled
        // entry. Images and sounds do not take the sheet defaults.
        images_.push_back(std::move(image));
        return true;
    }
    if (key == "sound") {
        SoundEntry sound;
        if (tokens.size() < 2) return fail("sound PATH ...");
        sound.path = tokens[1];
        sound.source = where;
        if (!parseAttrs(tokens, 2, sound.look, bad)) return fail("bad attribute '" + bad + "'");
        sounds_.push_back(std::move(sound));
        return true;
    }
    if (key == "font") {
        if (tokens.size() != 3) return fail("font NAME FILE");
        fonts_.push_back(FontAlias{tokens[1], tokens[2]});
        return true;
    }
    if (key == "defaultfont") {
        if (tokens.size() != 2) return fail("defaultfont FILE");
        defaultFont_ = tokens[1];
        return true;
    }
    if (!endsWith(key, ".png")) return fail("unknown keyword '" + key + "'");
    // The group is appended to the last sheet below, which must exist.
    if (sheets_.empty()) return fail("frame line before any sheet");
    FrameGroup group;
    group.pattern = key;
    group.source = where;
    if (tokens.size() < 3 || !parseRange(tokens[1], group.numbered, group.first, group.last))
        return fail("frame line: NAME RANGE WxH ...");
    if (!parseSize(tokens[2], group.width, group.height)) return fail("bad size '" + tokens[2] + "'");
    if (group.width > kMaxFrameSide || group.height > kMaxFrameSide) return fail("frame too large");
    if (group.numbered && !isPattern(key)) return fail("numbered frames need one integer conversion");
    if (!group.numbered && key.find('%') != std::string::npos) return fail("pattern without a range");
    // Defaults are copied first so that the line's own attributes can override them. Being a copy,
    // the group is not changed by a later look line.
    group.look = defaults_;
    if (!parseAttrs(tokens, 3, group.look, bad)) return fail("bad attribute '" + bad + "'");
    sheets_.back().groups.push_back(std::move(group));
    return true;
}

// Sheets, images and sounds share one set of paths, while frame names need to be unique only
// within their sheet. Ranges are expanded for this: a_%02d.png with 1-5 and again with 5-9 clash
// on a_05.png.
bool Manifest::validate(std::string* error) const {
    std::set<std::string> paths;
    for (const auto& sheet : sheets_) {
        if (!paths.insert(sheet.path).second) {
            if (error) *error = "sheet listed twice: " + sheet.path;
            return false;
        }
        std::set<std::string> names;
        for (const auto& group : sheet.groups) {
            for (const auto& name : group.names()) {
                if (!names.insert(name).second) {
                    if (error) *error = group.source + ": frame " + name + " twice in " + sheet.path;
                    return false;
                }
            }
        }
    }
    for (const auto& image : images_) {
        if (!paths.insert(image.path).second) {
            if (error) *error = image.source + ": file listed twice: " + image.path;
            return false;
        }
    }
    for (const auto& sound : sounds_) {
        if (!paths.insert(sound.path).second) {
            if (error) *error = sound.source + ": file listed twice: " + sound.path;
            return false;
        }
    }
    return true;
}

} // namespace assetgen
