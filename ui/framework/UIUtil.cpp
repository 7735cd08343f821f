#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"

#include "base/assets/AssetSource.h"
#include "base/text/TextSpacing.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIManager.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string UIUtil::ColorStringReplace(std::string text) {
    ReplaceAll(text, "</colorid>", "</color>");
    // The register's size is read again at every step, as entries may come and go meanwhile.
    for (int i = 0; i < ColorRegister::colorSize(); ++i) {
        const ColorRegister::ColorData* entry = ColorRegister::GetColorByIndex(i);
        if (!entry) continue;
        const UIColor c = entry->uiColor();
        const std::string open = Text::Format("<colorid=#{0}>", entry->ID);
        const std::string tag = Text::Format("<color=#{0:X2}{1:X2}{2:X2}>", c.r(), c.g(), c.b());
        ReplaceAll(text, open, tag);
    }
    return text;
}

std::string UIUtil::ApplyTextRule(std::string_view text) {
    std::string out(text);
    if (out.empty()) return out;
    ReplaceAll(out, "\\n", "\n");
    if (out.find("/colorid") != std::string::npos) out = ColorStringReplace(std::move(out));
    return out;
}

Engine::Text* UIUtil::SetText(Engine::Text* label, std::string_view text) {
    if (!label) return nullptr;
    label->SetText(ApplyTextRule(text));
    return label;
}

Engine::Text* UIUtil::SetText(Engine::Text* label, int stringId) {
    if (!label) return nullptr;
    return SetText(label, std::string_view(Manage::Utility::GetString(stringId)));
}

Engine::InputField* UIUtil::SetText(Engine::InputField* input, std::string_view text) {
    if (!input) return nullptr;
    input->SetText(ApplyTextRule(text));
    return input;
}

Engine::InputField* UIUtil::SetText(Engine::InputField* input, int stringId) {
    if (!input) return nullptr;
    return SetText(input, std::string_view(Manage::Utility::GetString(stringId)));
}

Engine::Text* UIUtil::SetText(Engine::GameObject* go, std::string_view childName, std::string_view text) {
    return go ? SetText(go->transform(), childName, text) : nullptr;
}

Engine::Text* UIUtil::SetText(Engine::GameObject* go, std::string_view childName, int stringId) {
    return go ? SetText(go->transform(), childName, stringId) : nullptr;
}

Engine::Text* UIUtil::SetText(Engine::Transform* node, std::string_view childName, std::string_view text) {
    if (!node) return nullptr;
    return SetText(GameObjectUtil::FindChildComponentByName<Engine::Text>(node, childName), text);
}

Engine::Text* UIUtil::SetText(Engine::Transform* node, std::string_view childName, int stringId) {
    if (!node) return nullptr;
    return SetText(GameObjectUtil::FindChildComponentByName<Engine::Text>(node, childName), stringId);
}

void UIUtil::SetActive(Engine::GameObject* go, bool value) {
    // Only on change, so an object already in that state sees no enable or disable call.
    if (go && go->activeSelf() != value) go->SetActive(value);
}

void UIUtil::SetActive(Engine::Component* widget, bool value) {
    if (widget) SetActive(widget->gameObject(), value);
}

void UIUtil::SetActive(UIBase* screen, bool value) {
    if (screen) screen->SetActive(value);
}

void UIUtil::SetToggleEnabled(Engine::Toggle* toggle, bool value) {
    if (toggle) toggle->SetInteractable(value);
}

void UIUtil::SetToggleEnabled(Engine::GameObject* go, bool value) {
    if (go) SetToggleEnabled(go->GetComponent<Engine::Toggle>(), value);
}

void UIUtil::SetButtonEnabled(Engine::Button* button, bool value) {
    if (button) button->SetInteractable(value);
}

void UIUtil::SetButtonEnabled(Engine::GameObject* go, bool value) {
    if (go) SetButtonEnabled(go->GetComponent<Engine::Button>(), value);
}

void UIUtil::SetButtonEnabled(Engine::Toggle* toggle, bool value) { SetToggleEnabled(toggle, value); }

Engine::Image* UIUtil::SetImage(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite, bool nativeSize) {
    if (!image || !sprite) return image;
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
    return image;
}

Engine::Image* UIUtil::SetImage(Engine::Image* image, std::string_view contents, std::string_view path,
                                std::string_view name, bool nativeSize) {
    const std::string folder = Text::Format("Texture/{0}/{1}", contents, path);
    return SetImage(image, Assets::LoadAsset<Engine::Sprite>(folder, name), nativeSize);
}

void UIUtil::SetImage(Engine::Image* image, const std::shared_ptr<Engine::SpriteAtlas>& atlas,
                      std::string_view spriteName, bool nativeSize) {
    if (!image) return;
    image->SetSprite(atlas ? atlas->GetSprite(spriteName) : nullptr);
    if (nativeSize) image->SetNativeSize();
}

std::shared_ptr<Engine::SpriteAtlas> UIUtil::GetAtlas(std::string_view name) {
    return Assets::LoadAsset<Engine::SpriteAtlas>("SpriteAtlas", name);
}

