/*
 * Runs the season's pages: three pass button clicks to bound callbacks, and the play page draws
 * the score board and clock. On the play page, Init hides both, and the first AdjustScoreBoard
 * starts the clock. Each AdjustScoreBoard call redraws the board from the match data, while Update
 * refreshes the time about once a second.
 */
#include "ui/season/SeasonPages.h"

#include "base/Format.h"
#include "club/roster/MatchInfo.h"
#include "club/season/SeasonManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/season/SeasonTeamName.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <string>

VESK_COMPONENT(SeasonTeamSceneUI, "SeasonTeamSceneUI", UIBase) {}
VESK_COMPONENT(SeasonLevelSceneUI, "SeasonLevelSceneUI", UIBase) {}
VESK_COMPONENT(SeasonLobbySceneUI, "SeasonLobbySceneUI", UIBase) {}
VESK_COMPONENT(SeasonPlaySceneUI, "SeasonPlaySceneUI", UIBase) {
    f.Field("go_ScoreBoard", &SeasonPlaySceneUI::go_ScoreBoard);
    f.Field("label_AwayTeamName", &SeasonPlaySceneUI::label_AwayTeamName);
    f.Field("label_HomeTeamName", &SeasonPlaySceneUI::label_HomeTeamName);
    f.Field("label_AwayScore", &SeasonPlaySceneUI::label_AwayScore);
    f.Field("label_HomeScore", &SeasonPlaySceneUI::label_HomeScore);
    f.Field("label_InningNo", &SeasonPlaySceneUI::label_InningNo);
    f.Field("sprite_InningType", &SeasonPlaySceneUI::sprite_InningType);
    f.Field("label_BallCount", &SeasonPlaySceneUI::label_BallCount);
    f.Field("label_PitchCount", &SeasonPlaySceneUI::label_PitchCount);
    f.Field("goRunner", &SeasonPlaySceneUI::goRunner);
    f.Field("label_Time", &SeasonPlaySceneUI::label_Time);
}

namespace {

// Evaluated during static initialisation for its side effect, the registration of the click
// methods by name.
[[maybe_unused]] const bool seasonMethods =
    (Engine::Methods<SeasonTeamSceneUI>::Register("OnClickTeamSelect", &SeasonTeamSceneUI::OnClickTeamSelect),
     Engine::Methods<SeasonLevelSceneUI>::Register("OnClickSelectLevel", &SeasonLevelSceneUI::OnClickSelectLevel),
     Engine::Methods<SeasonLobbySceneUI>::Register("OnClickPlayStart", &SeasonLobbySceneUI::OnClickPlayStart), true);

constexpr float TickSeconds = 1.0f;

template <class Action, class... Args>
void Call(const Action& action, const char* name, Args... args) {
    // An unbound callback is logged under its name and the click is dropped.
    if (!action) {
        Engine::Debug::LogError(std::string("[Season] no ") + name + " bound to the page");
        return;
    }
    action(args...);
}

void SetText(const Engine::Ref<Vesk::UI::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void SeasonTeamSceneUI::OnClickTeamSelect(int teamID) { Call(onTeamSelect, "onTeamSelect", teamID); }

void SeasonLevelSceneUI::OnClickSelectLevel(int lv) { Call(onSelectLevel, "onSelectLevel", lv); }

void SeasonLobbySceneUI::OnClickPlayStart() { Call(onStartMatch, "onStartMatch", PlayCount); }

void SeasonPlaySceneUI::Init() {
    UIBase::Init();
    // Clearing this makes the next AdjustScoreBoard start the clock afresh.
    isPlaying = false;
    SetScoreBoardActive(false);
    if (label_Time) label_Time->gameObject()->SetActive(false);
    // This may still be null; AdjustScoreBoard asks the manager again when it is.
    matchInfo = SeasonManager::Inst().matchInfo;
}

void SeasonPlaySceneUI::SetScoreBoardActive(bool value) {
    if (go_ScoreBoard) go_ScoreBoard->SetActive(value);
}

void SeasonPlaySceneUI::AdjustScoreBoard() {
    // The clock starts only on the first call, so later score changes do not put off its next
    // tick.
    if (!isPlaying) {
        isPlaying = true;
        ShowTime();
    }
    SetScoreBoardActive(true);
    if (!matchInfo) matchInfo = SeasonManager::Inst().matchInfo;
    if (!matchInfo) return;
    const Match::MatchInfo& match = *matchInfo;
    const Match::MatchInfo::Team* away = match.FindTeam(Match::InningType::Top);
    const Match::MatchInfo::Team* home = match.FindTeam(Match::InningType::Bottom);
    const Match::MatchInfo::Team* def = match.FindDefTeam();
    // Both teams must be found before any label changes, so the board does not show one side's new
    // data beside the other's old.
    if (!away || !home) return;
    if (label_AwayTeamName) SeasonTeamName::Set(*label_AwayTeamName, away->teamID);
    if (label_HomeTeamName) SeasonTeamName::Set(*label_HomeTeamName, home->teamID);
    SetText(label_AwayScore, Text::Format("{0}", match.FindScore(Match::InningType::Top)));
    SetText(label_HomeScore, Text::Format("{0}", match.FindScore(Match::InningType::Bottom)));
    SetText(label_InningNo, Text::Format("{0}", match.info.inningNo));
    if (sprite_InningType) {
        // One arrow sprite serves both halves of the inning, turned about the z axis.
        const float angle = match.info.inningType == Match::InningType::Top ? TopArrow : BottomArrow;
        sprite_InningType->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
    SetText(label_BallCount, match.CountText());
    // The defending team is checked apart from the others; without it the pitch label keeps its
    // text and the rest is still drawn.
    if (def) SetText(label_PitchCount, match.PitchText());
    for (std::size_t i = 0; i < goRunner.size(); ++i) {
        if (!goRunner[i]) continue;
        // Runners are looked up from 1, so goRunner[0] asks for runner 1. An entry whose player ID
        // is 0 or less counts as nobody there.
        const Match::MatchInfo::Runner* runner = match.FindRunner(static_cast<int>(i) + 1);
        goRunner[i]->SetActive(runner && runner->runnerPlayerID > 0);
    }
}

void SeasonPlaySceneUI::ShowTime() {
    if (!label_Time) return;
    label_Time->gameObject()->SetActive(true);
    if (matchInfo) label_Time->SetText(matchInfo->info.tTimer.ToString());
    // The wait restarts at a full second and any overshoot is dropped, so a 2.5 s frame causes one
    // refresh, not two. The text comes from the match timer, so this affects when it is redrawn,
    // not the time it shows.
    untilTick_ = TickSeconds;
}

void SeasonPlaySceneUI::Update() {
    // Nothing ticks until the first AdjustScoreBoard.
    if (!isPlaying) return;
    untilTick_ -= Engine::Time::deltaTime();
    if (untilTick_ <= 0.0f) ShowTime();
}
