/*
 * Colours UI objects by state from a list of units, each naming a target, a state and the look to
 * give it. A state change comes from enabling, from a polled change of the button or toggle, or
 * from pointer and selection events; the units of that state are then applied one by one. A unit
 * takes its colour and effect from its own fields or, by id, from ColorRegister, and writes them
 * to the components it finds on its target. Pointer events are also handed on to the parents when
 * the setter sits on a child of a control.
 */
#include "ui/toolkit/ColorSetter.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/ExactComponent.h"

namespace {

using Unit = ColorSetter::ColorUnit;

// Disables the effects and leaves them on the object, so SwitchOn can use them again. The lookups
// go by exact type so that an outline is not taken for a plain shadow.
void SwitchOff(Engine::Graphic* graphic) {
    const Engine::GameObject* go = graphic->gameObject();
    if (auto* outline = Vesk::UI::FindExactComponent<Engine::Outline>(go)) outline->SetEnabled(false);
    if (auto* shadow = Vesk::UI::FindExactComponent<Engine::Shadow>(go)) shadow->SetEnabled(false);
}

// Adds the effect only when the object has none of exactly this type, so repeated state changes do
// not stack components.
template <class T>
void SwitchOn(Engine::Graphic* graphic, Engine::Color color, Engine::Vector2 distance, bool graphicAlpha) {
    Engine::GameObject* go = graphic->gameObject();
    T* effect = Vesk::UI::FindExactComponent<T>(go);
    if (!effect) effect = go->AddComponent<T>();
    effect->SetEnabled(true);
    effect->SetEffectColor(color);
    effect->SetEffectDistance(distance);
    effect->SetUseGraphicAlpha(graphicAlpha);
}

}  // namespace

Engine::Color ColorSetter::ColorUnit::GetColor() const {
    // The unit's own colour also stands in for a registered one while the register is empty or
    // absent.
    if (!mIsRegColor || ColorRegister::colorSize() < 1) return mColor;
    Engine::Color c = ColorRegister::GetColor(mID);
    // The registered alpha is replaced by the unit's own, given in 0 to 255: an mAlpha of 51
    // becomes 0.2. An unknown id gives white with this alpha.
    c.a = mAlpha / 255.0f;
    return c;
}

// Stores the colour but returns the one in effect: with mIsRegColor set and the register loaded,
// that is the registered colour and not the argument. The target is not touched until the unit is
// applied.
Engine::Color ColorSetter::ColorUnit::SetColor(Engine::Color color) {
    mColor = color;
    return GetColor();
}

// The counterpart by id: without mIsRegColor the id is stored and mColor still comes back.
Engine::Color ColorSetter::ColorUnit::SetColor(int id) {
    mID = id;
    return GetColor();
}

void ColorSetter::ColorUnit::Apply() const {
    // Holds back units with their own colour too, until the register has at least one entry.
    if (ColorRegister::colorSize() < 1) return;
    // The first component found takes the colour and ends the search. Toggle and button come
    // before image because a control often carries its image on the same object; there the colour
    // belongs in the control's colour block, not on the image.
    if (ApplyToggle() || ApplyButton() || ApplyImage() || ApplyText() || ApplyRawImage()) return;
    ApplyCanvasAlpha();
}

// Colours the graphic itself even on an object with a button or toggle, and works without a loaded
// register, where GetColor falls back to mColor.
void ColorSetter::ColorUnit::ApplyGraphic() const {
    if (ApplyImage() || ApplyText()) return;
    ApplyRawImage();
}

void ColorSetter::ColorUnit::ApplySelectable() const {
    if (!ApplyToggle()) ApplyButton();
}

void ColorSetter::ColorUnit::ApplyCanvasGroup() const { ApplyCanvasAlpha(); }

bool ColorSetter::ColorUnit::ApplyToggle() const {
    return mTarget && ApplyColorBlock(mTarget->GetComponent<Engine::Toggle>());
}

bool ColorSetter::ColorUnit::ApplyButton() const {
    return mTarget && ApplyColorBlock(mTarget->GetComponent<Engine::Button>());
}

