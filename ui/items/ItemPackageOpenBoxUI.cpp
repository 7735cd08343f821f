#include "ui/items/ItemPackageOpenBoxUI.h"

#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "ui/framework/MainUI.h"

VESK_COMPONENT(ItemPackageOpenBoxUI, "ItemPackageOpenBoxUI", UIBase) {}

namespace {

constexpr int Depth = 950;
constexpr float JokerWrapSeconds = 1.0f;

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

void ItemPackageOpenBoxUI::Apply(const std::vector<PackageContentInfo>& contents, bool joker) {
    lstConts = contents;
    isJoker = joker;
    SetCanExit(!joker);
    if (joker) StartCoroutine(UncoverJoker());
}

Engine::Task ItemPackageOpenBoxUI::UncoverJoker() {
    co_await Engine::WaitForSeconds(JokerWrapSeconds);
    SetCanExit(true);
}

void ItemPackageOpenBoxUI::OnClose() {
    if (isCanExit) SetActive(false);
}

bool ItemPackageOpenBoxUI::Shuts() {
    OnClose();
    return true;
}
