#pragma once
// A TrueType text node: font file and size, optional text box, word wrap, alignment and explicit line
// breaks. The text is laid out (metrics) whenever it changes and rendered to a texture only when drawn
// after a change, so setting the text a label already shows costs a string compare. Whatever it is given,
// a label holds, lays out and draws a bounded amount (kMaxTextBytes, kMaxLines, kMaxPictureSide); what is
// cut is logged.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // A longer text is cut at a character boundary.
    static constexpr size_t kMaxTextBytes = 16 * 1024;
    // Lines past this many are not laid out.
    static constexpr size_t kMaxLines = 256;
    // The picture's width and height at most, in pixels; a larger text box shows its top left part.
    static constexpr int kMaxPictureSide = 2048;

    // `dimensions` is the text box: 0 for a side means that side fits the text. A box width also wraps.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(0, 0), TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

    void setDimensions(float width, float height);
    void setDimensions(const Size& box) { setDimensions(box.width, box.height); }
    const Size& getDimensions() const { return dimensions_; }
    // Wraps lines longer than `width` (0: no wrap); a box width, when set, takes precedence.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // The laid-out lines (after wrapping), as they are drawn.
    const std::vector<std::string>& getLines() const { return lines_; }
    // The rectangle the lines' visible characters take in the node's space (y up), placed by the alignment
    // (blanks at a line's ends leave no ink); it may reach out of the content box, whose edges cut what lies
    // beyond them. Empty for a label without visible characters.
    Rect inkRect() const;
    // The rendered text, rebuilt here when something changed since the last call; null for no text.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const override;

protected:
    Label();
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlign, TextVAlignment vAlign);

private:
    TTF_Font* font() const;
    // Recomputes lines and content size; marks the texture stale.
    void relayout();
    float wrapWidth() const;
    void wrapParagraph(TTF_Font* font, const std::string& paragraph, int width);
    void splitLongWord(TTF_Font* font, const std::string& word, int width, std::string& line);
    void pushLine(TTF_Font* font, std::string line);
    bool linesFull() const { return lines_.size() >= kMaxLines; }
    // Takes `text` as the label's text, cut to kMaxTextBytes (logged); false when that is the text already.
    bool hold(const std::string& text);
    void renderTexture();
    // Where line `i` starts in the picture, and how far below the picture's top the first line starts (whole
    // pixels, by the alignment): drawing and the ink rectangle place the lines alike.
    int lineLeft(size_t i) const;
    int textTop() const;

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Size dimensions_;
    float maxLineWidth_ = 0;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;

    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    bool linesCut_ = false;
    Size textSize_;
    RefPtr<Texture2D> texture_;
    bool textureDirty_ = true;
};

} // namespace engine
