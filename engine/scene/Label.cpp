/*
 * Lays text out into lines when it changes and paints them into a texture when that is next asked
 * for. A setter that affects the metrics ends in relayout(), which wraps the text, sets the
 * content size and marks the texture stale; an alignment change only marks it stale. draw() gets
 * its picture from getTexture(), which repaints a stale one first. Painting and inkRect() both
 * place lines through lineLeft() and textTop(), so a change there moves both.
 */
#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
int measure(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    // Text that cannot be measured counts as 0 wide, so wrapping takes it as fitting.
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool isBlank(const std::string& text) {
    // An empty string is blank too; splitLongWord() relies on that to put a first character on an
    // empty line.
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string trimRight(std::string text) {
    size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The first `characters` characters of `text`.
std::string firstCharacters(const std::string& text, int characters) {
    size_t end = 0;
    // The min() keeps a multi-byte sequence broken off at the end of the text from stepping past
    // it.
    for (int n = 0; n < characters && end < text.size(); ++n)
        end += std::min(utf8::sequenceLength(static_cast<unsigned char>(text[end])), text.size() - end);
    return text.substr(0, end);
}
} // namespace

bool Label::hold(const std::string& text) {
    if (text.size() <= kMaxTextBytes) {
        if (text == text_) return false;
        text_ = text;
        return true;
    }
    const size_t end = utf8::cutPoint(text, kMaxTextBytes);
    // Compares with the cut form, so setting the same overlong text again neither logs nor lays
    // out anew.
    if (text_.size() == end && text.compare(0, end, text_) == 0) return false;
    Log::error("Label: a text of %zu bytes is cut to its first %zu", text.size(), end);
    text_ = text.substr(0, end);
    return true;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = new Label();
    return autoreleaseIfInit(label, label->initWithTTF(text, fontFile, fontSize, dimensions, hAlign, vAlign));
}

// Defined here, where Texture2D is a complete type; the header only declares it, and the RefPtr
// member needs the full type to release its texture.
Label::Label() = default;
Label::~Label() = default;

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The result is ignored because relayout() has to run even for an empty text, to give the node
    // its box size.
    hold(text);
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (hold(text)) relayout();
}

void Label::setFont(const std::string& fontFile, float fontSize) {
    if (fontFile == fontFile_ && fontSize == fontSize_) return;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(float width, float height) {
    if (width == dimensions_.width && height == dimensions_.height) return;
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    relayout();
}

void Label::setAlignment(TextHAlignment h) {
    setAlignment(h, vAlign_);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    // Alignment moves lines inside the picture; the metrics stay.
    textureDirty_ = true;
}

TTF_Font* Label::font() const {
    // Asked of the cache on each use, as the cache may have closed an earlier pointer. Sizes round
    // to whole points: 12.4 opens 12 and 12.5 opens 13.
    return FontCache::getInstance().getFont(fontFile_, static_cast<int>(std::lround(fontSize_)));
}

float Label::wrapWidth() const {
    return dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
}

void Label::pushLine(TTF_Font* font, std::string line) {
    if (linesFull()) {
        linesCut_ = true;
        return;
    }
    // Measured before the move empties `line`. Both vectors grow together, so index i means the
    // same line in each.
    lineWidths_.push_back(measure(font, line));
    lines_.push_back(std::move(line));
}

// Breaks a word that is wider than a line at character boundaries; the last piece stays in `line`.
void Label::splitLongWord(TTF_Font* font, const std::string& word, int width, std::string& line) {
    // With characters 10 wide and a width of 35, "abcdefgh" pushes "abc" and "def" and leaves "gh"
    // in `line` for the caller to go on filling.
    for (size_t i = 0; i < word.size() && !linesFull();) {
        size_t n = std::min(utf8::sequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string glyph = word.substr(i, n);
        i += n;
        // A line holds at least one character, however narrow the box.
        if (isBlank(line) || measure(font, line + glyph) <= width) {
            line += glyph;
            continue;
        }
        pushLine(font, line);
        line = glyph;
    }
}

// Greedy word wrap. Spaces typed by the writer are kept (leading and double spaces), except where a line
// is broken: the spaces at the break are dropped.
void Label::wrapParagraph(TTF_Font* font, const std::string& paragraph, int width) {
    if (width <= 0 || measure(font, paragraph) <= width) {
        pushLine(font, paragraph);
        return;
    }
    // With characters 10 wide and a width of 70, "one two three" collects "one two " (the space is
    // not measured), finds that "three" no longer fits, pushes "one two" and ends with "three".
    std::string line;
    bool continuation = false;
    for (size_t i = 0; i < paragraph.size() && !linesFull();) {
        const bool space = paragraph[i] == ' ';
        size_t j = i;
        // A token is a run of spaces or a run of anything else, so the two kinds alternate.
        while (j < paragraph.size() && (paragraph[j] == ' ') == space)
            ++j;
        std::string token = paragraph.substr(i, j - i);
        i = j;
        if (space) {
            if (!(line.empty() && continuation)) line += token;
            continue;
        }
        if (measure(font, line + token) <= width) {
            line += token;
            continue;
        }
        if (!isBlank(line)) {
            pushLine(font, trimRight(line));
            line.clear();
            continuation = true;
        }
        // A second try after the break: a word too wide for the rest of the old line may fit on a
        // fresh one. Only a word that fails here too is split.
        if (measure(font, line + token) <= width) {
            line += token;
            continue;
        }
        splitLongWord(font, token, width, line);
        continuation = true;
    }
    // Pushes what is left, with any spaces at the paragraph's end. If the lines ran out inside the
    // loop, pushLine() drops this rest and sets `linesCut_`.
    pushLine(font, line);
}

void Label::relayout() {
    lines_.clear();
    lineWidths_.clear();
    linesCut_ = false;
    textSize_ = Size();
    textureDirty_ = true;
    TTF_Font* f = font();
    if (f && !text_.empty()) {
        // Rounded down, so a box 100.7 wide wraps at 100. A result of 0 means no wrapping.
        const int width = static_cast<int>(std::floor(wrapWidth()));
        size_t start = 0;
        while (true) {
            // Each '\n' ends a paragraph, and an empty paragraph still makes a line: "a\n" gives
            // "a" and "".
            size_t end = text_.find('\n', start);
            wrapParagraph(f, text_.substr(start, end == std::string::npos ? std::string::npos : end - start), width);
            if (end == std::string::npos) break;
            start = end + 1;
            if (linesFull()) {
                linesCut_ = true;
                break;
            }
        }
        if (linesCut_) Log::error("Label: only the first %zu lines of a text are laid out", kMaxLines);
        int widest = 0;
        for (int w : lineWidths_)
            widest = std::max(widest, w);
        // At least 1 here, since the first paragraph always pushes a line; otherwise the unsigned
        // n - 1 would wrap around. Three lines with a skip of 20 and a font height of 18 are 2 *
        // 20 + 18 = 58 high.
        const size_t n = lines_.size();
        textSize_ =
            Size(static_cast<float>(widest), static_cast<float>((n - 1) * TTF_FontLineSkip(f) + TTF_FontHeight(f)));
    }
    // Each side is decided on its own: a box of 200 by 0 gives a content size 200 wide and as high
    // as the text.
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize_.height));
}

void Label::renderTexture() {
    // Cleared before anything can fail, so a label without a font or surface is not retried on
    // each draw, only after the next change.
    textureDirty_ = false;
    texture_.reset();
    TTF_Font* f = font();
    const int fullW = static_cast<int>(std::ceil(contentSize_.width));
    const int fullH = static_cast<int>(std::ceil(contentSize_.height));
    if (!f || lines_.empty() || fullW <= 0 || fullH <= 0) return;
    const int w = std::min(fullW, kMaxPictureSide);
    const int h = std::min(fullH, kMaxPictureSide);
    if (w < fullW || h < fullH)
        Log::error("Label: a picture of %dx%d is drawn as its top left %dx%d", fullW, fullH, w, h);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return;
    // Transparent white: blending white glyphs onto it keeps the colour and takes the glyph's alpha,
    // so the node's colour can tint the text at draw time without re-rendering.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));

    const int top = textTop();
    const int skip = TTF_FontLineSkip(f);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines_.size(); ++i) {
        const int y = top + static_cast<int>(i) * skip;
        // y grows with each line, so the first one below the picture ends the loop. Lines above
        // it, where y is negative because the text is taller than its box, are only skipped.
        if (y >= h) break;
        if (isBlank(lines_[i]) || y + skip <= 0) continue;
        const int x = lineLeft(i);
        // Only the characters that reach into the picture are rendered, so a long line costs no more than
        // the picture's width.
        int extent = 0, count = 0;
        // x is negative for a centred or right-aligned line wider than the box: a line of 160 in a
        // box of 100, centred, starts at -30 and has room for 130.
        const int room = w - x;
        if (room <= 0) continue;
        if (TTF_MeasureUTF8(f, lines_[i].c_str(), room, &extent, &count) != 0) continue;
        // `count` is the number of characters that fit whole; one more is rendered so that a glyph
        // crossing the right edge shows its visible part. The blit cuts off the rest.
        const std::string shown = firstCharacters(lines_[i], count + 1);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, shown.c_str(), white);
        if (!glyphs) continue;
        SDL_Rect at{x, y, glyphs->w, glyphs->h};
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs, nullptr, target, &at);
        SDL_FreeSurface(glyphs);
    }
    texture_ = Texture2D::createWithSurface(target);
}

