#pragma once
// Reads an encyclopedia content file ("creep.xml", "tower.xml"): a property list whose root is an array of
// dictionaries. An element whose "id" (an integer, or a string holding one) equals its position below the
// entry count fills that entry; id 100 gives the row captions; anything else is skipped. Every element is
// checked: a non-dictionary, a bad id or a text that is missing or not a string is logged, and what could
// be read is kept.
#include <string>
#include <vector>

class EncyclopediaFile {
public:
    static constexpr int kCaptionId = 100;

    struct Contents {
        // [entry][key]; empty texts where the file had none.
        std::vector<std::vector<std::string>> entries;
        std::vector<std::string> captions;
    };

    // Reads at most `maxElements` elements (0: all of them).
    static Contents read(const std::string& file, int entryCount, size_t maxElements,
                         const std::vector<const char*>& entryKeys, const std::vector<const char*>& captionKeys);
};
