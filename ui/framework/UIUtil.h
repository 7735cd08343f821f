#pragma once

#include "base/Format.h"
#include "base/SpriteAtlasType.h"
#include "base/scene/GameObjectUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIResc.h"
#include "ui/toolkit/IStateHandler.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Button;
class Graphic;
class Image;
class InputField;
class RectTransform;
class RawImage;
class Slider;
class Sprite;
class SpriteAtlas;
class Texture;
class Toggle;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// UI functions shared by the screens. Nearly every function accepts a missing widget and then
// does nothing; most return the widget they were given.
class UIUtil {
public:
    UIUtil() = delete;

    // The local scales multiplied up the rect-transform parents, stopping below the main UI
    // manager's object.
    static Engine::Vector3 GetParentsScale(const Engine::RectTransform* rectTransform);

    enum class Pivot {
        LeftTop = 0, Top = 1, RightTop = 2, Left = 3, Center = 4, Right = 5, LeftBottom = 6, Bottom = 7, RightBottom = 8
    };

    // Text: every form ends in the same rule (escaped line breaks, colour-id markup).
    static Engine::Text* SetText(Engine::Text* label, std::string_view text);
    static Engine::Text* SetText(Engine::Text* label, const char* text) { return SetText(label, Safe(text)); }
    static Engine::Text* SetText(Engine::Text* label, const std::string& text) { return SetText(label, std::string_view(text)); }
    static Engine::Text* SetText(Engine::Text* label, int stringId);
    template <class... Args>
        requires(sizeof...(Args) > 0)
    static Engine::Text* SetText(Engine::Text* label, std::string_view format, const Args&... args) {
        return SetText(label, std::string_view(Text::Format(format, args...)));
    }
    template <class... Args>
        requires(sizeof...(Args) > 0)
    static Engine::Text* SetText(Engine::Text* label, int stringId, const Args&... args) {
        return SetText(label, std::string_view(Manage::Utility::GetStringFormat(stringId, args...)));
    }
    static Engine::InputField* SetText(Engine::InputField* input, std::string_view text);
    static Engine::InputField* SetText(Engine::InputField* input, int stringId);
    static Engine::Text* SetText(Engine::GameObject* go, std::string_view childName, std::string_view text);
    static Engine::Text* SetText(Engine::GameObject* go, std::string_view childName, int stringId);
    static Engine::Text* SetText(Engine::Transform* node, std::string_view childName, std::string_view text);
    static Engine::Text* SetText(Engine::Transform* node, std::string_view childName, int stringId);

    // The text with its colour-id markup turned into rich-text colour tags.
    static std::string ColorStringReplace(std::string text);
    // The text rule without a widget.
    static std::string ApplyTextRule(std::string_view text);

    // Activation and interaction.
    static void SetActive(Engine::GameObject* go, bool value);
    static void SetActive(Engine::Component* widget, bool value);
    static void SetActive(UIBase* screen, bool value);
    static void SetToggleEnabled(Engine::Toggle* toggle, bool value);
    static void SetToggleEnabled(Engine::GameObject* go, bool value);
    static void SetButtonEnabled(Engine::Button* button, bool value);
    static void SetButtonEnabled(Engine::GameObject* go, bool value);
    static void SetButtonEnabled(Engine::Toggle* toggle, bool value);

    // Images and colours.
    static Engine::Image* SetImage(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite, bool nativeSize);
    // The sprite name from the folder "Texture/<contents>/<path>".
    static Engine::Image* SetImage(Engine::Image* image, std::string_view contents, std::string_view path,
                                   std::string_view name, bool nativeSize);
    static void SetImage(Engine::Image* image, const std::shared_ptr<Engine::SpriteAtlas>& atlas,
                         std::string_view spriteName, bool nativeSize);
    static std::shared_ptr<Engine::SpriteAtlas> GetAtlas(std::string_view name);
    static Engine::RawImage* SetRawImage(Engine::RawImage* image, const std::shared_ptr<Engine::Texture>& texture);
    static Engine::RawImage* SetRawImage(Engine::RawImage* image, const std::shared_ptr<Engine::Sprite>& sprite);
    // The texture of that name in the bundle path; a missing one is logged and the image kept.
    static Engine::RawImage* SetRawImage(Engine::RawImage* image, std::string_view path, std::string_view name);
    // Where the team uniform pictures are, for the path above.
    static constexpr std::string_view UniformTextureFolder = "Texture/TeamUniform";
    // False, and nothing changed, when the widget or its atlas is missing.
    static bool SetSpriteImage(Vesk::UI::UISpriteAtlas* widget, std::string_view spriteName, bool nativeSize);
    static bool SetSpriteImage(Vesk::UI::UISpriteAtlas* widget, const std::shared_ptr<Engine::SpriteAtlas>& atlas,
                               std::string_view spriteName, bool nativeSize);
    static bool SetSpriteImage(Engine::Image* image, const std::shared_ptr<Engine::SpriteAtlas>& atlas,
                               std::string_view spriteName, bool nativeSize);
    static bool SetSpriteImage(Engine::Image* image, std::string_view spriteName, bool nativeSize);
    // The atlas of that kind (by its name in "SpriteAtlas"), then as SetSpriteImage; false
    // without a widget.
    static bool SetSpritePatchImage(Vesk::UI::UISpriteAtlas* widget, SpriteAtlasType atlas, std::string_view spriteName,
                                    bool nativeSize);
    static bool SetSpritePatchImage(Engine::Image* image, SpriteAtlasType atlas, std::string_view spriteName,
                                    bool nativeSize);
    static Engine::Graphic* SetColor(Engine::Graphic* graphic, int colorId);
    static Engine::Graphic* SetColor(Engine::Graphic* graphic, float r, float g, float b, float a);
    static Engine::Graphic* SetColor(Engine::GameObject* go, std::string_view childName, int colorId);
    static Engine::Graphic* SetColor(Engine::GameObject* go, std::string_view childName, float r, float g, float b,
                                     float a);
    static void SetAlpha(Engine::Graphic* graphic, float alpha);

