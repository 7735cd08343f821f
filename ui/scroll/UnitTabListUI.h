#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIBase.h"
#include "ui/scroll/UnitTabUI.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Unit {

// A row of tabs made from the pool on the same object, exactly one highlighted, reporting the
// chosen tab's index. Tabs of an earlier Apply stay out of the pool, as the row has always kept
// them.
class UnitTabListUI : public UIBase {
public:
    struct Tab {
        int titleStringTID = 0;
        std::shared_ptr<Engine::Sprite> sprite;
    };
    using TabInfos = std::vector<std::optional<UnitTabUI::SetInfo>>;

    // One tab per configured entry, none highlighted.
    void Init() override;
    // A tab per present entry (a missing one leaves an empty slot); startIndex highlighted
    // without a report. Nothing without a list.
    void Apply(const TabInfos* tooperTabUISetInfos, int startIndex);
    // Highlights without un-highlighting the one before.
    void Apply(int startIndex);
    // Nothing unless onSelect is set and the tab exists.
    void Select(int index);

    const std::vector<Engine::Ref<UnitTabUI>>& tabs() const { return missionRootUIs; }

    std::vector<Tab> tabUIInfos;
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<UnitTabUI> tabTemplate;
    std::function<void(int)> onSelect;

private:
    UnitTabUI* TabAt(int index) const;
    UnitTabUI* NewTab();
    void BindPool();

    std::vector<Engine::Ref<UnitTabUI>> missionRootUIs;
    Engine::Ref<UnitTabUI> prevRootCategoryUI;
    Engine::Ref<GameObjectPool> gameObjectPool;
};

}  // namespace Unit