int Label::lineLeft(size_t i) const {
    // Uses the full content width, not the capped picture width. A line of 1000 centred in 3000
    // starts at 1000 even though the picture ends at 2048.
    const int fullW = static_cast<int>(std::ceil(contentSize_.width));
    if (hAlign_ == TextHAlignment::Center) return (fullW - lineWidths_[i]) / 2;
    if (hAlign_ == TextHAlignment::Right) return fullW - lineWidths_[i];
    return 0;
}

int Label::textTop() const {
    const int fullH = static_cast<int>(std::ceil(contentSize_.height));
    const int textH = static_cast<int>(textSize_.height);
    if (vAlign_ == TextVAlignment::Center) return (fullH - textH) / 2;
    if (vAlign_ == TextVAlignment::Bottom) return fullH - textH;
    return 0;
}

Texture2D* Label::getTexture() {
    if (textureDirty_) renderTexture();
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    SpriteCommand command;
    command.texture = texture;
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    command.source = Rect(0, 0, w, h);
    command.size = Size(w, h);
    // The picture is whole pixels; its top edge sits on the top of the content box.
    command.transform = nodeToWorld * AffineTransform::translation(0, contentSize_.height - h);
    command.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawSprite(command);
}

void Label::addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const {
    Node::addDumpFields(fields);
    fields.emplace_back("text", SceneDump::escape(text_));
    // Where the lines are drawn in the node (y up), whole: parts outside the content box are cut off.
    const Rect ink = inkRect();
    fields.emplace_back("inkRect", formatString("[%g,%g,%g,%g]", static_cast<double>(ink.origin.x),
                                                static_cast<double>(ink.origin.y), static_cast<double>(ink.size.width),
                                                static_cast<double>(ink.size.height)));
}

Rect Label::inkRect() const {
    // The visible characters of every line: blanks at a line's ends leave no ink.
    TTF_Font* f = font();
    const float h = contentSize_.height;
    // Starts inverted, so without a font or a visible character `right` stays below `left` and the
    // result is empty.
    float left = std::numeric_limits<float>::infinity(), right = -left;
    for (size_t i = 0; i < lines_.size() && f; ++i) {
        const std::string& line = lines_[i];
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const size_t last = line.find_last_not_of(' ');
        const float x = static_cast<float>(lineLeft(i));
        left = std::min(left, x + measure(f, line.substr(0, first)));
        // Measured from the start of the line, so leading blanks count: "  ab " with characters 10
        // wide, starting at 0, has ink from 20 to 40.
        right = std::max(right, x + measure(f, line.substr(0, last + 1)));
    }
    if (right <= left) return Rect(0, 0, 0, 0);
    const float top = static_cast<float>(textTop()); // below the box's top edge
    // Turns the distance from the top into a y-up origin: a box 100 high with the text 10 below
    // its top and 30 high gives y = 60. The height is that of the whole text block, blank lines
    // included.
    return Rect(left, h - top - textSize_.height, right - left, textSize_.height);
}

} // namespace engine
