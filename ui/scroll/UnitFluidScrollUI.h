#pragma once

#include "base/MoneyType.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/scroll/UnitFluidScrollItemUI.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
class ScrollSnap;
class Text;
}  // namespace Engine
class LoopScrollRect;

namespace Unit {

class UnitLoopScrollUI;
class UnitScrollRectUI;

// A drum picker: a column of short entries whose centre entry is the selected one. Up to four
// entries sit in a snapping list; more spin in an endless carousel where they repeat twice. The
// views are the screen's asset; this fills them, keeps the highlight and reports each newly
// selected entry.
class UnitFluidScrollUI : public UIBase {
public:
    static constexpr int INFINITE_SELECT_OFFSET = 2;
    static constexpr int INFINITE_MULTIFLY_COUNT = 2;
    static constexpr int LIMITED_MAX_ITEM_COUNT = 4;
    enum class ScrollType { Limit = 0, Infinite = 1 };

    struct DetailItem {
        DetailItem() = default;
        DetailItem(std::string text, int UID, UnitFluidScrollItemUI::ItemType itemType)
            : text(std::move(text)), UID(UID), itemType(itemType) {}
        DetailItem(std::string text, int UID, UnitFluidScrollItemUI::ItemType itemType, MoneyType moneyType)
            : text(std::move(text)), UID(UID), itemType(itemType), moneyType(moneyType) {}

        std::string text;
        int UID = 0;
        bool isDisable = false;
        UnitFluidScrollItemUI::ItemType itemType = UnitFluidScrollItemUI::ItemType::Default;
        MoneyType moneyType = MoneyType::Gold;
    };

    // Meant for one Apply, which changes it in place (the default index made 0-based, the
    // entries doubled or reversed).
    struct SetInfo {
        int defaultIndex = 0;
        bool isScrollBlock = false;
        std::string headTitle;
        std::vector<DetailItem> lstDetailItem;
        UnitFluidScrollItemUI::ItemType itemType = UnitFluidScrollItemUI::ItemType::Default;
        std::function<void(UnitFluidScrollItemUI*)> onChanged;
    };

    struct LimitScrollUI {
        Engine::Ref<Engine::GameObject> scrollGroup;
        Engine::Ref<Engine::ScrollSnap> scrollSnap;
        Engine::Ref<Engine::ScrollRect> scrollRect;
        Engine::Ref<UnitScrollRectUI> scrollRectUI;
    };

    struct InfinityScrollUI {
        Engine::Ref<Engine::GameObject> scrollGroup;
        Engine::Ref<Engine::ScrollSnap> scrollSnap;
        Engine::Ref<LoopScrollRect> scrollRect;
        Engine::Ref<UnitLoopScrollUI> loopScrollUI;
    };

    UnitFluidScrollUI() = default;
    UnitFluidScrollUI(const UnitFluidScrollUI&) = delete;
    UnitFluidScrollUI& operator=(const UnitFluidScrollUI&) = delete;

    void Init() override;
    // Nothing without a set-up.
    void Apply(SetInfo* setInfo);
    void Reset();
    bool isInfinite() const;
    UnitFluidScrollItemUI* selectedItemUI() const { return selectedItemUI_.get(); }
    const std::vector<Engine::Ref<UnitFluidScrollItemUI>>& entries() const { return lstScrollItem; }

    void OnStartFromScrollSnap();
    void OnPageChangedInInfiniteScroll(int index);
    void OnPageChangedInLimitedScroll(int currPage);

    Engine::Ref<Engine::Text> text_HeadTitle;
    Engine::Ref<Engine::GameObject> frame_Blokcing;
    LimitScrollUI limitScrollUI;
    InfinityScrollUI infinityScrollUI;

private:
    void SetupInfinite();
    void MakeInfiniteEntries();
    void ResetPageInfiniteScroll();
    void SetupLimited();
    void MakeLimitedEntries();
    void ResetPageLimitScroll();
    void Fill(UnitFluidScrollItemUI* item, int index, const DetailItem& detail);
    // Highlights the entry; an index outside the entries is ignored.
    void Refresh(int index);
    UnitFluidScrollItemUI* Entry(int index) const;

    Engine::Ref<UnitFluidScrollItemUI> prevItemUI;
    Engine::Ref<UnitFluidScrollItemUI> selectedItemUI_;
    std::vector<Engine::Ref<UnitFluidScrollItemUI>> lstScrollItem;
    SetInfo setInfo;
    // The endless view's page for the default entry, kept for the pager's start.
    int infinitePage_ = 0;
};

}  // namespace Unit
