#pragma once

#include "engine/asset/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A text graphic laid out with a fixed font metric: every character advances the font's
// character width and every line the font's line height, scaled to the font size (half and
// 1.2 times the size without a font), so sizes are exact and repeatable. Rich-text tags are
// kept in `text` and take no room when rich text is on. Lines wrap at word breaks (a word
// longer than a line is broken) when horizontal wrapping is on.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(std::string_view value);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool value) { alignByGeometry_ = value; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode value);
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int value);

    // The size the text shows at: fontSize, or the best fit.
    int fontSizeUsed() const;
    float characterWidth(int size) const;
    float lineHeight(int size) const;
    // The text without rich-text tags (when rich text is on).
    std::string VisibleText() const;
    // The lines as laid out in the current rectangle (wrapped, without tags, truncated).
    std::vector<std::string> GetLines() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    // The widest line without wrapping.
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    // The lines wrapped to the current width (when wrapping) times the line height.
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    VESK_SERIALIZED(Text);

    // Lines of visible text laid out for a width (negative: no wrapping).
    void Layout(int size, float width, std::vector<std::string>& lines) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
};

}  // namespace Engine
