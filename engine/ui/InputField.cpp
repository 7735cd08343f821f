/*
 * Keeps the text of an editable field and controls when it may be edited. Text is stored as UTF-8
 * but filtered, counted and shortened by code point, so it is decoded before such work and encoded
 * again afterwards. Whole strings go through SetTextInternal and typed characters through Append;
 * both use the custom validator if present, else Validate. Editing starts in two steps: a request
 * sets a flag, and LateUpdate turns it into the editing state and saves the text for a cancel.
 * DeactivateInputField is the single way out, whether by submit, cancel, deselection or disabling.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/Input.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

// The at sign and the dot are absent because Validate has rules of its own for them.
constexpr std::string_view EmailSpecialCharacters = "!#$%&'*+-/=?^_`{|}~";

// Turns UTF-8 into code points. The lead byte tells how many bytes follow and each adds six bits:
// C3 A9 gives 3 shifted by six plus 29 hex, which is E9. The input is not checked for validity; a
// sequence cut off by the end of the string yields the bits read so far.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = c;
        if (c >= 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        }
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// Appends one code point as UTF-8 without clearing the output, so callers build strings by
// repeated calls. The ranges give one to four bytes; 20AC hex becomes E2 82 AC.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// ASCII only, so the alphanumeric, name and email rules refuse accented letters.
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

void InputField::SetTextComponent(Text* value) {
    textComponent_ = Ref<Text>(value);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder_ = Ref<Graphic>(value);
    UpdateLabel();
}

void InputField::SetCharacterLimit(int value) {
    // 0 means unlimited, and negative values are folded into it.
    characterLimit_ = value < 0 ? 0 : value;
    SetText(text_);
}

void InputField::SetContentType(ContentType value) {
    contentType_ = value;
    EnforceContentType();
}

void InputField::SetLineType(LineType value) {
    lineType_ = value;
    // The other presets force a single line, so keeping one here would undo the new line type the
    // next time EnforceContentType runs, for example on enable. Standard and Autocorrected leave
    // the line type alone and can stay.
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected && value != LineType::SingleLine) {
        contentType_ = ContentType::Custom;
    }
}

void InputField::SetInputType(InputType value) {
    inputType_ = value;
    // An input type chosen by hand no longer matches a preset. Custom keeps EnforceContentType
    // from overwriting it.
    contentType_ = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation value) {
    characterValidation_ = value;
    contentType_ = ContentType::Custom;
}

void InputField::SetAsteriskChar(char value) {
    asteriskChar_ = value;
    UpdateLabel();
}

// Expands a content type into the settings the rest of the code reads. The text itself is not
// filtered again here; only the label is refreshed, since the password setting changes how it is
// shown.
void InputField::EnforceContentType() {
    switch (contentType_) {
        case ContentType::Standard:
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            inputType_ = InputType::AutoCorrect;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Pin:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            characterValidation_ = CharacterValidation::Integer;
            break;
        // Custom keeps whatever the individual setters chose.
        case ContentType::Custom: break;
    }
    UpdateLabel();
}

// Returns the character to insert, possibly with its case changed, or 0 to refuse it. The text is
// what has been accepted so far, and the position counts code points, not bytes. A disabled field
// lets everything through.
char32_t InputField::Validate(const std::string& text, int pos, char32_t ch) const {
    if (characterValidation_ == CharacterValidation::None || !enabled()) return ch;
    const std::u32string t = Decode(text);
    const int length = static_cast<int>(t.size());
    // Yields 0 outside the text, so the neighbour checks need no separate bounds tests.
    auto at = [&](int i) { return i >= 0 && i < length ? t[static_cast<size_t>(i)] : U'\0'; };
    switch (characterValidation_) {
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            // Nothing may be put in front of a leading minus. Together with the checks below, a
            // minus is accepted only at the start and one dot only for decimals: 1-2 becomes 12,
            // and 1.2.3 becomes 1.23.
            const bool cursorBeforeDash = pos == 0 && length > 0 && t[0] == '-';
            if (!cursorBeforeDash) {
                if (IsDigit(ch)) return ch;
                if (ch == '-' && pos == 0) return ch;
                if (ch == '.' && characterValidation_ == CharacterValidation::Decimal && t.find(U'.') == std::u32string::npos) return ch;
            }
            return 0;
        }
        case CharacterValidation::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case CharacterValidation::Name: {
            if (IsAsciiLetter(ch)) {
                const bool lower = ch >= 'a' && ch <= 'z';
                // Capitalises the start of each word and lowers capitals inside it. After an
                // apostrophe the case stays as typed, so john o'NEIL becomes John O'Neil.
                if (lower && (pos == 0 || at(pos - 1) == ' ')) return ch - 'a' + 'A';
                if (!lower && pos > 0 && at(pos - 1) != ' ' && at(pos - 1) != '\'') return ch - 'A' + 'a';
                return ch;
            }
            const bool nearSeparator = (pos > 0 && (at(pos - 1) == ' ' || at(pos - 1) == '\'')) ||
                                       (pos < length && (at(pos) == ' ' || at(pos) == '\''));
            // One apostrophe is allowed in the whole text, and neither it nor a space may stand
            // next to another separator. Double spaces are therefore refused.
            if (ch == '\'' && t.find(U'\'') == std::u32string::npos && !nearSeparator) return ch;
            if (ch == ' ' && !nearSeparator) return ch;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
            if (ch == '@' && t.find(U'@') == std::u32string::npos) return ch;
            // The range check comes first because the cast to char would cut a larger code point
            // down to one that might match.
            if (ch < 0x80 && EmailSpecialCharacters.find(static_cast<char>(ch)) != std::string_view::npos) return ch;
            if (ch == '.') {
                const char32_t last = length > 0 ? t[static_cast<size_t>(std::clamp(pos, 0, length - 1))] : U' ';
                const char32_t next = length > 0 ? t[static_cast<size_t>(std::clamp(pos + 1, 0, length - 1))] : U'\n';
                if (last != '.' && next != '.') return ch;
            }
            return 0;
        }
        case CharacterValidation::None: break;
    }
    return ch;
}

// Filters a whole string and replaces the text. Unlike Append it ignores the read-only flag, so
// code can still fill a field the user cannot edit.
void InputField::SetTextInternal(std::string_view value, bool sendCallback) {
    std::u32string in = Decode(value);
    // A zero code point would be taken for a refusal by the validators, so it is removed before
    // they run.
    std::erase(in, U'\0');
    if (lineType_ == LineType::SingleLine) {
        std::erase(in, U'\n');
        std::erase(in, U'\t');
    }
    std::string result;
    // The limit counts characters before validation, so refused ones use it up: with a limit of 3
    // and integer validation, a1234 gives 12.
    const size_t limit = characterLimit_ > 0 ? std::min(in.size(), static_cast<size_t>(characterLimit_)) : in.size();
    if (onValidateInput || characterValidation_ != CharacterValidation::None) {
        int count = 0;
        for (size_t i = 0; i < limit; ++i) {
            // Each character is checked against the result so far, not the raw input, so rules
            // such as one dot only see what was really accepted. A custom validator replaces the
            // built-in rules entirely.
            const char32_t c = onValidateInput ? onValidateInput(result, count, in[i]) : Validate(result, count, in[i]);
            if (c != 0) {
                Encode(c, result);
                ++count;
            }
        }
    } else {
        for (size_t i = 0; i < limit; ++i) Encode(in[i], result);
    }
    // Unchanged text ends here, with neither an event nor a label update.
    if (result == text_) return;
    text_ = std::move(result);
    if (sendCallback) {
        SendOnValueChangedAndUpdateLabel();
    } else {
        UpdateLabel();
    }
}

// Adds one character at the end, the only place this code inserts typed text. The length is
// counted in code points, so an accented letter uses up one place of the limit, not two.
void InputField::Append(char32_t c) {
    if (readOnly_ || c == 0) return;
    if (c == '\n' && lineType_ == LineType::SingleLine) return;
    const int length = static_cast<int>(Decode(text_).size());
    if (characterLimit_ > 0 && length >= characterLimit_) return;
    const char32_t accepted = onValidateInput ? onValidateInput(text_, length, c) : Validate(text_, length, c);
    if (accepted == 0) return;
    Encode(accepted, text_);
    SendOnValueChangedAndUpdateLabel();
}

void InputField::TypeText(std::string_view characters) {
    if (!isFocused()) return;
    for (char32_t c : Decode(characters)) {
        // Except in the newline mode, a line break ends the editing and the rest of the input is
        // dropped: ab, a line break and cd leave ab in the field.
        if (c == '\n' && lineType_ != LineType::MultiLineNewline) {
            Submit();
            return;
        }
        Append(c);
    }
}

// Removes the last code point by decoding and encoding the whole text. Dropping one byte instead
// would leave a broken sequence after a non-ASCII character. The check for empty text protects
// pop_back.
void InputField::Backspace() {
    if (!isFocused() || readOnly_ || text_.empty()) return;
    std::u32string t = Decode(text_);
    t.pop_back();
    std::string out;
    for (char32_t c : t) Encode(c, out);
    text_ = std::move(out);
    SendOnValueChangedAndUpdateLabel();
}

void InputField::Submit() {
    if (!isFocused()) return;
    if (lineType_ == LineType::MultiLineNewline) {
        Append('\n');
        return;
    }
    DeactivateInputField();
}

void InputField::Cancel() {
    if (!isFocused()) return;
    // Must be set before the call below, which reads it to decide whether to bring back the saved
    // text.
    wasCanceled_ = true;
    DeactivateInputField();
}

void InputField::SendOnValueChangedAndUpdateLabel() {
    // The label goes first, so listeners already find it showing the new text.
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        if (inputType_ == InputType::Password) {
            // One mask character per code point; using the byte count would show two for a single
            // accented letter.
            label->SetText(std::string(Decode(text_).size(), asteriskChar_));
        } else {
            label->SetText(text_);
        }
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (isFocused()) return;
    // Only a request. Selection and click may both ask for the same activation, and the flag
    // merges them into one start in LateUpdate.
    shouldActivateNextUpdate_ = true;
}

// Ends editing, and drops a pending request even when editing has not begun. A second call returns
// early, so a deselection after a submit does not report the end of editing twice.
void InputField::DeactivateInputField() {
    shouldActivateNextUpdate_ = false;
    if (!allowInput_) return;
    // Cleared before any event goes out, so a listener that calls back into this method finds the
    // editing already over.
    allowInput_ = false;
    // Restores the text saved at activation, before the end event, so listeners receive the
    // restored text.
    if (wasCanceled_) SetText(originalText_);
    UpdateLabel();
    if (IsInteractable()) onEndEdit.Invoke(text_);
}

void InputField::LateUpdate() {
    if (!shouldActivateNextUpdate_) return;
    // The request is used up even if the checks below fail; an inactive or non-interactable field
    // has to be asked again.
    shouldActivateNextUpdate_ = false;
    if (allowInput_ || !IsActive() || !IsInteractable()) return;
    allowInput_ = true;
    // Taken at the moment editing starts, as the text a later cancel returns to.
    originalText_ = text_;
    wasCanceled_ = false;
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), &eventData);
    Selectable::OnPointerDown(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Needed besides OnSelect: a submit ends editing without clearing the selection, so a click
    // must be able to start it again.
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!isFocused()) return;
    // Only control keys are handled here; ordinary characters come in through TypeText. Escape is
    // tested before Enter, so a cancel wins when both go down in one frame.
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Cancel();
    } else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        Submit();
    }
    eventData.Use();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    // Starts editing on a field that is merely selected. During editing Enter is dealt with in
    // OnUpdateSelected.
    if (!isFocused()) shouldActivateNextUpdate_ = true;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The order matters: the preset must set the line type and validation before the text is
    // filtered by them.
    EnforceContentType();
    SetTextWithoutNotify(text_);
    // SetTextInternal stops early when filtering changes nothing, so the label is refreshed here
    // in any case.
    UpdateLabel();
}

void InputField::OnDisable() {
    // Editing ends before the base class disables, so a field switched off in mid-edit does not
    // stay in the editing state.
    DeactivateInputField();
    Selectable::OnDisable();
}

VESK_REGISTER_ENUM(InputField::ContentType, "Engine.InputField.ContentType", {"Standard", InputField::ContentType::Standard},
                   {"Autocorrected", InputField::ContentType::Autocorrected},
                   {"IntegerNumber", InputField::ContentType::IntegerNumber},
                   {"DecimalNumber", InputField::ContentType::DecimalNumber},
                   {"Alphanumeric", InputField::ContentType::Alphanumeric}, {"Name", InputField::ContentType::Name},
                   {"EmailAddress", InputField::ContentType::EmailAddress}, {"Password", InputField::ContentType::Password},
                   {"Pin", InputField::ContentType::Pin}, {"Custom", InputField::ContentType::Custom})
VESK_REGISTER_ENUM(InputField::InputType, "Engine.InputField.InputType", {"Standard", InputField::InputType::Standard},
                   {"AutoCorrect", InputField::InputType::AutoCorrect}, {"Password", InputField::InputType::Password})
VESK_REGISTER_ENUM(InputField::CharacterValidation, "Engine.InputField.CharacterValidation",
                   {"None", InputField::CharacterValidation::None}, {"Integer", InputField::CharacterValidation::Integer},
                   {"Decimal", InputField::CharacterValidation::Decimal},
                   {"Alphanumeric", InputField::CharacterValidation::Alphanumeric},
                   {"Name", InputField::CharacterValidation::Name},
                   {"EmailAddress", InputField::CharacterValidation::EmailAddress})
VESK_REGISTER_ENUM(InputField::LineType, "Engine.InputField.LineType", {"SingleLine", InputField::LineType::SingleLine},
                   {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                   {"MultiLineNewline", InputField::LineType::MultiLineNewline})

VESK_COMPONENT_FIELDS(Engine::InputField, "Engine.InputField", Engine::Selectable) {
    f.Field("textComponent", &InputField::textComponent_);
    f.Field("placeholder", &InputField::placeholder_);
    f.Field("contentType", &InputField::contentType_);
    f.Field("inputType", &InputField::inputType_);
    f.Field("lineType", &InputField::lineType_);
    f.Field("characterValidation", &InputField::characterValidation_);
    f.Field("characterLimit", &InputField::characterLimit_);
    f.Field("readOnly", &InputField::readOnly_);
    // Bound to the member itself, so a value written here has not been validated; OnEnable sets
    // the text anew once the field is enabled.
    f.Field("text", &InputField::text_);
    f.Field("onValueChanged", &InputField::onValueChanged);
    f.Field("onEndEdit", &InputField::onEndEdit);
}

}  // namespace Engine
