/*
 * Applies state colours and grey-scale to a raw image. Colours are handled by loops of its own,
 * while the grey-scale unit is found through PictureUnits and switched by UISprite's static
 * method, so a change to either affects this widget too.
 */
#include "ui/toolkit/UITexture.h"

#include "engine/loop/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISprite.h"

namespace Vesk::UI {

// Outside play no unit is applied, and in play only the colour is; grey-scale waits for the first
// UpdateState.
void UITexture::Awake() {
    Engine::RawImage::Awake();
    if (Engine::Application::isPlaying()) SetColorOption(State::Normal);
}

void UITexture::UpdateState(State state, bool applyChild) {
    SetColorOption(state);
    SetGrayScale(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UITexture::UpdateState(int state, bool applyChild) {
    SetColorOption(state);
    SetGrayScale(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

// With two plain units for one state, both are set in list order and the second overwrites what
// they share, whereas SetGrayScale would take the first.
void UITexture::SetColorOption(State state) {
    for (const ColorUnit& unit : mColors) {
        if (!unit.mCustom && unit.mState == state) unit.Set(this);
    }
}

void UITexture::SetColorOption(int customState) {
    for (const ColorUnit& unit : mColors) {
        if (unit.mCustom && unit.mCustomState == customState) unit.Set(this);
    }
}

void UITexture::SetGrayScale(State state) {
    if (const ColorUnit* unit = PictureUnits::FirstGrayUnit(mColors, false, static_cast<int>(state))) {
        UISprite::SetGrayScale(gameObject(), unit->mGrayScale);
    }
}

void UITexture::SetGrayScale(int customState) {
    if (const ColorUnit* unit = PictureUnits::FirstGrayUnit(mColors, true, customState)) {
        UISprite::SetGrayScale(gameObject(), unit->mGrayScale);
    }
}

}  // namespace Vesk::UI

using Vesk::UI::UITexture;

VESK_COMPONENT_FIELDS(Vesk::UI::UITexture, "Vesk.UI.UITexture", Engine::RawImage) {
    f.Field("mColors", &UITexture::mColors);
}
