#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Match {
class MatchInfo;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}

// The season's pages. Each answers the back key's close request without closing anything: the
// back key does nothing while a season page is shown.

// The club choice: each control carries its club's id.
class SeasonTeamSceneUI : public UIBase {
public:
    bool Shuts() override { return true; }
    void OnClickTeamSelect(int teamID);

    std::function<void(int teamID)> onTeamSelect;
};

// The level choice: each control carries its level.
class SeasonLevelSceneUI : public UIBase {
public:
    bool Shuts() override { return true; }
    void OnClickSelectLevel(int lv);

    std::function<void(int lv)> onSelectLevel;
};

// The season lobby: the play control asks for a batch of games.
class SeasonLobbySceneUI : public UIBase {
public:
    static constexpr int PlayCount = 3;

    bool Shuts() override { return true; }
    void OnClickPlayStart();

    std::function<void(int playCount)> onStartMatch;
};

// The game the server plays, as the match server reports it: the scoreboard and the elapsed
// time, refreshed once a second while the page is shown.
class SeasonPlaySceneUI : public UIBase {
public:
    static constexpr float TopArrow = -90.0f;
    static constexpr float BottomArrow = 90.0f;

    void Init() override;
    bool Shuts() override { return true; }
    void Update() override;
    // The scoreboard from the snapshot; nothing while it holds fewer than two clubs.
    void AdjustScoreBoard();
    void SetScoreBoardActive(bool value);

    Engine::Ref<Engine::GameObject> go_ScoreBoard;
    Engine::Ref<Vesk::UI::UILabel> label_AwayTeamName;
    Engine::Ref<Vesk::UI::UILabel> label_HomeTeamName;
    Engine::Ref<Vesk::UI::UILabel> label_AwayScore;
    Engine::Ref<Vesk::UI::UILabel> label_HomeScore;
    Engine::Ref<Vesk::UI::UILabel> label_InningNo;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_InningType;
    Engine::Ref<Vesk::UI::UILabel> label_BallCount;
    Engine::Ref<Vesk::UI::UILabel> label_PitchCount;
    // One per base, from first base on.
    std::vector<Engine::Ref<Engine::GameObject>> goRunner;
    Engine::Ref<Vesk::UI::UILabel> label_Time;

    std::shared_ptr<Match::MatchInfo> matchInfo;
    bool isPlaying = false;

private:
    void ShowTime();

    float untilTick_ = 0.0f;
};
