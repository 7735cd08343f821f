#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MatchDataTypes.h"
#include "base/play/MatchTypes.h"
#include "club/roster/GameMode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "match/hub/ChangeData.h"
#include "match/hub/GameStateType.h"
#include "match/hub/MatchParts.h"
#include "match/hub/PitchingData.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

struct StadiumData;

namespace Match {

class DataManager;
class GameInfo;
class GameInterface;
class GameManager;
class GameScoreboard;
class GameSituation;
class IMatchProtocol;
class Player;
class RescLoader;
class Team;

// The static facade of the running match: the data it was given (not owned), the manager that
// owns its objects, the versus protocol and the step loader. Every read answers null, false or
// 0 while no match runs.
class Instance {
public:
    using ProtocolFactory = std::function<std::unique_ptr<IMatchProtocol>(GameManager*)>;
    // The network subsystem installs the maker of the match protocol; without it a match has none.
    static void SetProtocolFactory(ProtocolFactory factory);

    static DataManager* dataMgr();
    static void dataMgr(DataManager* data);
    static GameManager* gameMgr();
    static IMatchProtocol* matchProtocol();
    static const std::shared_ptr<RescLoader>& rescLoader();
    static void rescLoader(std::shared_ptr<RescLoader> loader);

    static GameInfo* gameInfo();
    static GameInterface* gameInterface();
    // False without a loader.
    static bool isLoading();
    static PlayModuleType playModuleType();
    static bool isNetworkGame();
    static GameScoreboard* gameScore();
    static Team* attackTeam();
    static Team* defenseTeam();
    static Team* awayTeam();
    static Team* homeTeam();

    // The table levels are chosen after the manager exists and before it builds the match. The
    // parts are the manager's (the higher layers' slots, a test's fakes).
    static bool Initialize(DataManager* data, std::shared_ptr<RescLoader> loader, bool simulator,
                           MatchParts parts = {});
    static bool Loading();
    // Enters the data's module; a saved or server-sent game the data carries is applied last.
    static void LoadMatch01(ModuleUIFactory factory);
    static void ChangePlayModule(PlayModuleType type, bool force);
    static void OnLinkProtocol();
    static void Destroy();

    static void Update();
    static void LateUpdate();
    static void FixedUpdate();
    static void OnDrawGizmos() {}

    static void OnBack();
    static Engine::EventToken AttachDelegate(const std::string& key,
                                             std::function<void(const std::vector<std::any>&)> handler);
    static void PlaySound(int effectSoundType);
    static Player* GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION role);
    static void OnChangePlayer(const std::vector<ChangeData>& changes);

    // Reads of the running match; 0, false or the neutral value without one.
    struct MatchInfo {
        static bool isValid();
        static GameMode gameMode();
        static GameSubMode gameSubMode();
        static bool isLocalGame();
        static bool isManualGame();
        static bool isViewGame();
        static bool isWithDH();
        static bool isAllStar();
        static bool isCatcherLead();
        static bool isAutoPredict();
        static bool isAutoDefense();
        static bool isAutoRunning();
        static bool isAutoTracking() { return false; }
        static GameStateType gameState();
        static void gameState(GameStateType state);
        static GameSituation* gameSituation();
        static int inning();
        static InningType inningType();
        static int inningLimit();
        static int inningScore();
        static int strikeCount();
        static int ballCount();
        static int outCount();
        static Engine::Vector2 pitchPos();
        static float ballReachTime();
        static Engine::Vector2 pitchIndicatorPos();
        static Engine::Vector2 pitchIndicatorStartPos();
        static BaseType holdBase();
        static bool isPitchStart();
        static bool isSwing();
        static bool isHit();
        static bool isBuntReady();
        static Engine::Vector3 hitPos();
        static float LHValue();
        static float LRValue();
        static float hitForce();
        static float impactDistance();
        static bool hitSlice();
        static float sliceAngle();
        static float slicePoint();
        // -1: no swing.
        static int swingType();
        static HitResult hitResult();
        static TurnResult turnResult();
        static SwingTiming swingTiming();
        static bool isContactMiss();
        static float playerStatusTime();
        static float pitchAndStealTime();
        static float changePlayerTime();
        static float hrModeStartTime();
        static int remainHoldCount();
        static bool isMyPause();
        static bool isOtherPause();
        static MatchStatus matchStatus();
        static bool isSteal();
        static bool isSteal1B();
        static bool isSteal2B();
        static bool isSteal3B();
        static bool isOverLead1B();
        static bool isOverLead2B();
        static bool isOverLead3B();
        // Empty without a match.
        static const std::vector<PitchingData>& listPitching();
        static bool pause();
        static void pause(bool value);
        static bool mainClient();
        // The batting act's indicator, tracking and prediction.
        static Engine::Vector2 hitIndicatorPos();
        static void hitIndicatorPos(Engine::Vector2 pos);
        static Engine::Vector2 autoTrackingPos();
        static Engine::Vector2 predictionPos();
        static void predictionPos(Engine::Vector2 pos);
        static float predictionBoxSize();
        static bool isPredictionHit();
        static int awayScore();
        static int homeScore();
    };

    struct MatchFunc {
        static void OnStealThrow();
    };

    struct Ball {
        static int ballType();
        static Engine::Vector3 position();
        static Engine::Vector2 zeroPosition();
        static Engine::Vector3 FindPosition(float ratio);
        static Engine::Vector3 GetImpactPosition(int index);
    };

    struct Camera {
        static int curViewCameraNo();
        static bool isActiveName();
    };

    struct StadiumInfo {
        // False in a simulation, which has no stadium.
        static bool isValid();
        static Engine::GameObject* goStadium();
        static const StadiumData* data();
    };
};

}  // namespace Match
