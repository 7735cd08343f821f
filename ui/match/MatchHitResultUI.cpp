/*
 * Turns the match's turn-result hook into an announcement. OnTurnResult unpacks the arguments and
 * Set offers the result to every item, each of which shows itself only for its own result. State
 * entries separately show or hide the whole panel, and entering Ready2Hit clears the last
 * announcement. The record texts are worked out from the player's recorder at the moment of the
 * announcement.
 */
#include "ui/match/MatchHitResultUI.h"

#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "tables/Utility.h"
#include "ui/match/MatchHitResultItem.h"
#include "ui/units/UnitStringUI.h"

#include <any>

VESK_COMPONENT(MatchHitResultUI, "MatchHitResultUI", UIBase) {
    f.Field("item_Results", &MatchHitResultUI::item_Results);
    f.Field("unit_Strings", &MatchHitResultUI::unit_Strings);
}

void MatchHitResultUI::Init() {
    UIBase::Init();
    // Without a match interface nothing is attached, and the panel then only follows the state
    // changes.
    if (Match::GameInterface* hooks = Match::Instance::gameInterface()) {
        hooks->AttachDelegate("OnTurnResult", this, &MatchHitResultUI::OnTurnResult);
    }
}

void MatchHitResultUI::OnTurnResult(const Match::GameInterface::Args& args) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing.
    const auto* res = args.empty() ? nullptr : std::any_cast<Match::TurnResult>(&args[0]);
    if (!res) {
        Engine::Debug::LogError("[ TURN RESULT ] NOT Parameter !! ");
        return;
    }
    const Match::Player* player = nullptr;
    if (args.size() > 1) {
        // The match is on the exact type Match::Player*; an argument holding any other type, even
        // a pointer to const, counts as no player.
        if (const auto* p = std::any_cast<Match::Player*>(&args[1])) player = *p;
    }
    Set(player, *res, 0.0f);
}

bool MatchHitResultUI::IsHomerun(Match::TurnResult res) {
    // Compares by position in the enum, so the home-run results must stay contiguous from
    // SoloHomerun to Grandslam.
    return res >= Match::TurnResult::SoloHomerun && res <= Match::TurnResult::Grandslam;
}

// Works out whose record applies, then refreshes every item. The last parameter is not used, and
// with no items even currResult stays unchanged.
void MatchHitResultUI::Set(const Match::Player* player, Match::TurnResult res, float) {
    if (item_Results.empty()) return;
    currResult = res;
    const bool strikeOut = res == Match::TurnResult::StrikeOut;
    // Also a range over the enum order: a result inserted between SoloHomerun and NicePlay would
    // get its record group shown too.
    const bool announced = res >= Match::TurnResult::SoloHomerun && res <= Match::TurnResult::NicePlay;
    bool userBats = false;
    if (strikeOut) {
        Match::GameManager* gm = Match::Instance::gameMgr();
        const Match::Team* attack = gm ? gm->attackTeam() : nullptr;
        // Stays false without a game manager or attacking team, so the strike-out record is then
        // treated as in a match where the user does not bat.
        userBats = attack && attack->isMyTeam();
        // The record counts the pitcher's strike-outs. The flow names him only while the user
        // fields; between two computer teams the record shows too, so he is the one on the mound.
        if (!player && !userBats) {
            const Match::Team* defense = gm ? gm->defenseTeam() : nullptr;
            player = defense ? defense->pitcher() : nullptr;
        }
    }
    for (const Engine::Ref<MatchHitResultItem>& ref : item_Results) {
        MatchHitResultItem* item = ref.get();
        if (!item) continue;
        // Hiding first makes a repeat of the same result a new showing, which restarts the item's
        // timer.
        item->SetActive(false);
        if (player) item->ApplyCard(player->playerBase());
        item->SetActive(res);
        // Both lines are rewritten on every item, so figures of an earlier player do not stay
        // behind.
        item->SetRecord(GetRecord(player, res).value_or(""), GetStreakRecord(player, res).value_or(""));
        // The strike-out record counts the pitcher's strike-outs: shown only when the user fields.
        if (strikeOut) {
            item->SetActiveRecord(res, !userBats);
        } else if (announced) {
            item->SetActiveRecord(res, true);
        }
    }
}

// Gives the record line for strike-outs and home runs, and nothing for other results or a player
// without a recorder. One is added to the recorder's figure: with 6 strike-outs recorded, the text
// is formatted with 7.
std::optional<std::string> MatchHitResultUI::GetRecord(const Match::Player* player, Match::TurnResult res) {
    if (!player || !player->recorder) return std::nullopt;
    const Match::PlayerRecorder& recorder = *player->recorder;
    if (res == Match::TurnResult::StrikeOut) {
        return Manage::Utility::GetStringFormat(strikeOutRecordText,
                                                recorder.GetRecord(PitcherRecord::Type::PStrikeOut) + 1);
    }
    if (IsHomerun(res)) {
        return Manage::Utility::GetStringFormat(homerunRecordText,
                                                recorder.GetTotalRecord(BatterRecord::Type::Homerun) + 1);
    }
    return std::nullopt;
}

// Gives a fixed text without a figure, and only for a home run by a player whose home-run streak
// is already above zero.
std::optional<std::string> MatchHitResultUI::GetStreakRecord(const Match::Player* player, Match::TurnResult res) {
    if (!IsHomerun(res) || !player || !player->recorder || !player->recorder->streakRecord) return std::nullopt;
    // The running length is the low half of the packed streak value.
    if (player->recorder->streakRecord->GetRecord(StreakRecord::Type::Bat_Homerun).ongoing == 0) return std::nullopt;
    return Manage::Utility::GetString(homerunStreakText);
}

void MatchHitResultUI::Reset() {
    if (item_Results.empty()) return;
    currResult = Match::TurnResult::Max;
    for (const Engine::Ref<MatchHitResultItem>& ref : item_Results) {
        if (MatchHitResultItem* item = ref.get()) item->SetActive(Match::TurnResult::Max);
    }
}

void MatchHitResultUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    // The visibility is settled first, because the reset depends on the panel being active.
    if (state == Match::GameStateType::Ready2Hit && isActive()) Reset();
}

void MatchHitResultUI::SetActive(Match::GameStateType state) {
    using S = Match::GameStateType;
    switch (state) {
        case S::Ready2Hit:
        case S::Hit:
        case S::ThrowEnd:
        case S::Hold:
        case S::Control:
        case S::ControlEnd:
        case S::HomeRun:
            SetActive(true);
            break;
        // Leaves the panel as it is, so an announcement made during the play is not cut off when
        // the turn ends.
        case S::TurnEnd:
            break;
        default:
            SetActive(false);
            break;
    }
}
