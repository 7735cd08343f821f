/*
 * Keeps a team's players in three linked views: batters_ and pitchers_ by lineup slot, and
 * defender_ by position, with shared ownership so that one player can stand in several. Initialize
 * seats the cards through LocatePosition, and ChangePlayer later updates the views together with
 * the players' LineupData and their actors' roles. These must stay in step, because lookups such
 * as curBatter and GetDefender read just one view. The team also steps the batting order and sorts
 * pitches into a grid, which RefreshPitchAnalysisZone must build before any are counted.
 */
#include "match/state/Team.h"

#include "base/Format.h"
#include "base/Log.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/data/ChangeInfo.h"
#include "match/hub/GameManager.h"
#include "match/hub/ITeamChangeLog.h"
#include "match/hub/MatchUtility.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Match {

namespace {

constexpr const char* TeamTag = "[Team]";

// A bench batter or a reliever. A pitcher's batting index (14 and more) does not make him a
// substitute: read so, every starting pitcher would be refused as the outgoing player and the
// all-star rule for lineup pitchers would never apply.
bool IsSubstitute(const Player& player) {
    const LineupData& lineup = player.lineupData();
    // Pitching indexes 0 to 4 are the starters. With a batting index of 14 and a pitching index of
    // 2 neither test holds, so he isn't a substitute; a pitching index of 5 makes him one.
    return (lineup.batter_idx >= 9 && lineup.batter_idx < Team::BatterSlots) || lineup.pitcher_idx > 4;
}

}  // namespace

bool Team::Initialize(std::shared_ptr<const TeamInfo> teamInfo) {
    teamInfo_ = std::move(teamInfo);
    userCode_ = teamInfo_ ? teamInfo_->userCode : 0;
    controlType = ControlType::Player;
    matchPlayerState = MatchPlayerStatus::Init;
    defender_.clear();
    batters_ = {};
    pitchers_ = {};
    if (teamInfo_) {
        for (const auto& card : teamInfo_->players) {
            if (!card) continue;
            if (!LocatePosition(std::make_shared<Player>(card))) return false;
        }
    }
    curBattingOrder_ = 0;
    pitchAnalysis.fill(0);
    pitchTypeAnalysis.fill(0);
    return true;
}

// Sets up the side and its control without seating players or clearing the slots and counts.
// teamInfo_ must be set before isMyTeam is asked, which reads it.
bool Team::Initialize_Tutorial(std::shared_ptr<const TeamInfo> teamInfo) {
    teamInfo_ = std::move(teamInfo);
    userCode_ = teamInfo_ ? teamInfo_->userCode : 0;
    controlType = isMyTeam() ? ControlType::Player : ControlType::AI;
    matchPlayerState = MatchPlayerStatus::Init;
    return true;
}

void Team::PlaceDefender(PlayerPosition position, std::shared_ptr<Player> player, const char* name) {
    // try_emplace copies the pointer here, as `player` is passed as an lvalue, so it is still
    // valid for the move below when the position was already taken.
    auto [it, added] = defender_.try_emplace(position, player);
    if (added) return;
    // The bench seats every substitute; only a field position can be claimed twice.
    if (position != PlayerPosition::BENCH) Vesk::Log::Error(TeamTag, "Exist Position : {0}", name);
    it->second = std::move(player);  // the later card wins
}

bool Team::LocatePosition(std::shared_ptr<Player> player) {
    if (!player) return false;
    const bool home = fieldType() == FieldType::Home;
    player->isHomeTeam = home;
    if (teamInfo_) player->uniformTID = home ? teamInfo_->homeUniformTID : teamInfo_->awayUniformTID;

    const PlayerBase* card = player->playerBase().get();
    const int lineupIndex = card ? card->lineupIndex() : -1;
    const int lineupPosition = card ? card->lineupPosition() : -1;
    // Lineup indexes run on from batters to pitchers, so index BatterSlots + 2 lands in
    // pitchers_[2]. A card with an index outside both ranges, or no card, is seated nowhere, yet
    // the method still returns true.
    if (lineupIndex >= 0 && lineupIndex < BatterSlots) {
        batters_[static_cast<std::size_t>(lineupIndex)] = player;
        if (lineupPosition <= static_cast<int>(PlayerPosition::BENCH)) {
            const auto position = static_cast<PlayerPosition>(lineupPosition);
            PlaceDefender(position, player, EnumName(position).c_str());
        }
    }
    const int pitcherIndex = lineupIndex - BatterSlots;
    if (pitcherIndex >= 0 && pitcherIndex < PitcherSlots) {
        pitchers_[static_cast<std::size_t>(pitcherIndex)] = player;
        if (teamInfo_ && lineupIndex == teamInfo_->starter) {
            PlaceDefender(PlayerPosition::P, player, "PlayerPosition.P");
        }
    }
    return true;
}

