/*
 * Holds notices and routes single changes through Find, so Add, Remove and Read(int) act on the
 * one notice that Find picks. Update, ReadAll and Refresh go over the whole list instead, and
 * IsAlret looks for one active notice.
 */
#include "core/notifications/GameNewNotiList.h"

#include <algorithm>

namespace {
// Matches by pointer, so an equal notice in another object stays.
void EraseFirst(std::vector<std::shared_ptr<INoti>>& list, const std::shared_ptr<INoti>& noti) {
    const auto it = std::find(list.begin(), list.end(), noti);
    if (it != list.end()) list.erase(it);
}
}  // namespace

std::shared_ptr<INoti> GameNewNotiList::Find(int value) const {
    for (const std::shared_ptr<INoti>& noti : lstNotis) {
        // The kind asked is the notice's own, not the list's: a stored plain notice of value 3
        // answers Find(9), while a keyed one answers only Find(3).
        if (IsPlainNotiType(noti->notiType()) || noti->notiValue() == value) return noti;
    }
    return nullptr;
}

void GameNewNotiList::Add(std::shared_ptr<INoti> noti) {
    if (!noti) return;
    const std::shared_ptr<INoti> match = Find(noti->notiValue());
    // An active notice that finds a match is dropped, and the stored one keeps its flag.
    if (!match) {
        lstNotis.push_back(std::move(noti));
    } else if (!noti->isActive()) {
        EraseFirst(lstNotis, match);
    }
}

void GameNewNotiList::Update(const INoti& noti) {
    for (const std::shared_ptr<INoti>& each : lstNotis) each->SetActive(noti.isActive());
}

bool GameNewNotiList::Remove(int value) {
    const std::shared_ptr<INoti> match = Find(value);
    if (!match) return false;
    EraseFirst(lstNotis, match);
    return true;
}

bool GameNewNotiList::Read(int value) {
    const std::shared_ptr<INoti> match = Find(value);
    if (!match) return false;
    match->Read();
    return true;
}

bool GameNewNotiList::ReadAll() {
    for (const std::shared_ptr<INoti>& noti : lstNotis) noti->Read();
    // True when there was a notice to read, whatever its own Read answers.
    return !lstNotis.empty();
}

bool GameNewNotiList::IsEqurls(int value) const {
    // Goes by value alone, even for plain kinds, unlike Find.
    return std::any_of(lstNotis.begin(), lstNotis.end(), [&](const auto& noti) { return noti->notiValue() == value; });
}

bool GameNewNotiList::IsEqurls(const INoti* noti) const { return noti && IsEqurls(noti->notiValue()); }

bool GameNewNotiList::IsAlret() const {
    return std::any_of(lstNotis.begin(), lstNotis.end(), [](const auto& noti) { return noti->isActive(); });
}

void GameNewNotiList::Refresh(bool force) {
    if (lstNotis.empty()) return;
    for (const std::shared_ptr<INoti>& noti : lstNotis) noti->Refresh();
    if (force) std::erase_if(lstNotis, [](const auto& noti) { return !noti->isActive(); });
}