Engine::RawImage* UIUtil::SetRawImage(Engine::RawImage* image, const std::shared_ptr<Engine::Texture>& texture) {
    if (image && texture) image->SetTexture(texture);
    return image;
}

Engine::RawImage* UIUtil::SetRawImage(Engine::RawImage* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (image && sprite && sprite->texture()) image->SetTexture(sprite->texture());
    return image;
}

Engine::RawImage* UIUtil::SetRawImage(Engine::RawImage* image, std::string_view path, std::string_view name) {
    if (!image) return nullptr;
    return SetRawImage(image, Assets::LoadAsset<Engine::Texture>(path, name));
}

bool UIUtil::SetSpriteImage(Vesk::UI::UISpriteAtlas* widget, std::string_view spriteName, bool nativeSize) {
    if (!widget || !widget->spriteAtlas()) return false;
    widget->SetSpriteName(spriteName);
    if (nativeSize) widget->SetNativeSize();
    return true;
}

bool UIUtil::SetSpriteImage(Vesk::UI::UISpriteAtlas* widget, const std::shared_ptr<Engine::SpriteAtlas>& atlas,
                            std::string_view spriteName, bool nativeSize) {
    if (!widget) return false;
    widget->SetSpriteAtlas(atlas);
    return SetSpriteImage(widget, spriteName, nativeSize);
}

bool UIUtil::SetSpriteImage(Engine::Image* image, const std::shared_ptr<Engine::SpriteAtlas>& atlas,
                            std::string_view spriteName, bool nativeSize) {
    if (!image) return false;
    return SetSpriteImage(image->gameObject()->GetComponent<Vesk::UI::UISpriteAtlas>(), atlas, spriteName, nativeSize);
}

bool UIUtil::SetSpriteImage(Engine::Image* image, std::string_view spriteName, bool nativeSize) {
    if (!image) return false;
    return SetSpriteImage(image->gameObject()->GetComponent<Vesk::UI::UISpriteAtlas>(), spriteName, nativeSize);
}

bool UIUtil::SetSpritePatchImage(Vesk::UI::UISpriteAtlas* widget, SpriteAtlasType atlas, std::string_view spriteName,
                                 bool nativeSize) {
    if (!widget) return false;
    return SetSpriteImage(widget, Manage::Utility::GetSpriteAtlas(atlas), spriteName, nativeSize);
}

bool UIUtil::SetSpritePatchImage(Engine::Image* image, SpriteAtlasType atlas, std::string_view spriteName,
                                 bool nativeSize) {
    if (!image) return false;
    return SetSpritePatchImage(image->gameObject()->GetComponent<Vesk::UI::UISpriteAtlas>(), atlas, spriteName,
                               nativeSize);
}

Engine::Graphic* UIUtil::SetColor(Engine::Graphic* graphic, int colorId) {
    if (graphic) graphic->SetColor(ColorRegister::GetColor(colorId));
    return graphic;
}

Engine::Graphic* UIUtil::SetColor(Engine::Graphic* graphic, float r, float g, float b, float a) {
    if (graphic) graphic->SetColor(Engine::Color(r, g, b, a));
    return graphic;
}

Engine::Graphic* UIUtil::SetColor(Engine::GameObject* go, std::string_view childName, int colorId) {
    if (!go) return nullptr;
    return SetColor(GameObjectUtil::FindChildComponentByName<Engine::Graphic>(go->transform(), childName), colorId);
}

Engine::Graphic* UIUtil::SetColor(Engine::GameObject* go, std::string_view childName, float r, float g, float b,
                                  float a) {
    if (!go) return nullptr;
    return SetColor(GameObjectUtil::FindChildComponentByName<Engine::Graphic>(go->transform(), childName), r, g, b, a);
}

void UIUtil::SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

Engine::Slider* UIUtil::SetSlider(Engine::Slider* slider, float rate) {
    if (!slider) return nullptr;
    slider->SetValue(rate);
    return slider;
}

int UIUtil::IntPart(float value) { return static_cast<int>(std::trunc(value)); }

Engine::Slider* UIUtil::SetSlider(Engine::Slider* slider, int value, int min, int max) {
    if (!slider) return nullptr;
    // Maximum first: a new range below the old one would otherwise clamp the minimum.
    slider->SetMaxValue(static_cast<float>(max));
    slider->SetMinValue(static_cast<float>(min));
    slider->SetValue(static_cast<float>(value));
    return slider;
}

namespace {

Engine::Text* CaptionOf(Engine::Component* control) {
    if (!control) return nullptr;
    Engine::Transform* t = control->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* label = GameObjectUtil::FindChildInComponent<Engine::Text>(t->GetChild(i))) return label;
    }
    return nullptr;
}

}  // namespace

Engine::Button* UIUtil::SetButtonName(Engine::Button* button, std::string_view text) {
    SetText(CaptionOf(button), text);
    return button;
}

Engine::Button* UIUtil::SetButtonName(Engine::Button* button, int stringId) {
    if (button) SetText(CaptionOf(button), stringId);
    return button;
}

Engine::Toggle* UIUtil::SetToggleName(Engine::Toggle* toggle, std::string_view text) {
    SetText(CaptionOf(toggle), text);
    return toggle;
}

