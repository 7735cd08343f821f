#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "match/flow/GameInterface.h"
#include "ui/framework/UIBase.h"
#include "ui/match/IGameStateUI.h"

#include <string>
#include <vector>

class GameObjectPool;
class MatchSkillLogItemUI;

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

// The options panel of a watched campaign match: the exit button, the stack of skill
// messages (pooled copies under go_SkillGroup) and a check box that shows a readout of the
// game state. Lives in slot 9 of the match screen until the match ends.
class MatchGameOptionUI : public UIBase, public IGameStateUI {
public:
    // The readout: references into the panel's template and the text it builds.
    struct LogTestUI {
        void Init();
        void SetActive(bool value);
        void Apply(bool value);
        void Adjust();
        void OnUpdate() { Adjust(); }
        void SetGameState();
        void SetGameInfo();

        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::GameObject> rootLogGroup;
        Engine::Ref<Engine::Button> button_CheckBox;
        Engine::Ref<Engine::Image> sprite_CheckIcon;
        Engine::Ref<Engine::Text> label_GameState;
        Engine::Ref<Engine::Text> label_GameInfo;
        std::string sb;

    private:
        // What the labels were last written from: the readout runs every frame and is formatted
        // again only when one of its figures changed.
        struct Shown {
            const Engine::Text* label = nullptr;
            int values[7] = {};
            bool operator==(const Shown&) const = default;
        };
        Shown shownInfo_;
        Shown shownState_;
    };

    void Init() override;
    void Clear() override;
    void Apply();
    // The readout's texts are kept current whether it is shown or not.
    void Update() override;

    // (skill text); a missing or mistyped text is logged and changes nothing.
    void OnSkillLog(const Match::GameInterface::Args& args);
    void OnCompleteShow(MatchSkillLogItemUI* item);
    void OnClickExit();
    void OnClickLog();

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    using UIBase::SetActive;
    void SetActive(Match::GameStateType) { SetActive(true); }

    Engine::Ref<Engine::Button> button_GameExit;
    Engine::Ref<Engine::GameObject> go_SkillGroup;
    LogTestUI uiLogTest;
    Engine::Ref<GameObjectPool> goPool;
    std::vector<Engine::Ref<MatchSkillLogItemUI>> lstItem;
    bool isActiveFlag = false;

private:
    bool bound_ = false;
};
