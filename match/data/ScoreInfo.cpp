/*
 * Keeps runs per inning in a small vector searched from the front. Setting and adding both update
 * an existing entry or append one, so they never create a second entry for an inning.
 */
#include "match/data/ScoreInfo.h"

#include <algorithm>

namespace Match {

ScoreInfo::ScoreInfo(int capacity) { scores.reserve(static_cast<std::size_t>(std::max(1, capacity))); }

// The pointer goes stale once a new inning is appended, since the vector may reallocate.
const ScoreInfo::InningScore* ScoreInfo::FindScoreInfo(int inning) const {
    for (const InningScore& s : scores) {
        if (s.inning == inning) return &s;
    }
    return nullptr;
}

ScoreInfo::InningScore* ScoreInfo::Find(int inning) {
    return const_cast<InningScore*>(static_cast<const ScoreInfo*>(this)->FindScoreInfo(inning));
}

void ScoreInfo::SetInningScore(int inning, int score) {
    if (InningScore* s = Find(inning)) {
        s->score = score;
    } else {
        scores.push_back({inning, score});
    }
}

void ScoreInfo::AddInningScore(int inning, int score) {
    if (InningScore* s = Find(inning)) {
        s->score += score;
    } else {
        scores.push_back({inning, score});
    }
}

// An inning without an entry reads as 0, just like a scoreless one; FindScoreInfo tells them
// apart.
int ScoreInfo::GetInningScore(int inning) const {
    const InningScore* s = FindScoreInfo(inning);
    return s ? s->score : 0;
}

int ScoreInfo::GetTotalScore() const {
    int total = 0;
    for (const InningScore& s : scores) total += s.score;
    return total;
}

}  // namespace Match
