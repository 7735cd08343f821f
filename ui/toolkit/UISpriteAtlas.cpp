/*
 * Draws an image whose sprite is found by name in an atlas. The setters and the state units change
 * the stored name or atlas and mark the graphic dirty, leaving the lookup to SetMaterialDirty,
 * which compares m_SpriteName with _lastSpriteName. Units are chosen with the searches shared
 * through PictureUnits, and grey-scale is switched by UISprite's static method.
 */
#include "ui/toolkit/UISpriteAtlas.h"

#include "engine/asset/SpriteAtlas.h"
#include "engine/loop/Application.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISprite.h"

#include <utility>

namespace Vesk::UI {

namespace {

// Removes every occurrence: "icon(Clone)(Clone)" becomes "icon". The search resumes at the same
// position because erasing moves the rest of the text there.
std::string WithoutClone(std::string name) {
    static constexpr std::string_view clone = "(Clone)";
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
    return name;
}

}  // namespace

void UISpriteAtlas::SetSpriteName(std::string_view name) {
    if (m_SpriteName == name) return;
    m_SpriteName = std::string(name);
    SetAllDirty();
}

void UISpriteAtlas::SetSpriteAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas) {
    if (m_SpriteAtlas == atlas) return;
    m_SpriteAtlas = std::move(atlas);
    SetAllDirty();
}

void UISpriteAtlas::Awake() {
    Engine::Image::Awake();
    // This must come before the colour option, since the unit for Normal may set a sprite name of
    // its own, which would otherwise be overwritten.
    if (!m_SpriteAtlas) m_SpriteName = "-";
    if (Engine::Application::isPlaying()) SetColorOption(State::Normal);
}

void UISpriteAtlas::UpdateState(State state, bool applyChild) {
    SetColorOption(state);
    SetGrayScale(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UISpriteAtlas::UpdateState(int state, bool applyChild) {
    SetColorOption(state);
    SetGrayScale(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UISpriteAtlas::SetColorOption(State state) {
    ApplyUnit(PictureUnits::FirstColorUnit(mColors, false, static_cast<int>(state)));
}

void UISpriteAtlas::SetColorOption(int customState) { ApplyUnit(PictureUnits::FirstColorUnit(mColors, true, customState)); }

// Accepts null, so callers can pass a search result straight in. The unit's sprite name counts
// only with mUseAtlas set, and an unchanged name does not dirty the graphic again.
void UISpriteAtlas::ApplyUnit(const ColorUnit* unit) {
    if (!unit) return;
    unit->Set(this);
    if (unit->mUseAtlas && unit->mSpriteName != m_SpriteName) {
        m_SpriteName = unit->mSpriteName;
        SetAllDirty();
    }
}

void UISpriteAtlas::SetGrayScale(State state) {
    if (const ColorUnit* unit = PictureUnits::FirstGrayUnit(mColors, false, static_cast<int>(state))) {
        UISprite::SetGrayScale(gameObject(), unit->mGrayScale);
    }
}

void UISpriteAtlas::SetGrayScale(int customState) {
    if (const ColorUnit* unit = PictureUnits::FirstGrayUnit(mColors, true, customState)) {
        UISprite::SetGrayScale(gameObject(), unit->mGrayScale);
    }
}

// If the last name was "a" and SetSpriteName stored "b", the names differ and "b" is looked up. If
// both are "a" but the image now holds a sprite named "c(Clone)", the widget takes the name "c"
// and looks that up in the atlas. Stripping the suffix also keeps a sprite that the atlas hands
// out as a clone from counting as a new name.
void UISpriteAtlas::SetMaterialDirty() {
    // A sprite put on the image directly renames the widget.
    if (_lastSpriteName == m_SpriteName && sprite_) m_SpriteName = WithoutClone(sprite_->name);
    if (_lastSpriteName != m_SpriteName) {
        _lastSpriteName = m_SpriteName;
        // Re-enters this notification through the image; the names now agree, so it stops there.
        SetSprite(m_SpriteAtlas ? m_SpriteAtlas->GetSprite(m_SpriteName) : nullptr);
    }
    // The base notification runs whether or not the name changed, as other material changes depend
    // on it.
    Engine::Image::SetMaterialDirty();
}

void UISpriteAtlas::OnPopulateMesh(Engine::VertexHelper& vh) {
    if (activeSprite()) {
        Engine::Image::OnPopulateMesh(vh);
    } else {
        // Clearing also removes vertices left in the helper, so an image that lost its sprite
        // leaves no old shape behind.
        vh.Clear();
    }
}

}  // namespace Vesk::UI

using Vesk::UI::UISpriteAtlas;

VESK_COMPONENT_FIELDS(Vesk::UI::UISpriteAtlas, "Vesk.UI.UISpriteAtlas", Engine::Image) {
    f.Field("m_SpriteName", &UISpriteAtlas::m_SpriteName);
    f.Field("m_SpriteAtlas", &UISpriteAtlas::m_SpriteAtlas);
    f.Field("mColors", &UISpriteAtlas::mColors);
}