Engine::Toggle* UIUtil::SetToggleName(Engine::Toggle* toggle, int stringId) {
    if (toggle) SetText(CaptionOf(toggle), stringId);
    return toggle;
}

Engine::Button* UIUtil::SetButtonAction(Engine::Button* button, std::function<void()> action) {
    if (!button) return nullptr;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
    return button;
}

Engine::EventTrigger* UIUtil::SetEventAction(Engine::EventTrigger* trigger, Engine::EventTriggerType type,
                                             std::function<void(Engine::BaseEventData&)> action) {
    if (!trigger) return nullptr;
    Engine::EventTrigger::Entry entry;
    entry.eventID = type;
    if (action) entry.callback.AddListener(std::move(action));
    trigger->triggers().push_back(std::move(entry));
    return trigger;
}

Engine::Text* UIUtil::SetTextFontStyle(Engine::Text* label, Engine::FontStyle style) {
    if (label) label->SetFontStyle(style);
    return label;
}

Engine::Text* UIUtil::SetTextFontSize(Engine::Text* label, int size) {
    if (label) label->SetFontSize(size);
    return label;
}

void UIUtil::DestroyChildren(Engine::Transform* node) {
    if (!node) return;
    while (node->childCount() > 0) {
        Engine::Transform* child = node->GetChild(0);
        if (Engine::Application::isPlaying()) {
            // Detached first, so the loop ends although the destroy waits for the frame's end.
            child->SetParent(nullptr, true);
            Engine::Object::Destroy(child->gameObject());
        } else {
            Engine::Object::DestroyImmediate(child->gameObject());
        }
    }
}

std::optional<Engine::Vector2> UIUtil::PivotPoint(int pivot) {
    static constexpr float points[9][2] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.5f, 0.5f},
                                           {1.0f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};
    if (pivot < 0 || pivot > 8) return std::nullopt;
    return Engine::Vector2(points[pivot][0], points[pivot][1]);
}

void UIUtil::SetAnchor(Engine::RectTransform* rect, int pivot) {
    if (!rect) return;
    const std::optional<Engine::Vector2> point = PivotPoint(pivot);
    if (!point) return;
    rect->SetAnchorMin(*point);
    rect->SetAnchorMax(*point);
    rect->SetPivot(*point);
}

void UIUtil::SetAnchor(Engine::RectTransform* rect, int pivot, float x, float y) {
    if (!rect) return;
    SetAnchor(rect, pivot);
    rect->SetLocalPosition(Engine::Vector3(x, y, 0.0f));
}

void UIUtil::UpdateChildState(Engine::Transform* node, Vesk::UI::State state, bool applyChild) {
    if (!node) return;
    for (int i = 0; i < node->childCount(); ++i) {
        Engine::Transform* child = node->GetChild(i);
        if (auto* handler = child->gameObject()->GetComponent<Vesk::UI::IStateHandler>()) {
            handler->UpdateState(state, applyChild);  // the handler passes it on when it wants
        } else {
            UpdateChildState(child, state, applyChild);
        }
    }
}

void UIUtil::UpdateChildState(Engine::Transform* node, int state, bool applyChild) {
    if (!node) return;
    for (int i = 0; i < node->childCount(); ++i) {
        Engine::Transform* child = node->GetChild(i);
        if (auto* handler = child->gameObject()->GetComponent<Vesk::UI::IStateHandler>()) {
            handler->UpdateState(state, applyChild);
        } else {
            UpdateChildState(child, state, applyChild);
        }
    }
}

std::string UIUtil::ConvertName(std::string_view name) { return Text::SpaceShortName(name); }

Engine::GameObject* UIUtil::GetPrefab(Engine::GameObject* goRootObj, const Engine::GameObject* goPrefab) {
    Engine::GameObject* copy = goPrefab ? Engine::Object::Instantiate(goPrefab) : nullptr;
    if (copy && goRootObj) {
        Engine::Transform* t = copy->transform();
        t->SetParent(goRootObj->transform(), true);
        t->SetLocalPosition(Engine::Vector3::zero);
        t->SetLocalScale(Engine::Vector3::one);
        t->SetLocalRotation(Engine::Quaternion::identity);
    }
    if (!copy) {
        Engine::Debug::LogError(Text::Format("GetCardItem Error : {0}, {1}", "null",
                                             goPrefab ? goPrefab->name() : std::string("null")));
    }
    return copy;
}

Engine::Vector3 UIUtil::GetParentsScale(const Engine::RectTransform* rectTransform) {
    if (!rectTransform) return Engine::Vector3::one;
    Engine::Vector3 scale = rectTransform->localScale();
    const UIManager* mainMgr = UIManager::uiMainMgr();
    const Engine::GameObject* stop = mainMgr ? mainMgr->gameObject() : nullptr;
    for (const Engine::Transform* p = rectTransform->parent(); p; p = p->parent()) {
        if (p->gameObject() == stop || !dynamic_cast<const Engine::RectTransform*>(p)) break;
        scale = Engine::Vector3::Scale(scale, p->localScale());
    }
    return scale;
}
