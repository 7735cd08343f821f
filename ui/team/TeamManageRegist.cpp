/*
 * Keeps a box's answer registrations together with the function that removes them, so that setting
 * new links first undoes the old ones.
 */
#include "ui/team/TeamManageRegist.h"

#include "engine/log/Debug.h"

#include <string>

void TeamManageRegist::Set(const TeamManageLinks& links, UI ui, std::string_view owner, std::vector<Answer> answers) {
    // Runs before the check, while clear_ and ui_ still describe the previous links, so a refused
    // set leaves nothing registered.
    Clear();
    if (!IsLinkSet(static_cast<bool>(links.registAnswer), owner, "registAnswer")) return;
    clear_ = links.clearRegist;
    ui_ = ui;
    for (auto& [answer, onAnswer] : answers) {
        links.registAnswer(ui, answer, std::move(onAnswer));
        answers_.push_back(answer);
    }
}

void TeamManageRegist::Clear() {
    if (clear_)
        for (const int answer : answers_) clear_(ui_, answer);
    answers_.clear();
    clear_ = nullptr;
}

bool IsLinkSet(bool bound, std::string_view owner, std::string_view name) {
    if (bound) return true;
    Engine::Debug::LogError("[" + std::string(owner) + "] " + std::string(name) + " is not set");
    return false;
}
