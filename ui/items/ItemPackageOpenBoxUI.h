#pragma once

#include "club/items/PackageContentInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <vector>

class GameObjectPool;
namespace Engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace Engine
namespace Unit {
class UnitItemPackageContent;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// Reveals what an opened package, an item use or a joker gave. A joker first keeps the box
// from closing and uncovers its wrap a second later. Opened on the overlay, not static.
class ItemPackageOpenBoxUI : public UIBase {
public:
    static constexpr int Depth = 950;

    // Null, logged, when the box cannot be made.
    static ItemPackageOpenBoxUI* Open(const std::vector<PackageContentInfo>& contents, bool isJoker);

    void Init() override;
    void Apply(const std::vector<PackageContentInfo>& contents, bool isJoker);
    void SetCanExit(bool flag) { isCanExit = flag; }
    void OnClose();
    // The back key never reaches a box below, closed or not.
    bool Shuts() override;

    Engine::Ref<Vesk::UI::UILabel> label_OKBtn;
    Engine::Ref<Vesk::UI::UILabel> label_Close;
    Engine::Ref<Engine::Button> button_OkBtn;
    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<Engine::RectTransform> contentBox;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Dim;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_JokerWrap;

    // The contents shown, and one view per content.
    std::vector<PackageContentInfo> lstConts;
    std::vector<Engine::Ref<Unit::UnitItemPackageContent>> lstViews;
    Engine::Ref<GameObjectPool> goPool;
    bool isJoker = false;
    bool isCanExit = false;

private:
    void SetViews(const std::vector<PackageContentInfo>& contents);
    Engine::Task UncoverJoker();

    Engine::Coroutine reveal_;
};
