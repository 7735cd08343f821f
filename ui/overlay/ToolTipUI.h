#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIResc.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Text;
enum class TextAnchor;
}  // namespace Engine
class GameObjectPool;
class UIBaseTooltip;

// Tool-tip bubbles next to a touched widget. The container is a permanent overlay; each bubble
// is a pooled copy of the bubble template, itself a ToolTipUI. All open bubbles close together
// on the next touch, on the back key, or when a screen closes them.
class ToolTipUI : public UIBase {
public:
    enum class AlignType {
        DownRight = 0, DownCenter = 1, DownLeft = 2, CenterRight = 3, CenterLeft = 4,
        UpRight = 5, UpCenter = 6, UpLeft = 7, Max = 8
    };

    ToolTipUI() = default;
    ToolTipUI(const ToolTipUI& other);

    static ToolTipUI* Active(Engine::GameObject* root, int stringId, AlignType align, bool world = false,
                             bool force = false, int count = 1);
    static ToolTipUI* Active(Engine::GameObject* root, std::string_view text, AlignType align, bool world = false,
                             bool force = false, int count = 1);
    static ToolTipUI* Active(Engine::GameObject* root, const char* text, AlignType align, bool world = false,
                             bool force = false, int count = 1) {
        return Active(root, text ? std::string_view(text) : std::string_view(), align, world, force, count);
    }
    static ToolTipUI* Active(Engine::GameObject* root, UIResc content, AlignType align, bool world = false,
                             bool force = false, int count = 1);
    // Every shown bubble back to the pool.
    static void Restore();

    void Apply(Engine::GameObject* root, UIResc content, int count, AlignType side, bool world);
    void ApplyExceptList(UIBaseTooltip* content);
    void Active(bool force);
    void Adjust();
    void Adjust(std::string_view text, AlignType side);
    void SetDesc(std::string_view text);
    void SetAlignLabelType(Engine::TextAnchor anchor);
    void SetAnchor() { SetPivot(); }
    void SetPivot();
    void SetLocation();
    void Resize();
    void RefreshAlign();
    AlignType GetAlineType() const;
    void Close(bool force);
    void OnPressedToolTip();
    void OnReleaseToolTip() { Restore(); }
    void Destory();

    void Init() override;
    void Update() override;

    static float GetPivot_AxiyX(AlignType align);
    static float GetPivot_AxiyY(AlignType align);

    static inline Engine::Ref<ToolTipUI> main;
    static inline Engine::Ref<Engine::GameObject> tooltipObjRoot;
    static inline Engine::Ref<Engine::GameObject> poolRoot;
    static inline Engine::Ref<GameObjectPool> tooltipPool;
    static inline std::optional<std::vector<Engine::Ref<Engine::GameObject>>> goExceptClose;

    AlignType align = AlignType::DownRight;
    Engine::Ref<Engine::RectTransform> pivotRoot;
    Engine::Ref<Engine::Text> label_Desc;
    Engine::Ref<Engine::Image> sprite_BG;
    Engine::Ref<Engine::Image> sprite_Arrow;
    bool isRefresh = false;
    bool isRoot = false;
    Engine::Ref<Engine::GameObject> tooltipRoot;
    bool bWorld = false;
    float x = 53.0f;
    float y = 4.5f;
    float z = 0.0f;
    std::vector<Engine::Ref<UIBase>> lstUIPrefab;
    bool isWaitPacket = false;

private:
    static ToolTipUI* TakeBubble();
    // True when the object is one of the open bubbles' except objects or lies inside one.
    static bool IsExcept(const Engine::GameObject* go);
    // The topmost UI object under a screen point; none without an event system.
    static Engine::GameObject* TouchedObject(Engine::Vector2 position);
    Engine::GameObject* MakeEmpty(const char* name, bool unitScale);
};
