/*
 * Shows the contents of an opened package, with views drawn from a pool that Init creates. Open
 * brings the box up and hands over to Apply, which sets layout, buttons and the exit lock, then
 * fills the views. A joker opening hides the OK button and blocks closing until the reveal
 * coroutine ends; isCanExit carries that lock to OnClose.
 */
#include "ui/items/ItemPackageOpenBoxUI.h"

#include "engine/log/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitItemPackageContent.h"

VESK_COMPONENT(ItemPackageOpenBoxUI, "ItemPackageOpenBoxUI", UIBase) {
    f.Field("label_OKBtn", &ItemPackageOpenBoxUI::label_OKBtn);
    f.Field("label_Close", &ItemPackageOpenBoxUI::label_Close);
    f.Field("button_OkBtn", &ItemPackageOpenBoxUI::button_OkBtn);
    f.Field("goRoot", &ItemPackageOpenBoxUI::goRoot);
    f.Field("contentBox", &ItemPackageOpenBoxUI::contentBox);
    f.Field("scrollRect", &ItemPackageOpenBoxUI::scrollRect);
    f.Field("spriteAtlas_Dim", &ItemPackageOpenBoxUI::spriteAtlas_Dim);
    f.Field("spriteAtlas_JokerWrap", &ItemPackageOpenBoxUI::spriteAtlas_JokerWrap);
}

namespace {

constexpr float JokerWrapSeconds = 1.0f;
constexpr int PoolFirst = 5;
constexpr int PoolStep = 5;
constexpr int ScrollFromCount = 6;
constexpr int OKString = 1060116;
constexpr int CloseString = 1050633;

[[maybe_unused]] const bool packageBoxMethods = [] {
    Engine::Methods<ItemPackageOpenBoxUI>::Register("OnClose", &ItemPackageOpenBoxUI::OnClose);
    return true;
}();

}  // namespace

ItemPackageOpenBoxUI* ItemPackageOpenBoxUI::Open(const std::vector<PackageContentInfo>& contents, bool isJoker) {
    auto* box = MainUI::ActiveUI<ItemPackageOpenBoxUI>(eUIRootType::Overlay, UI::ItemPackageOpenBoxUI,
                                                       UIResc("ItemUI", "ItemPackageOpenBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[ItemPackageOpenBoxUI] the box could not be opened");
        return nullptr;
    }
    box->Apply(contents, isJoker);
    return box;
}

void ItemPackageOpenBoxUI::Init() {
    UIBase::Init();
    lstViews.clear();
    // Without the template no pool is made, and SetViews then adds no views.
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("ItemUI", "ItemPackageContent"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, PoolFirst, PoolStep);
    } else {
        Engine::Debug::LogError("[ItemPackageOpenBoxUI] the template ItemUI/ItemPackageContent is missing");
    }
    UIUtil::SetText(label_OKBtn.get(), OKString);
    UIUtil::SetText(label_Close.get(), CloseString);
}

void ItemPackageOpenBoxUI::Apply(const std::vector<PackageContentInfo>& contents, bool joker) {
    lstConts = contents;
    isJoker = joker;
    const int count = static_cast<int>(contents.size());
    if (count > 0) {
        // Up to 5 entries the content is centred by a pivot of 0.5; from 6 on it hangs from the
        // top and, further down, vertical scrolling is enabled.
        if (contentBox) contentBox->SetPivot(Engine::Vector2(0.5f, count < ScrollFromCount ? 0.5f : 1.0f));
        if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
    }
    UIUtil::SetActive(button_OkBtn.get(), !joker);
    UIUtil::SetActive(spriteAtlas_Dim.get(), !joker);
    // A joker box starts locked, and UncoverJoker lifts the lock.
    SetCanExit(!joker);
    // A reveal left from an earlier joker would uncover the wrap over this opening.
    UIUtil::SetActive(spriteAtlas_JokerWrap.get(), false);
    StopCoroutine(reveal_);
    // Resetting the handle keeps a later Apply from stopping a coroutine that is already gone.
    reveal_ = {};
    if (joker) reveal_ = StartCoroutine(UncoverJoker());
    if (count > 0) SetViews(contents);
    if (scrollRect) scrollRect->SetVertical(count >= ScrollFromCount);
}

void ItemPackageOpenBoxUI::SetViews(const std::vector<PackageContentInfo>& contents) {
    // Views go back to the pool before the list is cleared, so a second opening does not add to
    // the first one's entries.
    if (goPool && goRoot) goPool->Remove(goRoot.get());
    lstViews.clear();
    if (!goPool || !goRoot) return;
    for (const PackageContentInfo& content : contents) {
        auto* view = goPool->AddChild<Unit::UnitItemPackageContent>(goRoot.get());
        if (!view) continue;
        if (!view->cardUI) view->Init();  // a pooled view keeps the card it made
        view->Apply(&content);
        lstViews.emplace_back(view);
    }
}

// Waits one second, shows the joker wrap and only then allows closing. Apply stops it when another
// opening starts, so a late reveal does not unlock or cover the new contents.
Engine::Task ItemPackageOpenBoxUI::UncoverJoker() {
    co_await Engine::WaitForSeconds(JokerWrapSeconds);
    UIUtil::SetActive(spriteAtlas_JokerWrap.get(), true);
    SetCanExit(true);
}

void ItemPackageOpenBoxUI::OnClose() {
    // While the lock is on, the call does nothing and the box stays up.
    if (isCanExit) SetActive(false);
}

bool ItemPackageOpenBoxUI::Shuts() {
    OnClose();
    return true;
}