bool ColorSetter::ColorUnit::ApplyColorBlock(Engine::Selectable* selectable) const {
    if (!selectable) return false;
    // The block is read, changed in one slot and written back whole, so the colours of the other
    // states survive.
    Engine::ColorBlock block = selectable->colors();
    const Engine::Color color = GetColor();
    switch (mState) {
        case State::Highlight: block.highlightedColor = color; break;
        case State::Press: block.pressedColor = color; break;
        case State::Disable: block.disabledColor = color; break;
        default: block.normalColor = color; break;   // Normal and every custom state
    }
    selectable->SetColors(block);
    // The effect goes on the control's target graphic, which may sit on another object than the
    // control.
    if (Engine::Graphic* graphic = selectable->targetGraphic()) ApplyEffect(graphic);
    return true;
}

bool ColorSetter::ColorUnit::ApplyImage() const {
    return mTarget && ApplyColor(mTarget->GetComponent<Engine::Image>());
}

bool ColorSetter::ColorUnit::ApplyRawImage() const {
    return mTarget && ApplyColor(mTarget->GetComponent<Engine::RawImage>());
}

bool ColorSetter::ColorUnit::ApplyText() const {
    if (!mTarget) return false;
    auto* text = mTarget->GetComponent<Engine::Text>();
    if (!text) return false;
    // No font comes back for None or an absent slot, and the text then keeps its font. In the same
    // way a size of 0 or less keeps the current size.
    if (auto font = ColorRegister::GetFont(mFont)) text->SetFont(std::move(font));
    if (mFontSize > 0) text->SetFontSize(mFontSize);
    return ApplyColor(text);
}

bool ColorSetter::ColorUnit::ApplyColor(Engine::Graphic* graphic) const {
    if (!graphic) return false;
    graphic->SetColor(GetColor());
    ApplyEffect(graphic);
    return true;
}

bool ColorSetter::ColorUnit::ApplyCanvasAlpha() const {
    if (!mTarget) return false;
    auto* group = mTarget->GetComponent<Engine::CanvasGroup>();
    if (!group) return false;
    // Only the alpha counts for a group: mAlpha / 255 for a registered colour, otherwise the alpha
    // of mColor.
    group->SetAlpha(GetColor().a);
    return true;
}

void ColorSetter::ColorUnit::ApplyEffect(Engine::Graphic* graphic) const {
    if (!graphic) return;
    // Kept as an int because the register stores plain codes; one that matches no Effect value
    // reaches the default branch and leaves the graphic as it is.
    int type = static_cast<int>(mEffect);
    Engine::Color color = mEffectColor;
    Engine::Vector2 distance = mEffectDistance;
    bool graphicAlpha = mGraphicAlpha;
    // A registered effect replaces all four local settings together. An id the register lacks
    // switches the effects off and does not fall back to the local ones.
    if (mIsRegEffect) {
        const ColorRegister::EffectData* data = ColorRegister::GetEffectData(mEffectID);
        if (!data) {
            SwitchOff(graphic);
            return;
        }
        type = data->effectType;
        color = data->color;
        distance = data->distance;
        graphicAlpha = data->isGraphicAlpha;
    }
    switch (type) {
        case static_cast<int>(Effect::Shadow): SwitchOn<Engine::Shadow>(graphic, color, distance, graphicAlpha); break;
        case static_cast<int>(Effect::Outline): SwitchOn<Engine::Outline>(graphic, color, distance, graphicAlpha); break;
        case static_cast<int>(Effect::None): SwitchOff(graphic); break;
        default: break;
    }
}

// Several units may share a state, which lets one state colour several targets. The pointers lead
// into mList and hold only until that list is resized or replaced.
std::vector<ColorSetter::ColorUnit*> ColorSetter::FindUnits(State state) {
    std::vector<ColorUnit*> found;
    for (ColorUnit& unit : mList) {
        if (unit.mState == state) found.push_back(&unit);
    }
    return found;
}

// With several units of the state, the first in list order is returned.
ColorSetter::ColorUnit* ColorSetter::FindUnit(State state) {
    for (ColorUnit& unit : mList) {
        if (unit.mState == state) return &unit;
    }
    return nullptr;
}

void ColorSetter::SetColor(const std::vector<ColorUnit*>& units) {
    for (const ColorUnit* unit : units) {
        // Only units that use the register are logged for a missing target. Others go on to Apply,
        // where each step tests the target and does nothing without one.
        if ((unit->mIsRegColor || unit->mIsRegEffect) && !unit->mTarget) {
            Engine::Debug::Log(Text::Format("not exist mTarget : {0}", gameObject()->name()));
            continue;
        }
        unit->Apply();
    }
}

