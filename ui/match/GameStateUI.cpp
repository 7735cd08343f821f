#include "ui/match/GameStateUI.h"

#include <algorithm>

void GameStateUI::Add(IGameStateUI* follower) {
    if (!follower) return;
    Entry entry;
    entry.follower = follower;
    if (auto* object = dynamic_cast<Engine::Object*>(follower)) {
        entry.object = object;
        entry.watched = true;
    }
    gsUIs.push_back(entry);
}

void GameStateUI::Del(IGameStateUI* follower) {
    auto it = std::find_if(gsUIs.begin(), gsUIs.end(), [&](const Entry& e) { return e.follower == follower; });
    if (it != gsUIs.end()) gsUIs.erase(it);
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
    // Runs every frame: the walk reuses its copy unless a follower's update walks again.
    std::vector<Entry> nested;
    std::vector<Entry>& entries = updating_ ? nested : updateWalk_;
    const bool outer = !updating_;
    entries.assign(gsUIs.begin(), gsUIs.end());
    updating_ = true;
    for (const Entry& e : entries) {
        if (e.watched && !e.object) continue;
        if (e.follower->isActive()) e.follower->OnUpdate(state);
    }
    if (outer) {
        updating_ = false;
        updateWalk_.clear();
    }
}

void GameStateUI::OnExit(Match::GameStateType state) {
    const std::vector<Entry> entries = gsUIs;
    for (const Entry& e : entries) {
        if (e.watched && !e.object) continue;
        if (e.follower->isActive()) e.follower->OnExit(state);
    }
}
