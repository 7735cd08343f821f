/*
 * Shows the levels of one chain over the tree, in a layout template picked by the chain's length.
 * Apply destroys the previous layout, stores the chain, places goRoot, fills uiGroup and lets
 * SetBuffItem build and fill the items, whose clicks are passed on to the owner. Close destroys
 * the layout and tells the owner, which does the hiding. lstItem refers to components inside the
 * objects of lstObj, so the two are emptied together, while lstInfo holds raw pointers to levels
 * owned elsewhere.
 */
#include "ui/teambuff/TeamBuffSelectGroupUI.h"

#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIManager.h"
#include "ui/teambuff/TeamBuffGroupUI.h"
#include "ui/teambuff/TeamBuffItemUI.h"

#include <functional>

VESK_COMPONENT(TeamBuffSelectGroupUI, "TeamBuffSelectGroupUI", UIBase) {
    f.Field("goRoot", &TeamBuffSelectGroupUI::goRoot);
    f.Field("uiGroup", &TeamBuffSelectGroupUI::uiGroup);
    f.Field("go_Item", &TeamBuffSelectGroupUI::go_Item);
}

namespace {

[[maybe_unused]] const bool panelMethods = [] {
    Engine::Methods<TeamBuffSelectGroupUI>::Register("Close", &TeamBuffSelectGroupUI::Close);
    return true;
}();

// The level items of a made layout, in hierarchy order.
void CollectItems(Engine::Transform* node, std::vector<TeamBuffItemUI*>& out) {
    if (!node) return;
    for (int i = 0; i < node->childCount(); ++i) {
        Engine::Transform* child = node->GetChild(i);
        // A parent comes before its descendants, and this order decides which level an item shows.
        // If A holds A1 and B follows A, the result is A, A1, B.
        if (auto* item = child->gameObject()->GetComponent<TeamBuffItemUI>()) out.push_back(item);
        CollectItems(child, out);
    }
}

}  // namespace

std::string_view TeamBuffSelectGroupUI::ItemGroupName(std::size_t levels) {
    switch (levels) {
        case 2: return "TeamBuffItemGroup_02";
        case 3: return "TeamBuffItemGroup_03";
        case 4: return "TeamBuffItemGroup_04";
        case 5: return "TeamBuffItemGroup_05";
        default: return {};
    }
}

void TeamBuffSelectGroupUI::Init() {
    lstObj.clear();
    lstItem.clear();
    lstInfo.clear();
    if (uiGroup) {
        const Engine::Ref<TeamBuffSelectGroupUI> self(this);
        uiGroup->onRefresh = [self] {
            if (self && self->onRefresh) self->onRefresh();
        };
        uiGroup->onClickClose = [self] {
            if (self) self->Close();
        };
        uiGroup->Init();
    }
    // The panel starts hidden; its owner activates it when a chain is to be shown.
    gameObject()->SetActive(false);
}

// Keeps lstInfo, so SetBuffItem can build the layout again from the same chain.
void TeamBuffSelectGroupUI::Reset() {
    for (const auto& made : lstObj)
        if (made) Engine::Object::Destroy(made.get());
    lstObj.clear();
    lstItem.clear();
}

void TeamBuffSelectGroupUI::Apply(Engine::Vector3 position, Engine::Vector3 scale, const TeamBuff::TermsInfo& terms,
                                  const Chain& chain, bool open) {
    Reset();
    lstInfo = chain;
    if (goRoot) {
        goRoot->transform()->SetLocalScale(scale);
        goRoot->transform()->SetPosition(position);
    }
    if (uiGroup) {
        uiGroup->SetGroupType(terms.groupType);
        uiGroup->Apply(terms, chain, open);
    }
    SetBuffItem();
}

void TeamBuffSelectGroupUI::SetBuffItem() {
    // Builds only while no layout exists; a further call without Reset just fills the present
    // items again.
    if (lstObj.empty() && !lstInfo.empty()) {
        const std::string_view name = ItemGroupName(lstInfo.size());
        // A chain of 1 or 6 levels has no template name, so no items appear, though Apply has
        // already filled uiGroup.
        if (name.empty() || !go_Item) return;
        Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamBuff", std::string(name)));
        if (!templ) return;
        Engine::GameObject* made = Engine::Object::Instantiate(templ, go_Item->transform(), false);
        if (!made) return;
        made->transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 0.0f));
        if (uiGroup) made->transform()->SetLocalPosition(uiGroup->transform()->localPosition());
        std::vector<TeamBuffItemUI*> items;
        CollectItems(made->transform(), items);
        const Engine::Ref<TeamBuffSelectGroupUI> self(this);
        for (TeamBuffItemUI* item : items) {
            item->onClickBuff = [self](int id) {
                if (self) self->OnClickBuff(id);
            };
            item->onClickDevelopBuff = [self](TeamBuff::TeamBuffInfo* level) {
                if (self) self->OnClickDevelopBuff(level);
            };
            item->onClickCompleteBuff = [self](TeamBuff::TeamBuffInfo* level) {
                if (self) self->OnClickCompleteBuff(level);
            };
            item->onClickProgressBuff = [self](TeamBuff::TeamBuffInfo* level) {
                if (self) self->OnClickProgressBuff(level);
            };
            lstItem.emplace_back(item);
        }
        lstObj.emplace_back(made);
    }
    // Items and levels pair up by index. With 4 items and 3 levels, three items are filled and the
    // fourth gets no level.
    const std::size_t count = std::min(lstItem.size(), lstInfo.size());
    for (std::size_t i = 0; i < count; ++i)
        if (lstItem[i]) lstItem[i]->Apply(lstInfo[i]);
}

void TeamBuffSelectGroupUI::Close() {
    Reset();
    if (onClose) onClose();
}

void TeamBuffSelectGroupUI::OnClickBuff(int buffTID) {
    // Switches the other items off as well as the match on; a TID that matches none leaves nothing
    // selected.
    for (const auto& item : lstItem)
        if (item) item->SetSelect(item->buffTID() == buffTID);
}

void TeamBuffSelectGroupUI::OnClickDevelopBuff(TeamBuff::TeamBuffInfo* level) {
    // The handler gets a reference to lstInfo itself, which the next Apply or Clear changes, so it
    // must copy the chain to keep it.
    if (onClickDevelopBuff) onClickDevelopBuff(lstInfo, level);
}

void TeamBuffSelectGroupUI::OnClickCompleteBuff(TeamBuff::TeamBuffInfo* level) {
    if (onClickCompleteBuff) onClickCompleteBuff(level);
}

void TeamBuffSelectGroupUI::OnClickProgressBuff(TeamBuff::TeamBuffInfo* level) {
    if (onClickProgressBuff) onClickProgressBuff(level);
}

void TeamBuffSelectGroupUI::Clear() {
    Reset();
    // Unlike Reset, this drops the level pointers too, so none outlives the clean-up.
    lstInfo.clear();
    UIBase::Clear();
}