void ColorSetter::SetColorGraphics(const std::vector<ColorUnit*>& units) {
    // Needs no target test here, because the image, text and raw image steps each make their own.
    for (const ColorUnit* unit : units) unit->ApplyGraphic();
}

void ColorSetter::SetColorSelectable(const std::vector<ColorUnit*>& units) {
    for (const ColorUnit* unit : units) unit->ApplySelectable();
}

void ColorSetter::SetColorCanvasGroup(const std::vector<ColorUnit*>& units) {
    for (const ColorUnit* unit : units) unit->ApplyCanvasGroup();
}

void ColorSetter::SetColor(Engine::GameObject* go, State state) {
    // A null object or one without a setter is passed over silently, here and in the three
    // overloads below.
    if (auto* setter = go ? go->GetComponent<ColorSetter>() : nullptr) setter->SetColor(state);
}

void ColorSetter::SetColorGraphics(Engine::GameObject* go, State state) {
    if (auto* setter = go ? go->GetComponent<ColorSetter>() : nullptr) setter->SetColorGraphics(state);
}

void ColorSetter::SetColorSelectable(Engine::GameObject* go, State state) {
    if (auto* setter = go ? go->GetComponent<ColorSetter>() : nullptr) setter->SetColorSelectable(state);
}

void ColorSetter::SetColorCanvasGroup(Engine::GameObject* go, State state) {
    if (auto* setter = go ? go->GetComponent<ColorSetter>() : nullptr) setter->SetColorCanvasGroup(state);
}

void ColorSetter::StartColor() {
    mButton = GetComponent<Engine::Button>();
    mToggle = GetComponent<Engine::Toggle>();
    if (mButton) mParentEnable = mButton->interactable();
    // Read after the button, so a toggle wins when the object has both; Update gives it the same
    // precedence.
    if (mToggle) mParentEnable = mToggle->interactable();
    // The disabled look is used only with mIsInteractable set; otherwise the setter starts as
    // Normal even on a disabled control.
    SetColor(mIsInteractable && !mParentEnable ? State::Disable : State::Normal);
}

void ColorSetter::Init() {
    // Lets a caller colour the object ahead of its first enabling. OnEnable and Start raise the
    // flag too but always colour again, so an Init after them does nothing.
    if (mInit) return;
    mInit = true;
    StartColor();
}

void ColorSetter::OnEnable() {
    mInit = true;
    StartColor();
}

void ColorSetter::Start() {
    mInit = true;
    StartColor();
}

void ColorSetter::Update() {
    if (!mButton && !mToggle) return;
    const bool enabled = mToggle ? mToggle->interactable() : mButton->interactable();
    // The control is polled each frame, and the remembered value limits recolouring to the frame
    // in which it changes.
    if (enabled == mParentEnable) return;
    mParentEnable = enabled;
    OnDisableSelectable(enabled);
}

void ColorSetter::OnDisableSelectable(bool enabled) {
    // Takes the graphics path, so the colour lands on the graphic and not in a colour block.
    if (mIsInteractable) SetColorGraphics(enabled ? State::Normal : State::Disable);
}

void ColorSetter::SetRegistedColorAll(bool use) {
    // Changes the flags only; the new source shows once the units are applied again.
    for (ColorUnit& unit : mList) unit.mIsRegColor = use;
}

void ColorSetter::SetRegistedEffectAll(bool use) {
    for (ColorUnit& unit : mList) unit.mIsRegEffect = use;
}

// Keeps presses from painting over the disabled look of a button. Without a button,
// mIsInteractable alone decides.
bool ColorSetter::FollowsPresses() const { return mIsInteractable && (!mButton || mButton->interactable()); }

void ColorSetter::OnSelect(Engine::BaseEventData&) {
    if (mIsInteractable) SetColorGraphics(State::Highlight);
}

void ColorSetter::OnDeselect(Engine::BaseEventData&) {
    if (FollowsPresses()) SetColorGraphics(State::Normal);
}

