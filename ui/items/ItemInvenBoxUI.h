#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <vector>

class ItemInfo;
class ItemInvenCategoryUI;
class ItemInvenDetailUI;
class ItemInvenListUI;

// The item inventory: four category tabs, the held items of the chosen one, and the selected
// item's details with a count to use. A joker goes on to the joker selection instead of a use.
class ItemInvenBoxUI : public UIBase {
public:
    // What the box reaches beyond the UI, handed in by whoever opens it: the use requests (an
    // item, a joker for a card), and its answers (A_ITEM_USE, A_ITEM_USE_JOKER).
    struct Links {
        std::function<bool(int itemID, int count)> sendItemUse;
        std::function<bool(int cardID)> sendItemUseJoker;
        ScreenAnswers answers{UI::ItemInvenBoxUI};
    };

    static ItemInvenBoxUI* OpenBox(const Links& links);

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    // Registers the answers once per box.
    void SetLinks(const Links& value);
    void Apply(bool fromBottomBar, ItemCategory category);
    void Refresh(ItemCategory category, bool fromBottomBar);
    void OnClickCategory(ItemCategory category);
    void OnClickItem(const ItemInfo& info);
    void OnUse(const ItemData& row, int count);
    void OnClose();
    ItemCategory currCategory() const;
    ItemInvenCategoryUI* tab(ItemCategory category) const;

    Links links;
    std::vector<Engine::Ref<ItemInvenCategoryUI>> lstUICategory;
    Engine::Ref<ItemInvenListUI> uiList;
    Engine::Ref<ItemInvenDetailUI> uiDetail;
    Engine::Ref<Engine::GameObject> categoryRoot;
    Engine::Ref<Engine::GameObject> categoryTemplate;

private:
    void MakeTabs();
    void UnfocusTabs();
    void OnAnswer(bool joker);

    bool registered_ = false;
};