void Team::Destroy() {
    // Each player is destroyed explicitly, as emptying the slots might not end his life:
    // ChangePlayer hands shared pointers to the change log as well.
    for (auto& p : pitchers_) {
        if (p) p->Destroy();
    }
    for (auto& b : batters_) {
        if (b) b->Destroy();
    }
    pitchers_ = {};
    batters_ = {};
    defender_.clear();
    teamInfo_.reset();
    gameMgr_ = nullptr;
    pitchAnalysisZone_.reset();
    pitchAnalysis.fill(0);
    pitchTypeAnalysis.fill(0);
}

Player* Team::GetDefender(PlayerPosition position) const {
    const auto it = defender_.find(position);
    return it == defender_.end() ? nullptr : it->second.get();
}

Player* Team::curBatter() const { return FindBatterByIndex(curBattingOrder_); }

Player* Team::FindBatter(int cardTID) const {
    for (const auto& b : batters_) {
        if (b && b->cardTID() == cardTID) return b.get();
    }
    return nullptr;
}

Player* Team::FindPitcher(int cardTID) const {
    for (const auto& p : pitchers_) {
        if (p && p->cardTID() == cardTID) return p.get();
    }
    return nullptr;
}

Player* Team::FindPlayer(int cardTID) const {
    if (Player* b = FindBatter(cardTID)) return b;
    return FindPitcher(cardTID);
}

Player* Team::FindBatterByIndex(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= BatterSlots) return nullptr;
    return batters_[static_cast<std::size_t>(slotIndex)].get();
}

FieldType Team::fieldType() const { return teamInfo_ ? teamInfo_->fieldType : FieldType::Away; }

void Team::SetBattingOrder(int index) {
    if (index < 0 || index > 8) {
        Vesk::Log::Warning(TeamTag, "Batting order {0} out of range, set to 0", index);
        index = 0;
    }
    curBattingOrder_ = index;
}

void Team::IncBattingOrder() { curBattingOrder_ = curBattingOrder_ >= 8 ? 0 : curBattingOrder_ + 1; }

// Works on the current batting order, so it has to run before IncBattingOrder moves on; afterwards
// curBatter would be the next man.
void Team::OnNextBatter() {
    const Player* batter = curBatter();
    // His own actor holds the batter's role, so it is the mechanism's batter.
    if (batter && batter->actorPosition() == Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER) {
        Vesk::Mechanism::Instance::SetActorActive(batter->actor(), false);
    }
}

bool Team::isMyTeam() const { return teamInfo_ && teamInfo_->myTeam; }

bool Team::IsUserControlled() const { return controlType == ControlType::Player && isMyTeam(); }

bool Team::isControl() const { return IsUserControlled(); }

bool Team::isAI() const {
    // Needs the main client as well, so on another client an AI team answers false to both isAI
    // and isControl.
    return controlType == ControlType::AI && gameMgr_ && gameMgr_->gameInfo() && gameMgr_->gameInfo()->mainClient();
}

bool Team::catcherLead() const { return IsUserControlled() && gameMgr_ && gameMgr_->isCatcherLead; }
bool Team::autoDefThrow() const { return IsUserControlled() && gameMgr_ && gameMgr_->isAutoDefense; }
bool Team::autoBaseRun() const { return IsUserControlled() && gameMgr_ && gameMgr_->isAutoRunning; }

float Team::Overall() const { return teamInfo_ ? static_cast<float>(teamInfo_->GetLineupTotalOverall()) : 0.0f; }

std::shared_ptr<Player> Team::Shared(const Player* player) const {
    for (const auto& b : batters_) {
        if (b.get() == player) return b;
    }
    for (const auto& p : pitchers_) {
        if (p.get() == player) return p;
    }
    return nullptr;
}

void Team::SwapRoles(Player& a, Player& b) const {
    const Vesk::Mechanism::E_PLAYER_POSITION roleA = a.actorPosition();
    a.SetActorPosition(b.actorPosition());
    b.SetActorPosition(roleA);
}

void Team::TellRecorders(int inning, const Player& in, const Player& out) const {
    GameRecorder* recorder = gameMgr_ ? gameMgr_->gameRecorder() : nullptr;
    if (!recorder) return;
    // With a designated hitter a change makes one entry, batting or pitching. Without one the
    // pitcher bats too, so the batting entry is always made, and a pitching entry is added when
    // either player is tied to the mound.
    if (gameMgr_->isWithDH()) {
        recorder->OnChangePlayer(in, out, !in.isLineupPitcher(), inning);
        return;
    }
    recorder->OnChangePlayer(in, out, true, inning);
    const Player* atP = pitcher();
    if (in.isPitcher() || out.isLineupPitcher() || atP == &in || atP == &out) {
        recorder->OnChangePlayer(in, out, false, inning);
    }
}