void ColorSetter::OnPointerDown(Engine::PointerEventData& eventData) {
    if (FollowsPresses()) SetColorGraphics(State::Press);
    // Runs whether or not the setter follows presses, so a control above still gets the event.
    PassOn<Engine::IPointerDownHandler>(eventData);
}

void ColorSetter::OnPointerUp(Engine::PointerEventData& eventData) {
    // Releasing leads to Highlight, not Normal; OnDeselect brings Normal back.
    if (FollowsPresses()) SetColorGraphics(State::Highlight);
    PassOn<Engine::IPointerUpHandler>(eventData);
}

void ColorSetter::OnPointerClick(Engine::PointerEventData& eventData) { PassOn<Engine::IPointerClickHandler>(eventData); }

template <class Handler>
void ColorSetter::PassOn(Engine::PointerEventData& eventData) const {
    // On a button's or toggle's own object the control takes the event beside the setter. On
    // a child (a label over a tab's face) the press would stop at the setter, the first handler
    // the event system meets, and the control above would never see its press nor its click.
    if (GetComponent<Engine::Selectable>()) return;
    // The search starts at the parent because starting here would find this setter again and call
    // it without end. At the root there is no parent and the event stops.
    const Engine::Transform* parent = transform()->parent();
    if (parent) Engine::ExecuteEvents::ExecuteHierarchy<Handler>(parent->gameObject(), eventData);
}

using CS = ColorSetter;

VESK_REGISTER_ENUM(CS::State, "ColorSetter.State", {"Normal", CS::State::Normal}, {"Highlight", CS::State::Highlight},
                   {"Press", CS::State::Press}, {"Disable", CS::State::Disable}, {"Custom0", CS::State::Custom0},
                   {"Custom1", CS::State::Custom1}, {"Custom2", CS::State::Custom2}, {"Custom3", CS::State::Custom3},
                   {"Custom4", CS::State::Custom4}, {"Custom5", CS::State::Custom5}, {"Custom6", CS::State::Custom6},
                   {"Custom7", CS::State::Custom7}, {"Custom8", CS::State::Custom8}, {"Custom9", CS::State::Custom9})
VESK_REGISTER_ENUM(CS::Effect, "ColorSetter.Effect", {"None", CS::Effect::None}, {"Outline", CS::Effect::Outline},
                   {"Shadow", CS::Effect::Shadow})
VESK_REGISTER_ENUM(CS::FontStyle, "ColorSetter.FontStyle", {"None", CS::FontStyle::None},
                   {"Midium", CS::FontStyle::Midium}, {"Bold", CS::FontStyle::Bold}, {"Max", CS::FontStyle::Max})

VESK_TYPE(CS::ColorUnit, "ColorSetter.ColorUnit", void) {
    f.Field("mTarget", &Unit::mTarget);
    f.Field("mState", &Unit::mState);
    f.Field("mColor", &Unit::mColor);
    f.Field("mID", &Unit::mID);
    f.Field("mAlpha", &Unit::mAlpha);
    f.Field("mFont", &Unit::mFont);
    f.Field("mFontSize", &Unit::mFontSize);
    f.Field("mEffect", &Unit::mEffect);
    f.Field("mEffectColor", &Unit::mEffectColor);
    f.Field("mEffectDistance", &Unit::mEffectDistance);
    f.Field("mGraphicAlpha", &Unit::mGraphicAlpha);
    f.Field("mEffectID", &Unit::mEffectID);
    f.Field("mEffectAlpha", &Unit::mEffectAlpha);
    f.Field("mIsRegColor", &Unit::mIsRegColor);
    f.Field("mIsRegEffect", &Unit::mIsRegEffect);
}

VESK_TYPE(CS::ColorData, "ColorSetter.ColorData", void) {
    f.Field("mUseID", &CS::ColorData::mUseID);
    f.Field("mColor", &CS::ColorData::mColor);
    f.Field("mID", &CS::ColorData::mID);
    f.Field("mAlpha", &CS::ColorData::mAlpha);
}

VESK_COMPONENT_FIELDS(ColorSetter, "ColorSetter", Engine::MonoBehaviour) {
    // Only the settings are registered. The button, the toggle and the remembered enabled state
    // are runtime values that StartColor reads from the object.
    f.Field("mIsInteractable", &CS::mIsInteractable);
    f.Field("mList", &CS::mList);
}
