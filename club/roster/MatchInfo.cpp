/*
 * Stores the state of a running game as it arrives and answers lookups on it. UpdateInfo opens a
 * full update by replacing info and emptying the lists, so it has to run before the UpdateTeam,
 * UpdateScore and UpdateRunner calls that refill them, while RefreshInfo changes the inning,
 * counts and play time of the current picture. A list comes into being with its first entry, and
 * the lookups treat a missing list like one without a match. The half held in info decides which
 * team bats and which defends.
 */
#include "club/roster/MatchInfo.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace Match {

namespace {

bool IsHalf(InningType t) { return t == InningType::Top || t == InningType::Bottom; }

}  // namespace

// A bad half is logged and the one already held stays, but the other values are still taken. After
// UpdateInfo that held half is the default Top, since info was just replaced; on a refresh it is
// the half of the last update.
bool MatchInfo::Info::Apply(int i, InningType t, int o, int b, int s, int time) {
    inningNo = i;
    if (IsHalf(t)) {
        inningType = t;
    } else {
        Engine::Debug::LogError(Text::Format("[MATCHINFO] inning type({0}) is out of range!", static_cast<int>(t)));
    }
    outCount = o;
    ballCount = b;
    strikeCount = s;
    // Integer division drops the rest: 90500 ms is kept as 90 seconds.
    playTime = time / 1000;
    return true;
}

void MatchInfo::Info::Update(int i, InningType t, int o, int b, int s, int speed, int time, double date) {
    Apply(i, t, o, b, s, time);
    playSpeed = speed;
    startTime = date;
    // Has to follow Apply, which sets the playTime the timer starts from.
    tTimer.Active(playTime);
}

void MatchInfo::Info::Refresh(int i, InningType t, int o, int b, int s, int time) { Apply(i, t, o, b, s, time); }

void MatchInfo::Team::UpdateTeam(int id, int emblem, int uniform, int batter, int pitch) {
    teamID = id;
    emblemID = emblem;
    uniformID = uniform;
    batterIndex = batter;
    pitchCount = pitch;
}

void MatchInfo::Team::UpdateBuff(int buffID) {
    if (!lstBuff) lstBuff.emplace();
    lstBuff->push_back(buffID);
}

void MatchInfo::Team::UpdatePlayer(const Player& p) {
    if (!lstPlayer) lstPlayer.emplace();
    lstPlayer->push_back(p);
}

MatchInfo::Player* MatchInfo::Team::FindPlayer(int pid) {
    // Casting const away is valid because this overload runs only on a non-const Team. The pointer
    // goes into lstPlayer, so a later UpdatePlayer can leave it dangling.
    return const_cast<Player*>(static_cast<const Team*>(this)->FindPlayer(pid));
}

const MatchInfo::Player* MatchInfo::Team::FindPlayer(int pid) const {
    if (!lstPlayer) return nullptr;
    const auto it = std::find_if(lstPlayer->begin(), lstPlayer->end(), [pid](const Player& p) { return p.playerID == pid; });
    return it == lstPlayer->end() ? nullptr : &*it;
}

void MatchInfo::UpdateInfo(int i, InningType t, int o, int b, int s, int speed, int time, double date) {
    info = Info();
    info.Update(i, t, o, b, s, speed, time, date);
    // Emptied, not reset: isValid asks only whether the list exists, so once a team has arrived it
    // stays true even while the next game's teams are still to come.
    if (lstTeam) lstTeam->clear();
    // The scores and runners too: a batch's next game must not show the runs of the one before.
    if (lstScore) lstScore->clear();
    if (lstRunner) lstRunner->clear();
}

// Call order matters, because FindTeam by half uses the place in this list: the away team has to
// be added first and the home team second. Nothing is replaced here; a repeated id is appended,
// and the lookup by id finds the earlier entry.
void MatchInfo::UpdateTeam(const Team& t) {
    if (!lstTeam) lstTeam.emplace();
    lstTeam->push_back(t);
}

