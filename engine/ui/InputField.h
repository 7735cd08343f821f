#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Graphic;
class Text;

// An editable text. Pressing it selects it and it takes focus at the frame's late update; while
// focused, typed characters (TypeText, for the headless keyboard) pass the character
// validation and the character limit, Backspace deletes, Return ends a single-line edit and
// Escape cancels it (the text returns to what it was). Losing focus ends the edit and raises
// onEndEdit. Limits count characters (code points).
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
        Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9,
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    // Returns the character to insert, or 0 to refuse it.
    using OnValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    InputField() = default;
    // The copy keeps the calls set in documents, not the listeners added by code, and no focus.
    InputField(const InputField& other)
        : Selectable(other),
          onValueChanged(other.onValueChanged),
          onEndEdit(other.onEndEdit),
          onValidateInput(other.onValidateInput),
          textComponent_(other.textComponent_),
          placeholder_(other.placeholder_),
          contentType_(other.contentType_),
          inputType_(other.inputType_),
          lineType_(other.lineType_),
          characterValidation_(other.characterValidation_),
          characterLimit_(other.characterLimit_),
          readOnly_(other.readOnly_),
          asteriskChar_(other.asteriskChar_),
          text_(other.text_) {
        onValueChanged.RemoveAllListeners();
        onEndEdit.RemoveAllListeners();
    }
    InputField& operator=(const InputField&) = delete;

    const std::string& text() const { return text_; }
    // Applies validation and the limit; raises onValueChanged when the text changed.
    void SetText(std::string_view value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(std::string_view value) { SetTextInternal(value, false); }
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* value);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType value);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType value);
    InputType inputType() const { return inputType_; }
    void SetInputType(InputType value);
    CharacterValidation characterValidation() const { return characterValidation_; }
    void SetCharacterValidation(CharacterValidation value);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    char asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char value);
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    bool isFocused() const { return allowInput_; }
    bool wasCanceled() const { return wasCanceled_; }
    // Focus comes at the next late update, as for a press.
    void ActivateInputField();
    void DeactivateInputField();

    // The headless keyboard: characters typed into the focused field (nothing when not focused).
    void TypeText(std::string_view characters);
    void Backspace();
    // Return: ends a single-line (or submit-on-return) edit.
    void Submit();
    // Escape: puts the text back and ends the edit.
    void Cancel();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    StringUIEvent onValueChanged;
    StringUIEvent onEndEdit;
    OnValidateInput onValidateInput;

private:
    VESK_SERIALIZED(InputField);

    void SetTextInternal(std::string_view value, bool sendCallback);
    void Append(char32_t c);
    char32_t Validate(const std::string& text, int pos, char32_t ch) const;
    void SendOnValueChangedAndUpdateLabel();
    void UpdateLabel();
    void EnforceContentType();

    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    ContentType contentType_ = ContentType::Standard;
    InputType inputType_ = InputType::Standard;
    LineType lineType_ = LineType::SingleLine;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    char asteriskChar_ = '*';
    std::string text_;

    bool allowInput_ = false;
    bool shouldActivateNextUpdate_ = false;
    bool wasCanceled_ = false;
    std::string originalText_;
};

}  // namespace Engine
