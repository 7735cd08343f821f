/*
 * Stores the play log as shared entries in arrival order and answers queries with lists ordered by
 * sequence. Happend does the numbering, and the three list queries all go through Select. The
 * lists hold the same entry objects as the log, so an edit made through a list changes the log
 * too; Clone is the way to get separate entries.
 */
#include "match/data/GameSituation.h"

#include "base/Format.h"

#include <algorithm>

namespace Match {

int GameSituationInfo::CompareBySequence(const GameSituationInfo& left, const GameSituationInfo& right) {
    if (left.sequence < right.sequence) return -1;
    return left.sequence > right.sequence ? 1 : 0;
}

std::string GameSituationInfo::ToString() const {
    return Text::Format("{0} : {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}", sequence, inning, EnumName(inningType),
                        cardTID, EnumName(situation), EnumName(position), index, overall, extraValue);
}

GameSituation::GameSituation(int capacity) { lstInfo_.reserve(static_cast<std::size_t>(std::max(16, capacity))); }

void GameSituation::Clear() {
    index_ = 0;
    lstInfo_.clear();
}

// With index_ at 5, an entry carrying 0 is numbered 6. One carrying 9 keeps it and lifts index_ to
// 9, so the next unnumbered entry gets 10. The number is written into the caller's own object,
// since the entry is shared.
void GameSituation::Happend(Entry info) {
    if (!info) return;
    if (info->sequence < 1) {
        info->sequence = ++index_;
    } else {
        index_ = std::max(index_, info->sequence);
    }
    lstInfo_.push_back(std::move(info));
}

GameSituation::Entry GameSituation::operator[](int position) const {
    if (position < 0 || position >= count()) return nullptr;
    return lstInfo_[static_cast<std::size_t>(position)];
}

namespace {

// Strictly less, as std::stable_sort requires. Dereferencing relies on Happend having turned null
// entries away.
bool BySequence(const GameSituation::Entry& a, const GameSituation::Entry& b) {
    return GameSituationInfo::CompareBySequence(*a, *b) < 0;
}

}  // namespace

void GameSituation::Sort() {
    // Stable, so entries that share a sequence keep their arrival order.
    if (lstInfo_.size() >= 2) std::stable_sort(lstInfo_.begin(), lstInfo_.end(), BySequence);
}

GameSituation::Entry GameSituation::FindFromDesc(int cardTID, InningType inningType) const {
    for (auto it = lstInfo_.rbegin(); it != lstInfo_.rend(); ++it) {
        if ((*it)->cardTID == cardTID && (*it)->inningType == inningType) return *it;
    }
    return nullptr;
}

template <class Pred>
GameSituation::List GameSituation::Select(Pred pred) const {
    List list;
    for (const Entry& e : lstInfo_) {
        if (pred(*e)) list.push_back(e);
    }
    // Sorts only the selected list; the log keeps its arrival order until Sort is called.
    std::stable_sort(list.begin(), list.end(), BySequence);
    return list;
}

GameSituation::List GameSituation::GetListByInning(int inning, InningType inningType) const {
    return Select([&](const GameSituationInfo& e) { return e.inning == inning && e.inningType == inningType; });
}

GameSituation::List GameSituation::GetListByCardTID(int cardTID, InningType inningType) const {
    return Select([&](const GameSituationInfo& e) { return e.cardTID == cardTID && e.inningType == inningType; });
}

GameSituation::List GameSituation::GetListByType(GameSituationType type, InningType inningType) const {
    return Select([&](const GameSituationInfo& e) { return e.situation == type && e.inningType == inningType; });
}

std::unique_ptr<GameSituation> GameSituation::Clone() const {
    auto copy = std::make_unique<GameSituation>(16);
    for (const Entry& e : lstInfo_) copy->Happend(e->Clone());
    // Replaying the entries rebuilds the counter only from the sequences they carry now, which a
    // holder may have changed since. Copying it makes both logs continue with the same number.
    copy->index_ = index_;
    return copy;
}

}  // namespace Match
