#include "ui/framework/UIRefresh.h"

#include <algorithm>

UIRefresh::UIRefresh() { entries_.reserve(ReservedEntries); }

bool UIRefresh::Register(int key, std::shared_ptr<ACT> action) {
    if (!action) return false;
    entries_.push_back(VAL{key, std::move(action)});
    return true;
}

void UIRefresh::Remove(int key) {
    std::erase_if(entries_, [key](const VAL& v) { return v.key == key; });
}

void UIRefresh::Remove() {
    std::erase_if(entries_, [](const VAL& v) { return !v.act->isValid(); });
}

void UIRefresh::Clear() { entries_.clear(); }

void UIRefresh::Action(int type) {
    for (const std::shared_ptr<ACT>& act : Snapshot()) {
        if (act->type() == type && act->isValid()) act->Action();
    }
}

std::vector<std::shared_ptr<UIRefresh::ACT>> UIRefresh::Snapshot() const {
    std::vector<std::shared_ptr<ACT>> acts;
    acts.reserve(entries_.size());
    for (const VAL& v : entries_) acts.push_back(v.act);
    return acts;
}

int UIRefresh::HashKey(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : key) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}