bool Team::ChangePlayer(int inning, int outCardTID, int inCardTID) {
    // Shared pointers are taken up front: overwriting the slots below drops the team's own
    // references, and these keep both players alive until the end.
    const std::shared_ptr<Player> out = Shared(FindPlayer(outCardTID));
    const std::shared_ptr<Player> in = Shared(FindPlayer(inCardTID));
    if (!out || !in) return false;
    if (IsSubstitute(*out)) {
        Engine::Debug::LogError("out는 후보여서는 안됨!! in이 후보여야함!!");
        return false;
    }
    if (out->lineupData().Equals(in->lineupData())) return false;

    const bool allStar = gameMgr_ && gameMgr_->isAllStar();
    ChangeInfo::ChangeType kind;
    // A bench player or reliever coming in is a substitution, while two men already in the lineup
    // just trade positions.
    if (IsSubstitute(*in) || (allStar && in->isLineupPitcher())) {
        kind = ChangeInfo::ChangeType::PlayerChange;
        // Pitchers carry batting indexes of 14 and more, which name no batting slot.
        const int outSlot = out->batterIdx();
        const int inSlot = in->batterIdx();
        // The slots and positions are read before the LineupData swaps further down. Batter 3
        // going out for bench batter 10 gives batters_[3] = in and batters_[10] = out; a pitcher
        // for a pitcher leaves batters_ alone.
        if (outSlot >= 0 && outSlot < BatterSlots) {
            batters_[static_cast<std::size_t>(outSlot)] = in;
            if (inSlot >= 0 && inSlot < BatterSlots) batters_[static_cast<std::size_t>(inSlot)] = out;
        }
        const PlayerPosition key = out->isLineupPitcher() ? PlayerPosition::P : out->batterPos();
        defender_[key] = in;
        const PlayerPosition inPos = in->batterPos();
        if (inPos != PlayerPosition::DH && inPos != PlayerPosition::Max) defender_[inPos] = out;

        if (out->isLineupPitcher() && in->isLineupPitcher()) {
            LineupData::SwapPitcher(&out->lineupData(), &in->lineupData());
            isPitcherChange = true;
        } else {
            LineupData::SwapPlayer(&out->lineupData(), &in->lineupData());
        }
        SwapRoles(*out, *in);
        // Told after the swaps, because TellRecorders reads the new lineup and roles.
        TellRecorders(inning, *in, *out);
    } else {
        kind = ChangeInfo::ChangeType::PositionChange;
        // Both entries must be written before SwapDefensePosition changes what batterPos returns.
        // batters_ isn't touched, so both men keep their turns at bat, and the recorders aren't
        // told.
        defender_[out->batterPos()] = in;
        defender_[in->batterPos()] = out;
        SwapRoles(*out, *in);
        LineupData::SwapDefensePosition(&out->lineupData(), &in->lineupData());
    }

    if (changeLog_) {
        changeLog_->AddData(this, std::make_shared<ChangeInfo>(in, out, kind));
    } else {
        Engine::Debug::LogError(Text::Format("[Match] Team: the change of {0} for {1} has no change log "
                                             "(Team::changeLog) to record it", in->cardTID(), out->cardTID()));
    }
    return true;
}

void Team::RefreshPitchAnalysisZone() {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    const float w = zone.width;
    const float h = zone.height;
    const float cw = w / 3.0f;
    const float ch = h / 3.0f;
    constexpr float ring = 10.0f;  // metres: the outer ring takes every pitch outside the zone
    // Five columns by five rows: the zone's nine cells in the middle and a ring around them. For a
    // zone 0.45 wide and 0.6 high with its lower edge at 0.5, cell 12 is column 2, row 2, from
    // -0.075 to 0.075 across and from 0.7 to 0.9 up.
    std::array<Engine::Rect, AnalysisCells> cells{};
    for (int i = 0; i < AnalysisCells; ++i) {
        const int c = i % 5;
        const int r = i / 5;
        float left = -w / 2.0f - cw + static_cast<float>(c) * cw;
        float right = left + cw;
        float top = zone.y + h + ch - static_cast<float>(r) * ch;
        float bottom = top - ch;
        // Widened after all four edges are known, so just the outward side moves: in the same
        // example cell 0 runs from -10.375 to -0.225 across and still meets its neighbour without
        // a gap.
        if (c == 0) left -= ring;
        if (c == 4) right += ring;
        if (r == 0) top += ring;
        if (r == 4) bottom -= ring;
        cells[static_cast<std::size_t>(i)] = Engine::Rect(left, bottom, right - left, top - bottom);
    }
    pitchAnalysisZone_ = cells;
}

void Team::IncPitchAnalysisData(float x, float y, PitchType pitchType) {
    const int type = static_cast<int>(pitchType);
    if (type < 0 || type >= static_cast<int>(PitchType::Max) || !pitchAnalysisZone_) return;
    for (int i = 0; i < AnalysisCells; ++i) {
        if ((*pitchAnalysisZone_)[static_cast<std::size_t>(i)].Contains(Engine::Vector2(x, y))) {
            ++pitchAnalysis[static_cast<std::size_t>(i)];
            ++pitchTypeAnalysis[static_cast<std::size_t>(type)];
            // Stops at the first cell that holds the point, so a pitch is counted once. One beyond
            // the ring adds to neither array, so both grow by the same amount here.
            return;
        }
    }
}

}  // namespace Match
