/*
 * Turns a string into lines of equally wide characters and the lines into one quad per visible
 * character. Layout removes the rich-text tags, splits at newlines and passes each line to
 * WrapLine. The best-fit search, the preferred sizes and GetLines go through Layout, so they agree
 * on where lines break. Nothing is cached: each query lays the text out again from the current
 * fields and rectangle. The setters only store a changed value and mark what has to be rebuilt;
 * OnPopulateMesh later reads the lines from GetLines.
 */
#include "engine/ui/Text.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr std::string_view TagNames[] = {"b", "i", "size", "color", "material", "quad"};

// Length of the rich-text tag starting at `at`, 0 when there is none.
size_t TagLength(std::string_view s, size_t at) {
    // `at` must be a valid index into `s`, as it is read without a check.
    if (s[at] != '<') return 0;
    const size_t close = s.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = s.substr(at + 1, close - at - 1);
    // Closing tags match the same names once the slash is gone: "</b>" gives 4.
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    for (std::string_view name : TagNames) {
        // The name has to end here, at '=' or at a space, so "<size=20>" is a tag of 9 bytes while
        // "<bold>" stays text: after "b" comes 'o'.
        if (inner.size() >= name.size() && inner.substr(0, name.size()) == name &&
            (inner.size() == name.size() || inner[name.size()] == '=' || inner[name.size()] == ' ')) {
            return close - at + 1;
        }
    }
    return 0;
}

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes count: a two-byte
    // "é" adds one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Splits at code point boundaries: the first `count` code points.
size_t BytesOfCodePoints(std::string_view s, size_t count) {
    size_t i = 0;
    size_t seen = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The index returned is the first byte of a code point, so a cut here never splits
            // one: in "aéb", two code points end at byte 3. Shorter text gives its full size.
            if (seen == count) return i;
            ++seen;
        }
        ++i;
    }
    return s.size();
}

// Greedy wrapping: a word joins the current line if it fits, otherwise it starts the next one. "aa
// bbb cccccc" at 5 characters gives "aa", "bbb", "ccccc" and "c". At least one line is added, even
// for empty input, so blank lines keep their height.
void WrapLine(std::string_view line, size_t maxChars, std::vector<std::string>& out) {
    // With 0 the word-breaking loop below would cut nothing and never end.
    if (maxChars == 0) maxChars = 1;
    std::string current;
    size_t currentChars = 0;
    size_t at = 0;
    // `<=` allows one last empty word after a trailing space, which keeps that space in the line.
    while (at <= line.size()) {
        size_t space = line.find(' ', at);
        if (space == std::string_view::npos) space = line.size();
        std::string_view word = line.substr(at, space - at);
        size_t wordChars = CodePoints(word);
        // The joining space counts only when the line already holds something.
        const size_t needed = currentChars == 0 ? wordChars : currentChars + 1 + wordChars;
        if (needed <= maxChars) {
            if (currentChars > 0) current += ' ';
            current += word;
            currentChars = needed;
        } else {
            if (currentChars > 0) {
                out.push_back(current);
                current.clear();
                currentChars = 0;
            }
            // A word longer than a line is broken wherever the line ends.
            while (wordChars > maxChars) {
                const size_t cut = BytesOfCodePoints(word, maxChars);
                out.emplace_back(word.substr(0, cut));
                word.remove_prefix(cut);
                wordChars -= maxChars;
            }
            // Whatever is left of the word opens the next line, and later words may still join it.
            current = word;
            currentChars = wordChars;
        }
        if (space == line.size()) break;
        at = space + 1;
    }
    out.push_back(current);
}

}  // namespace