    // Controls and bindings.
    static Engine::Slider* SetSlider(Engine::Slider* slider, float rate);
    static Engine::Slider* SetSlider(Engine::Slider* slider, int value, int min, int max);
    // A slider's value as a whole count: the fraction dropped, toward zero.
    static int IntPart(float value);
    static Engine::Button* SetButtonName(Engine::Button* button, std::string_view text);
    static Engine::Button* SetButtonName(Engine::Button* button, int stringId);
    static Engine::Toggle* SetToggleName(Engine::Toggle* toggle, std::string_view text);
    static Engine::Toggle* SetToggleName(Engine::Toggle* toggle, int stringId);
    static Engine::Button* SetButtonAction(Engine::Button* button, std::function<void()> action);
    static Engine::EventTrigger* SetEventAction(Engine::EventTrigger* trigger, Engine::EventTriggerType type,
                                                std::function<void(Engine::BaseEventData&)> action);
    static Engine::Text* SetTextFontStyle(Engine::Text* label, Engine::FontStyle style);
    static Engine::Text* SetTextFontSize(Engine::Text* label, int size);

    // Hierarchy and layout.
    static void DestroyChildren(Engine::Transform* node);
    static void SetAnchor(Engine::RectTransform* rect, int pivot);
    static void SetAnchor(Engine::RectTransform* rect, Pivot pivot) { SetAnchor(rect, static_cast<int>(pivot)); }
    static void SetAnchor(Engine::RectTransform* rect, int pivot, float x, float y);
    static void SetAnchor(Engine::RectTransform* rect, Pivot pivot, float x, float y) {
        SetAnchor(rect, static_cast<int>(pivot), x, y);
    }
    static std::optional<Engine::Vector2> PivotPoint(int pivot);
    static void UpdateChildState(Engine::Transform* node, Vesk::UI::State state, bool applyChild);
    static void UpdateChildState(Engine::Transform* node, int state, bool applyChild);

    // Text::SpaceShortName.
    static std::string ConvertName(std::string_view name);
    static bool IsOverUI() { return false; }

    // A copy of the template under the root, reset to its parent; the error is logged when none
    // could be made.
    static Engine::GameObject* GetPrefab(Engine::GameObject* goRootObj, const Engine::GameObject* goPrefab);

    // Unless forced, the T anywhere under the root; else a copy of the template under the root,
    // reset to its parent, and the T on that copy, initialised when it is a screen. Without a
    // root the copy is made at the top of the scene and none is returned.
    template <class T>
    static T* GetPrefab(Engine::GameObject* goRootObj, const Engine::GameObject* goPrefab, bool force = false) {
        T* found = nullptr;
        if (!force && goRootObj) found = GameObjectUtil::FindChildInComponent<T>(goRootObj->transform());
        if (found || !goPrefab) return found;
        Engine::GameObject* copy = Engine::Object::Instantiate(goPrefab);
        if (!copy || !goRootObj) return nullptr;
        Engine::Transform* t = copy->transform();
        t->SetParent(goRootObj->transform(), true);
        t->SetLocalPosition(Engine::Vector3::zero);
        t->SetLocalScale(Engine::Vector3::one);
        t->SetLocalRotation(Engine::Quaternion::identity);
        found = GameObjectUtil::FindChildInComponent<T>(t);
        if constexpr (std::is_base_of_v<UIBase, T>) {
            if (found) found->Init();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* screen = dynamic_cast<UIBase*>(found)) screen->Init();
        }
        return found;
    }
    template <class T>
    static T* GetPrefab(Engine::GameObject* goRootObj, UIResc resc, bool force = false) {
        return GetPrefab<T>(goRootObj, resc.GetObject(), force);
    }
    template <class T>
    static T* GetPrefab(Engine::GameObject* goRootObj, UIBase* goPrefab, bool force = false) {
        return GetPrefab<T>(goRootObj, goPrefab ? goPrefab->gameObject() : nullptr, force);
    }

private:
    static std::string_view Safe(const char* text) { return text ? std::string_view(text) : std::string_view(); }
};
