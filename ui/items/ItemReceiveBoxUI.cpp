#include "ui/items/ItemReceiveBoxUI.h"

#include "club/items/ItemBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemIconUI.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(ItemReceiveBoxUI, "ItemReceiveBoxUI", UIBase) {
    f.Field("uiScrollRect", &ItemReceiveBoxUI::uiScrollRect);
    f.Field("frameUI", &ItemReceiveBoxUI::frameUI);
    f.Field("label_Notice", &ItemReceiveBoxUI::label_Notice);
    f.Field("label_NoItem", &ItemReceiveBoxUI::label_NoItem);
    f.Field("label_OKBtn", &ItemReceiveBoxUI::label_OKBtn);
}

namespace {
[[maybe_unused]] const bool receiveMethods =
    (Engine::Methods<ItemReceiveBoxUI>::Register("OnClickOK", &ItemReceiveBoxUI::OnClickOK),
     Engine::Methods<ItemReceiveBoxUI>::Register("OnClose", &ItemReceiveBoxUI::OnClose), true);

void Show(const Engine::Ref<Vesk::UI::UILabel>& label, bool show) {
    if (label) label->gameObject()->SetActive(show);
}
}  // namespace

ItemReceiveBoxUI* ItemReceiveBoxUI::Open(const std::vector<std::shared_ptr<ItemBase>>& items) {
    std::vector<PackageContentInfo> contents;
    for (const auto& item : items) {
        if (!item) continue;
        contents.emplace_back(PackageContentType::Item, item->itemID(), item->itemCount);
    }
    return Open(contents, ItemReceiveType::Mail, false);
}

ItemReceiveBoxUI* ItemReceiveBoxUI::Open(const std::vector<PackageContentInfo>& contents, ItemReceiveType type, bool received) {
    auto* box = MainUI::ActiveUI<ItemReceiveBoxUI>(eUIRootType::Overlay, UI::ItemReceiveBoxUI,
                                                   UIResc("ItemUI", "ItemReceiveBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[ItemReceiveBoxUI] the box ItemUI/ItemReceiveBoxUI could not be opened");
        return nullptr;
    }
    box->Apply(contents, type, received);
    return box;
}

void ItemReceiveBoxUI::Init() {
    UIBase::Init();
    if (uiScrollRect) uiScrollRect->Init();
    UIUtil::SetText(label_Notice.get(), 1060117);
    UIUtil::SetText(label_NoItem.get(), 1060109);
    UIUtil::SetText(label_OKBtn.get(), 1060116);
}

bool ItemReceiveBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void ItemReceiveBoxUI::Apply(const std::vector<PackageContentInfo>& contents, ItemReceiveType receiveType, bool) {
    type = receiveType;
    lstContent.clear();
    if (uiScrollRect) uiScrollRect->RemoveAll();
    lstPackage = contents;
    for (const PackageContentInfo& content : lstPackage) {
        if (content.isCard()) {
            Engine::Debug::LogError("[ItemReceiveBoxUI] a card content has no row in this box; it is not listed");
            continue;
        }
        ItemIconUI* icon = uiScrollRect ? uiScrollRect->AddItem<ItemIconUI>() : nullptr;
        if (!icon) continue;
        icon->Apply(std::make_shared<ItemBase>(content.contentID, content.contentCount, 0), ItemIconUI::Type::Mail);
        icon->SetItalic(true);
        lstContent.emplace_back(icon);
    }
    const bool any = !lstPackage.empty();
    if (uiScrollRect) uiScrollRect->gameObject()->SetActive(any);
    Show(label_Notice, any);
    Show(label_NoItem, !any);
    if (frameUI && type != ItemReceiveType::Max) frameUI->SetTitle(type == ItemReceiveType::Mail ? 1060113 : 1060114);
}
