#pragma once

#include "base/Log.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "match/hub/IActState.h"
#include "mechanism/ball/ObjectReportType.h"
#include "mechanism/hub/CallBackManager.h"
#include "tables/ai/AISituationTBL.h"

#include <string>
#include <string_view>

namespace Match {

class GameManager;
class Player;

// The receiver of what happens in the 3D play: the animation events of pitcher, catcher and
// batter, the batted ball's reports, the mechanism's judgements and the end of a pitch. It turns
// them into counts, outs, calls, commentary and the state changes the play dictates, and holds
// the cut-scene triggers of the special plays. No state of its own: everything goes through the
// running match's manager.
class ActState {
public:
    static GameManager* gameMgr();

    template <class... Args>
    static void LOG(std::string_view sort, std::string_view format, const Args&... args) {
        const std::string tag = "[INGAME][Act.State]" + std::string(sort);
        Vesk::Log::Output(std::string_view(tag), format, args...);
    }

    // Animation events.
    static void OnPitchingStart() {}
    static void OnPitching();
    static void OnPitchingEnd();
    static void OnCatcherCatch();
    static void OnCatcherReturn();
    static void OnCatcherReturn1B();
    static void OnCatcherReturn3B();
    static void OnHitBall();
    static void OnRunToFirstBase();
    static void OnHitRewindStart();

    static void OnBallReport(ObjectReportType reportType);
    static void OnJudgeRunnerOut(Vesk::Mechanism::E_PLAYER_POSITION position, bool isOut, bool isFlyOut);
    static void OnJudgeReport(Vesk::Mechanism::AI_REPORT report, Vesk::Mechanism::E_PLAYER_POSITION position,
                              Vesk::Mechanism::MBaseType targetBase);
    static void OnJudgeReport(Vesk::Mechanism::AI_REPORT report, Player* player, Vesk::Mechanism::MBaseType targetBase);
    static void OnThrowEnd();

    static void PlayCheer();
    static bool IsEqualSituation(int situationID, ScoreType scoreType, int scoreUnit);
    static void SetErrorChance();

    // Cut-scenes and cameras.
    static void OnDirectionNotOut();
    static void OnDirectionWildPitch();
    static void OnDirectionSteal();
    static void OnDirectionSO();
    static void OnDirectionContendBase1();
    static void OnDirectionContendHome(Vesk::Mechanism::E_PLAYER_POSITION playerRole);
    static void OnDirectionHomeRunScore(int runnerCount);
    static void OnDirectionWinOnDefense();
    static void OnDirectionGoodbyeHit();
    static void OnDirectionGoodbyeHomerun();
    static void OnDirectionGoodbyeBaseRunning();
    static void OnDirectionDraw();

    static void AddPlayPattern();
    static void SetTieBreakingRunner();

    // The handler the players' animation events and the action sink reach.
    static IActState& Handler();
};

}  // namespace Match
