/*
 * Turns a skill's effect rows into records and counts how long they last. Apply resolves the
 * targets and appends one record per row to lstInfo. Refresh later picks the records whose unit
 * matches the entered state, adds one to their counters and passes the full ones to onClear. The
 * callback has to call Clear, since Refresh itself removes nothing from lstInfo. A missing game
 * manager, link or team leads to empty lists or zero values.
 */
#include "match/skills/SkillEffectListInfo.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "match/hub/GameManager.h"
#include "match/skills/ISkillMatchLink.h"
#include "match/skills/SkillInfo.h"
#include "match/skills/SkillNetEffectInfo.h"
#include "match/skills/SkillSingleEffectInfo.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "tables/Utility.h"
#include "tables/progression/SkillEffectTBL.h"
#include "tables/progression/SkillListTBL.h"

#include <algorithm>

namespace Match {

namespace {

template <class Array>
void AddPlayers(std::vector<Player*>& out, const Team* team, const Array& (Team::*players)() const) {
    if (team == nullptr) return;
    for (const auto& player : (team->*players)()) {
        if (player) out.push_back(player.get());
    }
}

}  // namespace

void SkillEffectListInfo::Apply(Player* holder, const SkillInfo* info) {
    if (holder == nullptr || info == nullptr) return;
    const SkillEffectListData* rows = SkillEffectTBL::GetDataList(info->effectID());
    if (rows == nullptr) return;
    // Without a link the match counts as single play, so the records get duration counters.
    const bool network = link_ && link_->isNetworkGame();
    for (const SkillEffectData& row : rows->lstData) {
        std::shared_ptr<ISkillEffect> record;
        if (network) {
            record = std::make_shared<SkillNetEffectInfo>(holder, &row, info);
        } else {
            record = std::make_shared<SkillSingleEffectInfo>(holder, &row, info);
        }
        // Targets are looked up once, here: an effect on the batter keeps that batter after the
        // next one comes up.
        record->Apply(GetTargetPlayers(row.targetType, holder));
        lstInfo.push_back(std::move(record));
    }
    OnLog(holder, info->data, rows);
}

SkillTargetList SkillEffectListInfo::GetTargetPlayers(Skill::TargetType targetType, Player* holder) const {
    // A fresh list per call matters because the effect adopts it without copying; with one list
    // for two effects, clearing the first would empty the targets of the second.
    auto list = std::make_shared<std::vector<Player*>>();
    const Team* attack = gameMgr_ ? gameMgr_->attackTeam() : nullptr;
    const Team* defense = gameMgr_ ? gameMgr_->defenseTeam() : nullptr;
    // If the attacking team is not flagged as myTeam, the defense is taken as mine without a look
    // at its own flag. A flagged attack gives mine = attack and other = defense; otherwise the two
    // swap.
    const bool attackIsMine = attack && attack->teamInfo() && attack->teamInfo()->myTeam;
    const Team* mine = attackIsMine ? attack : defense;
    const Team* other = attackIsMine ? defense : attack;
    using T = Skill::TargetType;
    switch (targetType) {
        case T::Batter:
            if (Player* p = attack ? attack->curBatter() : nullptr) list->push_back(p);
            break;
        case T::Pitcher:
            if (Player* p = defense ? defense->GetDefender(PlayerPosition::P) : nullptr) list->push_back(p);
            break;
        case T::Player:
            if (holder) list->push_back(holder);
            break;
        case T::MyTeamBatters: AddPlayers(*list, mine, &Team::batters); break;
        case T::MyTeamPitehrs: AddPlayers(*list, mine, &Team::pitchers); break;
        case T::OtherTeamBatters: AddPlayers(*list, other, &Team::batters); break;
        case T::OtherTeamPitchers: AddPlayers(*list, other, &Team::pitchers); break;
        // Any other type yields an empty list, not null, since a null list would make the effect
        // keep its old targets.
        default: break;
    }
    return list;
}

void SkillEffectListInfo::OnLog(const Player* holder, const SkillData* skill, const SkillEffectListData* rows) const {
    if (holder == nullptr || skill == nullptr || rows == nullptr) return;
    const PlayerBase* card = holder->playerBase().get();
    std::string text = Text::Format("{0} {1} / {2} 스킬발동", card ? card->year() : 0, card ? card->name() : std::string(),
                                    Manage::Utility::GetString(skill->skillNameStringID));
    for (const SkillEffectData& row : rows->lstData) {
        text += "\n";
        text += Text::Format("{0} / {1} {2}", EnumName(row.targetType), EnumName(row.kindType), row.kindValue);
    }
    if (link_) link_->OnSkillLog(text);
}

void SkillEffectListInfo::Refresh(int state) {
    if (state != StateBatterAdmission && state != StateReady2Hit && state != StateThrowWait &&
        state != StateChangeInning && state != StateGameEnd) {
        return;
    }
    SingleList concerned;
    SetRefreshEffect(concerned, state);
    EffectList ending;
    for (const auto& record : concerned) {
        record->AddActionValue(1);
        // A limit of 1 or more ends the record once its count reaches it; 0 or less never ends.
        const SkillActionInfo* counter = record->actionInfo();
        // With maxValue 2 the record stays at count 1 and is listed at count 2.
        if (counter && counter->maxValue >= 1 && counter->value >= counter->maxValue) ending.push_back(record);
    }
    // Called only after the loop: the callback may erase from lstInfo, and the shared pointers in
    // ending keep the records alive meanwhile.
    if (onClear) onClear(ending);
}

void SkillEffectListInfo::SetRefreshEffect(SingleList& list, int state) const {
    using A = Skill::ActionType;
    switch (state) {
        case StateBatterAdmission: {
            const SingleList found = GetRefreshEffectInfos(A::InBat);
            list.insert(list.end(), found.begin(), found.end());
            break;
        }
        case StateReady2Hit:
        case StateThrowWait: {
            const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
            const Team* defense = gameMgr_ ? gameMgr_->defenseTeam() : nullptr;
            const Player* pitcher = defense ? defense->GetDefender(PlayerPosition::P) : nullptr;
            // A record has one action type, so these three calls cannot pick the same record
            // twice. Without game info or a pitcher the compared value is 0.
            SelectChanged(list, A::Ball, info ? info->ballCount() : 0);
            SelectChanged(list, A::Strike, info ? info->strikeCount() : 0);
            SelectChanged(list, A::BallCount, pitcher && link_ ? link_->GetPitchCount(*pitcher) : 0);
            break;
        }
        case StateChangeInning: {
            const SingleList found = GetRefreshEffectInfos(A::Inning);
            list.insert(list.end(), found.begin(), found.end());
            break;
        }
        case StateGameEnd: {
            const SingleList found = GetRefreshEffectInfos(A::Match);
            list.insert(list.end(), found.begin(), found.end());
            break;
        }
        default: break;
    }
}

void SkillEffectListInfo::SelectChanged(SingleList& list, Skill::ActionType actionType, int now) const {
    // Any difference counts as one unit whatever its size: a last seen value of 1 and a new value
    // of 3 list the record once. The method is const, yet it changes the records, which lstInfo
    // only points to.
    for (const auto& record : GetRefreshEffectInfos(actionType)) {
        if (record->actionInfo()->curr == now) continue;
        record->SetActionCurr(now);
        list.push_back(record);
    }
}

SkillEffectListInfo::SingleList SkillEffectListInfo::GetRefreshEffectInfos(Skill::ActionType actionType) const {
    SingleList found;
    for (const auto& record : lstInfo) {
        // Network records fail the cast and drop out. Records without a counter drop out too,
        // which lets SelectChanged read actionInfo() without a null check.
        auto single = std::dynamic_pointer_cast<SkillSingleEffectInfo>(record);
        if (single && single->actionInfo() && single->actionType() == actionType) found.push_back(std::move(single));
    }
    return found;
}

std::shared_ptr<ISkillEffect> SkillEffectListInfo::GetEffectInfo(int playerTID, bool isHome, int skillTID) const {
    for (const auto& record : lstInfo) {
        const Player* holder = record->player();
        if (holder == nullptr || !holder->playerBase()) continue;
        // The side is compared too, so equal playerTIDs on the two teams stay apart.
        if (holder->playerBase()->playerTID() == playerTID && holder->isHomeTeam == isHome &&
            record->skillTID() == skillTID) {
            return record;
        }
    }
    return nullptr;
}

void SkillEffectListInfo::Clear(const ISkillEffect* record) {
    // Compared by address, so other records of the same skill stay. A pointer that is not in the
    // list changes nothing, and the record's targets are not cleared here.
    const auto it = std::find_if(lstInfo.begin(), lstInfo.end(), [record](const auto& r) { return r.get() == record; });
    if (it != lstInfo.end()) lstInfo.erase(it);
}

}  // namespace Match
