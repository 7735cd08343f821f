#include "ui/match/GameStateUI.h"

#include <algorithm>
#include <cstddef>

void GameStateUI::Add(IGameStateUI* follower) {
    if (!follower) return;
    Entry entry;
    entry.follower = follower;
    if (auto* object = dynamic_cast<Engine::Object*>(follower)) {
        entry.object = object;
        entry.watched = true;
    }
    BeforeChange();
    gsUIs.push_back(entry);
}

void GameStateUI::Del(IGameStateUI* follower) {
    auto it = std::find_if(gsUIs.begin(), gsUIs.end(), [&](const Entry& e) { return e.follower == follower; });
    if (it == gsUIs.end()) return;
    BeforeChange();
    gsUIs.erase(it);
}

void GameStateUI::BeforeChange() {
    if (!updating_ || walkCopied_) return;
    updateWalk_ = gsUIs;
    walkCopied_ = true;
}

std::vector<IGameStateUI*> GameStateUI::followers() const {
    std::vector<IGameStateUI*> out;
    for (const Entry& e : gsUIs) {
        if (!e.watched || e.object) out.push_back(e.follower);
    }
    return out;
}

// Each walk goes over the list as it was when the call began, since a follower's entry may
// register another (the options panel made on entry); a follower destroyed by an earlier
// one's call is skipped.
void GameStateUI::OnEnter(Match::GameStateType state) {
    const std::vector<Entry> entries = gsUIs;
    for (const Entry& e : entries) {
        if (e.watched && !e.object) continue;
        e.follower->OnEnter(state);
    }
}

void GameStateUI::OnUpdate(Match::GameStateType state) {
    // Runs every frame: the outermost walk goes over the list itself until a follower changes it;
    // a walk started from inside another takes its own copy.
    const bool outer = !updating_;
    std::vector<Entry> nested;
    if (outer) {
        updating_ = true;
        walkCopied_ = false;
    } else {
        nested = gsUIs;
    }
    for (std::size_t i = 0;; ++i) {
        const std::vector<Entry>& walk = !outer ? nested : walkCopied_ ? updateWalk_ : gsUIs;
        if (i >= walk.size()) break;
        const Entry& e = walk[i];
        if (e.watched && !e.object) continue;
        IGameStateUI* follower = e.follower;  // the entry may go while the follower runs
        if (follower->isActive()) follower->OnUpdate(state);
    }
    if (!outer) return;
    updating_ = false;
    if (walkCopied_) updateWalk_.clear();
    walkCopied_ = false;
}

void GameStateUI::OnExit(Match::GameStateType state) {
    const std::vector<Entry> entries = gsUIs;
    for (const Entry& e : entries) {
        if (e.watched && !e.object) continue;
        if (e.follower->isActive()) e.follower->OnExit(state);
    }
}
