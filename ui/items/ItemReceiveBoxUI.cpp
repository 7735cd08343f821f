#include "ui/items/ItemReceiveBoxUI.h"

#include "club/items/ItemBase.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/MailContentUI.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"

#include <algorithm>

VESK_COMPONENT(ItemReceiveBoxUI, "ItemReceiveBoxUI", UIBase) {
    f.Field("uiScrollRect", &ItemReceiveBoxUI::uiScrollRect);
    f.Field("frameUI", &ItemReceiveBoxUI::frameUI);
    f.Field("label_Notice", &ItemReceiveBoxUI::label_Notice);
    f.Field("label_NoItem", &ItemReceiveBoxUI::label_NoItem);
    f.Field("label_OKBtn", &ItemReceiveBoxUI::label_OKBtn);
    f.Field("transform_content", &ItemReceiveBoxUI::transform_content);
    f.Field("scrollRect", &ItemReceiveBoxUI::scrollRect);
    f.Field("layout_Content", &ItemReceiveBoxUI::layout_Content);
}

namespace {
[[maybe_unused]] const bool receiveMethods =
    (Engine::Methods<ItemReceiveBoxUI>::Register("OnClickOK", &ItemReceiveBoxUI::OnClickOK),
     Engine::Methods<ItemReceiveBoxUI>::Register("OnClose", &ItemReceiveBoxUI::OnClose), true);

constexpr int TopFromCount = 6;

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
    if (Unit::UnitScrollRectUI* scroll = uiScrollRect.get()) {
        scroll->itemResc = UIResc("ItemUI", "MailContentUI");
        scroll->Init();
    }
    UIUtil::SetText(label_Notice.get(), 1060117);
    UIUtil::SetText(label_NoItem.get(), 1060109);
    UIUtil::SetText(label_OKBtn.get(), 1060116);
}

bool ItemReceiveBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void ItemReceiveBoxUI::Apply(const std::vector<PackageContentInfo>& contents, ItemReceiveType receiveType, bool received) {
    type = receiveType;
    lstContent.clear();
    if (uiScrollRect) {
        uiScrollRect->RemoveAll();
        uiScrollRect->ResetPosition();
    }
    lstPackage = contents;
    const bool any = !lstPackage.empty();
    for (const PackageContentInfo& content : lstPackage) {
        MailContentUI* row = uiScrollRect ? uiScrollRect->AddItem<MailContentUI>() : nullptr;
        if (!row) continue;
        row->Apply(&content, received);
        lstContent.emplace_back(row);
    }
    if (any) {
        SetItemSpacing(lstPackage);
        SetContentPivot(static_cast<int>(lstPackage.size()));
    }
    if (uiScrollRect) uiScrollRect->gameObject()->SetActive(any);
    Show(label_Notice, any);
    Show(label_NoItem, !any);
    if (frameUI && type != ItemReceiveType::Max) frameUI->SetTitle(type == ItemReceiveType::Mail ? 1060113 : 1060114);
}

void ItemReceiveBoxUI::SetItemSpacing(const std::vector<PackageContentInfo>& contents) {
    if (!layout_Content) return;
    const bool card = std::any_of(contents.begin(), contents.end(), [](const PackageContentInfo& c) { return c.isCard(); });
    layout_Content->SetSpacing(Engine::Vector2(8.0f, card ? 24.0f : 12.0f));
}

void ItemReceiveBoxUI::SetContentPivot(int count) {
    Engine::ScrollRect* scroll = scrollRect.get();
    if (scroll) scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    if (Engine::RectTransform* content = transform_content.get()) {
        content->SetPivot(Engine::Vector2(content->pivot().x, count < TopFromCount ? 0.5f : 1.0f));
    }
    if (scroll) scroll->SetMovementType(Engine::ScrollRect::MovementType::Elastic);
}