void Text::SetText(std::string_view value) {
    if (value.empty()) {
        if (text_.empty()) return;
        text_.clear();
        SetVerticesDirty();
        SetLayoutDirty();
        return;
    }
    // An unchanged value returns early, so setting the same text every frame causes no rebuild.
    if (text_ == value) return;
    text_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(std::shared_ptr<Font> value) {
    if (font_ == value) return;
    font_ = std::move(value);
    SetAllDirty();
}

void Text::SetFontSize(int value) {
    if (fontSize_ == value) return;
    fontSize_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontStyle(FontStyle value) {
    if (fontStyle_ == value) return;
    fontStyle_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetLineSpacing(float value) {
    if (lineSpacing_ == value) return;
    lineSpacing_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetSupportRichText(bool value) {
    if (supportRichText_ == value) return;
    supportRichText_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor value) {
    if (alignment_ == value) return;
    alignment_ = value;
    // Alignment only shifts finished lines inside the rectangle. Neither preferred size depends on
    // it, so the layout is not marked.
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (horizontalOverflow_ == value) return;
    horizontalOverflow_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (verticalOverflow_ == value) return;
    verticalOverflow_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (resizeTextForBestFit_ == value) return;
    resizeTextForBestFit_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetResizeTextMinSize(int value) {
    if (resizeTextMinSize_ == value) return;
    resizeTextMinSize_ = value;
    // The preferred sizes use fontSize_, not the best fit, so the two size limits affect only the
    // mesh.
    SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int value) {
    if (resizeTextMaxSize_ == value) return;
    resizeTextMaxSize_ = value;
    SetVerticesDirty();
}

float Text::characterWidth(int size) const {
    // The font's metric is scaled in proportion: an advance of 8 at font size 16 becomes 7 at size
    // 14. The size check also keeps the division from meeting zero.
    if (font_ && font_->fontSize() > 0) return font_->characterWidth() * static_cast<float>(size) / static_cast<float>(font_->fontSize());
    return 0.5f * static_cast<float>(size);
}

float Text::lineHeight(int size) const {
    if (font_ && font_->fontSize() > 0) return font_->lineHeight() * static_cast<float>(size) / static_cast<float>(font_->fontSize());
    return 1.2f * static_cast<float>(size);
}

std::string Text::VisibleText() const {
    if (!supportRichText_) return text_;
    std::string out;
    out.reserve(text_.size());
    for (size_t i = 0; i < text_.size();) {
        if (const size_t tag = TagLength(text_, i)) {
            i += tag;
            continue;
        }
        // A '<' that opens no known tag is copied like any other character. Copying byte by byte
        // is fine for UTF-8, since '<' never occurs inside a multi-byte character.
        out += text_[i++];
    }
    return out;
}

void Text::Layout(int size, float width, std::vector<std::string>& lines) const {
    lines.clear();
    // The line views below point into this string, so it has to live until the loop ends.
    const std::string visible = VisibleText();
    const float advance = characterWidth(size);
    size_t start = 0;
    for (;;) {
        const size_t end = visible.find('\n', start);
        const std::string_view line = std::string_view(visible).substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The advance is the divisor in the other branch, so a zero one must not get there.
        if (width < 0.0f || advance <= 0.0f) {
            lines.emplace_back(line);
        } else {
            // The small addend absorbs rounding: width 70 at advance 7 still holds 10 characters
            // if the division comes out just under 10.
            WrapLine(line, static_cast<size_t>(std::floor(width / advance + 1e-4f)), lines);
        }
        // Text after the last newline is a line too, so "a\n" gives two lines and empty text gives
        // one.
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

int Text::fontSizeUsed() const {
    if (!resizeTextForBestFit_) return fontSize_;
    const RectTransform* rt = rectTransform();
    if (!rt) return fontSize_;
    const Rect r = rt->rect();
    std::vector<std::string> lines;
    // Sizes are tried from the largest down and the first that fits wins. The minimum is returned
    // untested, even if it does not fit. With limits 40 and 10 this can take 30 full layouts.
    for (int size = resizeTextMaxSize_; size > resizeTextMinSize_; --size) {
        const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
        Layout(size, wrap ? r.width : -1.0f, lines);
        size_t widest = 0;
        for (const std::string& l : lines) widest = std::max(widest, CodePoints(l));
        // This test matters when lines may overflow, or when a single character is wider than the
        // rectangle and WrapLine still had to place it.
        const bool fitsWidth = static_cast<float>(widest) * characterWidth(size) <= r.width + 1e-3f;
        const bool fitsHeight = static_cast<float>(lines.size()) * lineHeight(size) * lineSpacing_ <= r.height + 1e-3f;
        if (fitsWidth && fitsHeight) return size;
    }
    return resizeTextMinSize_;
}

std::vector<std::string> Text::GetLines() const {
    std::vector<std::string> lines;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    const int size = fontSizeUsed();
    Layout(size, horizontalOverflow_ == HorizontalWrapMode::Wrap ? r.width : -1.0f, lines);
    if (verticalOverflow_ == VerticalWrapMode::Truncate) {
        const float step = lineHeight(size) * lineSpacing_;
        // Only whole lines are kept: height 40 at a step of 16.8 shows 2. A step that is not
        // positive cannot be divided by, so it keeps them all.
        const size_t fit = step > 0.0f ? static_cast<size_t>(std::floor(r.height / step + 1e-4f)) : lines.size();
        if (lines.size() > fit) lines.resize(fit);
    }
    return lines;
}

float Text::preferredWidth() const {
    std::vector<std::string> lines;
    // Measured at fontSize_ and without wrapping, so the result does not depend on the rectangle.
    Layout(fontSize_, -1.0f, lines);
    size_t widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, CodePoints(l));
    return static_cast<float>(widest) * characterWidth(fontSize_);
}

float Text::preferredHeight() const {
    std::vector<std::string> lines;
    const RectTransform* rt = rectTransform();
    // When wrapping, the height follows from the rectangle's present width, so that width has to
    // be settled before this is asked.
    const float width = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt ? rt->rect().width : -1.0f;
    Layout(fontSize_, width, lines);
    return static_cast<float>(lines.size()) * lineHeight(fontSize_) * lineSpacing_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (text_.empty()) return;
    const Rect r = GetPixelAdjustedRect();
    const int size = fontSizeUsed();
    const float advance = characterWidth(size);
    const float step = lineHeight(size) * lineSpacing_;
    const std::vector<std::string> lines = GetLines();
    const int a = static_cast<int>(alignment_);
    // Relies on the numeric order of TextAnchor, three columns to a row: MiddleRight is 5, so 5 %
    // 3 = 2 gives 1.0 (right) and 5 / 3 = 1 gives 0.5 (middle).
    const float alignX = static_cast<float>(a % 3) * 0.5f;
    const float alignY = static_cast<float>(a / 3) * 0.5f;
    const float blockHeight = static_cast<float>(lines.size()) * step;
    // Y grows upwards. The free height is shared out by alignY: 0 puts the block at the top edge,
    // 1 puts its bottom on the bottom edge. A block taller than the rectangle has negative free
    // height, so a centred one sticks out at both ends.
    float top = r.yMax() - (r.height - blockHeight) * alignY;
    const Color32 c(color_);
    for (const std::string& line : lines) {
        const float lineWidth = static_cast<float>(CodePoints(line)) * advance;
        // Each line is aligned by its own width, so centred lines start at different x.
        float x = r.xMin() + (r.width - lineWidth) * alignX;
        for (size_t i = 0; i < line.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(line[i]);
            // Skipped without advancing x, so a multi-byte character takes one cell.
            if ((ch & 0xC0) == 0x80) continue;
            // A space moves the pen but adds no geometry.
            if (ch != ' ') {
                // Taken before the vertices are added, as the triangles index the four corners
                // from here.
                const int start = vh.currentVertCount();
                vh.AddVert({x, top - step, 0.0f}, c, {0.0f, 0.0f});
                vh.AddVert({x, top, 0.0f}, c, {0.0f, 1.0f});
                vh.AddVert({x + advance, top, 0.0f}, c, {1.0f, 1.0f});
                vh.AddVert({x + advance, top - step, 0.0f}, c, {1.0f, 0.0f});
                vh.AddTriangle(start, start + 1, start + 2);
                vh.AddTriangle(start + 2, start + 3, start);
            }
            x += advance;
        }
        top -= step;
    }
}

VESK_REGISTER_ENUM(FontStyle, "Engine.FontStyle", {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold},
          {"Italic", FontStyle::Italic}, {"BoldAndItalic", FontStyle::BoldAndItalic})
VESK_REGISTER_ENUM(HorizontalWrapMode, "Engine.HorizontalWrapMode", {"Wrap", HorizontalWrapMode::Wrap},
          {"Overflow", HorizontalWrapMode::Overflow})
VESK_REGISTER_ENUM(VerticalWrapMode, "Engine.VerticalWrapMode", {"Truncate", VerticalWrapMode::Truncate},
          {"Overflow", VerticalWrapMode::Overflow})

VESK_COMPONENT_FIELDS(Engine::Text, "Engine.Text", Engine::MaskableGraphic) {
    // The fields are bound to the members themselves, so values written this way do not pass
    // through the setters and their dirty marks.
    f.Field("text", &Text::text_);
    f.Field("font", &Text::font_);
    f.Field("fontSize", &Text::fontSize_);
    f.Field("fontStyle", &Text::fontStyle_);
    f.Field("lineSpacing", &Text::lineSpacing_);
    f.Field("supportRichText", &Text::supportRichText_);
    f.Field("alignment", &Text::alignment_);
    f.Field("alignByGeometry", &Text::alignByGeometry_);
    f.Field("horizontalOverflow", &Text::horizontalOverflow_);
    f.Field("verticalOverflow", &Text::verticalOverflow_);
    f.Field("resizeTextForBestFit", &Text::resizeTextForBestFit_);
    f.Field("resizeTextMinSize", &Text::resizeTextMinSize_);
    f.Field("resizeTextMaxSize", &Text::resizeTextMaxSize_);
}

}  // namespace Engine
