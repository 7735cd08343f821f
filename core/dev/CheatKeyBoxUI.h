#pragma once

#include "core/dev/CheatParser.h"
#include "core/dev/CheatTargets.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <string>

namespace Engine {
class Button;
class InputField;
class Text;
}

// The developer console: a box with a text field whose command line goes to the game server,
// and which applies the server's echo of an accepted command to the client's own copies. Made
// on its first opening and then only shown and hidden; its answer handler lives with it. The
// opener hands it the copies that accepted commands change.
class CheatKeyBoxUI : public UIBase {
public:
    CheatKeyBoxUI() = default;
    CheatKeyBoxUI(const CheatKeyBoxUI& other);

    // The club's managers (CheatTargets::Club) are the targets.
    static void Open();
    static void Open(CheatTargets& targets);

    void Init() override;
    // Reset: empty command and field, the prompt, send disabled, the field focused.
    void Apply();
    void OnEndInput(const std::string& text);
    void OnCheatCommand();
    void OnClose();
    bool Shuts() override;
    void OnCheat(const CheatParser& parser);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static inline Engine::Ref<CheatKeyBoxUI> cheatKeyBoxUI;

    Engine::Ref<Engine::InputField> inputFieid;
    Engine::Ref<Engine::Text> label_Before;
    Engine::Ref<Engine::Text> label_After;
    Engine::Ref<Engine::Button> btn_Send;
    std::string command;

private:
    void Send();
    void OnAnswer(const std::string& text);
    void ApplyItem(const CheatParser& parser);
    void ApplyCampaign(int stageId);
    void ApplyAddPlayer(int id, int count);

    Engine::EventToken packetRegister;
    CheatTargets* targets_ = nullptr;
};