void MatchInfo::UpdateScore(int inningNo, InningType inningType, int score) {
    if (!IsHalf(inningType)) {
        Engine::Debug::LogError(
            Text::Format("[MATCHINFO] score({0}) inning type({1}) is out of range!", inningNo, static_cast<int>(inningType)));
        return;
    }
    if (!lstScore) lstScore.emplace();
    // One entry per inning and half: a repeated score overwrites the runs and does not add to
    // them, so sending 2 and then 3 for the same half leaves 3 and the sum stays right.
    for (Score& entry : *lstScore) {
        if (entry.inningNum == inningNo && entry.inningType == inningType) {
            entry.inningScore = score;
            return;
        }
    }
    lstScore->push_back({inningType, inningNo, score});
}

const MatchInfo::Score* MatchInfo::FindScore(int inningNo, InningType inningType) const {
    if (!lstScore) return nullptr;
    for (const Score& entry : *lstScore) {
        if (entry.inningNum == inningNo && entry.inningType == inningType) return &entry;
    }
    return nullptr;
}

int MatchInfo::FindScore(InningType inningType) const {
    if (!lstScore) return 0;
    int sum = 0;
    for (const Score& entry : *lstScore) {
        if (entry.inningType == inningType) sum += entry.inningScore;
    }
    return sum;
}

void MatchInfo::UpdateRunner(int baseNo, int pitcherID, int playerID) {
    if (baseNo < 1 || baseNo > 3) {
        Engine::Debug::LogError(Text::Format("[MATCHINFO] runner base({0}) is out of range!", baseNo));
        return;
    }
    if (!lstRunner) lstRunner.emplace();
    for (Runner& entry : *lstRunner) {
        // A base has one entry at most. A runner leaving is stored as a player id of 0 or less in
        // that entry, which is why HasRunner checks the id and not just that an entry exists.
        if (entry.baseNo == baseNo) {
            entry.runnerPlayerID = playerID;
            entry.pitcherID = pitcherID;
            return;
        }
    }
    // Runner's fields run base, player, pitcher, while this method takes the pitcher before the
    // player.
    lstRunner->push_back({baseNo, playerID, pitcherID});
}

const MatchInfo::Runner* MatchInfo::FindRunner(int baseNo) const {
    if (!lstRunner) return nullptr;
    for (const Runner& entry : *lstRunner) {
        if (entry.baseNo == baseNo) return &entry;
    }
    return nullptr;
}

bool MatchInfo::HasRunner(int baseNo) const {
    const Runner* runner = FindRunner(baseNo);
    return runner && runner->runnerPlayerID > 0;
}

MatchInfo::Team* MatchInfo::FindTeam(int teamID) {
    return const_cast<Team*>(static_cast<const MatchInfo*>(this)->FindTeam(teamID));
}

const MatchInfo::Team* MatchInfo::FindTeam(int teamID) const {
    if (!lstTeam) return nullptr;
    for (const Team& team : *lstTeam) {
        if (team.teamID == teamID) return &team;
    }
    return nullptr;
}

MatchInfo::Team* MatchInfo::FindTeam(InningType inningType) {
    return const_cast<Team*>(static_cast<const MatchInfo*>(this)->FindTeam(inningType));
}

const MatchInfo::Team* MatchInfo::FindTeam(InningType inningType) const {
    if (!IsHalf(inningType)) {
        Engine::Debug::LogError(Text::Format("[MATCHINFO] team index({0}) is out of range!", static_cast<int>(inningType)));
        return nullptr;
    }
    // The enum's number is the team's place in the list. The half check above must come first, so
    // that no other value is turned into an index.
    const auto index = static_cast<std::size_t>(inningType);
    if (!lstTeam || index >= lstTeam->size()) return nullptr;
    return &(*lstTeam)[index];
}

const MatchInfo::Team* MatchInfo::FindAtkTeam() const {
    // Anything but Bottom counts as Top, so this lookup never logs a bad half; it gives null only
    // while that team is missing.
    return FindTeam(info.inningType == InningType::Bottom ? InningType::Bottom : InningType::Top);
}

const MatchInfo::Team* MatchInfo::FindDefTeam() const {
    return FindTeam(info.inningType == InningType::Bottom ? InningType::Top : InningType::Bottom);
}

std::string MatchInfo::CountText() const {
    // Two balls, one strike and no outs read "2-1  0 OUT".
    return Text::Format("{0}-{1}  {2} OUT", info.ballCount, info.strikeCount, info.outCount);
}

std::string MatchInfo::PitchText() const {
    const Team* def = FindDefTeam();
    return Text::Format("PITCH : {0}", def ? def->pitchCount : 0);
}

}  // namespace Match
