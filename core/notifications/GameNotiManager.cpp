/*
 * Keeps one list per kind and answers for the marks whether a kind is active. The static functions
 * go through Inst to the members, which look up the list with FindNotiList first. Add and Read
 * change notices and touch no icon; the registered icons follow when CheckNotiMark runs.
 */
#include "core/notifications/GameNotiManager.h"

#include "core/notifications/GameNotiIconUI.h"
#include "core/notifications/GameNotification.h"
#include "ui/framework/UIUtil.h"

bool GameNotiManager::Initialize() {
    lstMark.clear();
    return true;
}

void GameNotiManager::Add(std::shared_ptr<INoti> noti) {
    if (!noti) return;
    // Taken before the notice is moved into the list, since the emplace below still needs it.
    const GameNotiType kind = noti->notiType();
    if (GameNewNotiList* list = FindNotiList(kind)) {
        // An active Quest_New notice followed by an inactive one leaves the first stored, switched
        // off.
        list->Update(*noti);
        return;
    }
    auto list = std::make_shared<GameNewNotiList>(kind);
    list->Add(std::move(noti));
    dicNotis.emplace(kind, std::move(list));
}

GameNewNotiList* GameNotiManager::FindNotiList(GameNotiType kind) const {
    const auto it = dicNotis.find(kind);
    // A borrowed pointer: it holds only while the list stays in dicNotis, which Destory empties.
    return it == dicNotis.end() ? nullptr : it->second.get();
}

std::shared_ptr<INoti> GameNotiManager::FindNoti(GameNotiType kind, int value) const {
    const GameNewNotiList* list = FindNotiList(kind);
    return list ? list->Find(value) : nullptr;
}

bool GameNotiManager::Read(GameNotiType kind) {
    GameNewNotiList* list = FindNotiList(kind);
    return list && list->ReadAll();
}

bool GameNotiManager::Read(GameNotiType kind, int value) {
    GameNewNotiList* list = FindNotiList(kind);
    return list && list->Read(value);
}

void GameNotiManager::Refresh() {
    // Without force the inactive notices stay, so a later Add can switch them on again.
    for (auto& [kind, list] : dicNotis) list->Refresh(false);
}

void GameNotiManager::AddNotiMarkUI(GameNotiIconUI* icon) {
    if (icon) lstMark.emplace_back(icon);
}

bool GameNotiManager::IsAlret(GameNotiType kind) const {
    const GameNewNotiList* list = FindNotiList(kind);
    return list && list->IsAlret();
}

void GameNotiManager::CheckNotiMark() {
    // An icon destroyed with its screen stays listed and reads as null.
    for (const Engine::Ref<GameNotiIconUI>& icon : lstMark) {
        if (icon) UIUtil::SetActive(icon->MarkIcon(), IsAlret(icon->type()));
    }
}

void GameNotiManager::Destory() {
    dicNotis.clear();
    lstMark.clear();
}

void GameNotiManager::AddData(GameNotiType kind, int value, bool active) {
    const int number = static_cast<int>(kind);
    // Works on the number, so a cast value such as -1 or 8 is dropped while Max, 6, passes.
    if (number < 0 || number > static_cast<int>(GameNotiType::EmblemIcon)) return;
    Inst().Add(std::make_shared<GameNotification>(kind, value, active));
}

void GameNotiManager::AddData(std::shared_ptr<INoti> noti) { Inst().Add(std::move(noti)); }

std::shared_ptr<INoti> GameNotiManager::FindData(GameNotiType kind, int value) { return Inst().FindNoti(kind, value); }

GameNewNotiList* GameNotiManager::FindData(GameNotiType kind) { return Inst().FindNotiList(kind); }

bool GameNotiManager::ReadData(GameNotiType kind, int value) { return Inst().Read(kind, value); }

bool GameNotiManager::ReadData(GameNotiType kind) { return Inst().Read(kind); }
