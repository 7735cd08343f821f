/*
 * Sends typed command lines to the game server and changes the client's copies when the answer
 * comes back. A line goes from the field through OnEndInput into command; Send passes it to
 * CheatPacket and resets the box. The answer arrives separately through CheatPacket::onAnswer, is
 * split by CheatParser and ends in OnCheat, which calls the CheatTargets given to Open. Closing
 * just hides the box, so its answer handler stays registered until OnDestroy.
 */
#include "core/dev/CheatKeyBoxUI.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/platform/Input.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/requests/CheatPacket.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

#include <climits>

VESK_COMPONENT(CheatKeyBoxUI, "CheatKeyBoxUI", UIBase) {
    f.Field("inputFieid", &CheatKeyBoxUI::inputFieid);
    f.Field("label_Before", &CheatKeyBoxUI::label_Before);
    f.Field("label_After", &CheatKeyBoxUI::label_After);
    f.Field("btn_Send", &CheatKeyBoxUI::btn_Send);
}

namespace {
const bool consoleMethods = [] {
    Engine::Methods<CheatKeyBoxUI>::Register("OnClose", &CheatKeyBoxUI::OnClose);
    Engine::Methods<CheatKeyBoxUI>::Register("OnCheatCommand", &CheatKeyBoxUI::OnCheatCommand);
    return true;
}();
}  // namespace

// Takes over the four component references alone. The command, the answer token and the targets
// start empty, so a copy never holds the other box's registration and gets its own in Init.
CheatKeyBoxUI::CheatKeyBoxUI(const CheatKeyBoxUI& other)
    : UIBase(other),
      inputFieid(other.inputFieid),
      label_Before(other.label_Before),
      label_After(other.label_After),
      btn_Send(other.btn_Send) {}

void CheatKeyBoxUI::Open() { Open(CheatTargets::Club()); }

// If the manager gives no box, nothing is stored and the next call tries again. The targets are
// kept as a plain pointer without ownership, so they must live as long as the box may receive
// answers. A later call replaces them, also for answers still on their way.
void CheatKeyBoxUI::Open(CheatTargets& targets) {
    if (!cheatKeyBoxUI) {
        CheatKeyBoxUI* box = MainUI::ActiveUI<CheatKeyBoxUI>(eUIRootType::Overlay, UI::CheatKeyBoxUI,
                                                             UIResc("Common", "CheatKeyBoxUI"), 1, true, false);
        if (!box) return;
        cheatKeyBoxUI = box;
        box->Init();
    }
    cheatKeyBoxUI->targets_ = &targets;
    cheatKeyBoxUI->SetActive(true);
    cheatKeyBoxUI->Apply();
}

void CheatKeyBoxUI::Init() {
    UIBase::Init();
    // The manager runs Init when it makes the box and Open runs it again: one registration.
    Net::CheatPacket::onAnswer.Remove(packetRegister);
    packetRegister = Net::CheatPacket::onAnswer.Add(this, &CheatKeyBoxUI::OnAnswer);
    if (inputFieid) {
        // Cleared before adding because Init runs more than once; otherwise one edit or click
        // would be handled twice.
        inputFieid->onEndEdit.RemoveAllListeners();
        inputFieid->onEndEdit.AddListener(this, &CheatKeyBoxUI::OnEndInput);
    }
    if (btn_Send) {
        btn_Send->onClick.RemoveAllListeners();
        btn_Send->onClick.AddListener(this, &CheatKeyBoxUI::OnCheatCommand);
    }
}

void CheatKeyBoxUI::Start() { Apply(); }

void CheatKeyBoxUI::OnDestroy() {
    // The handler is bound to this object, so it has to be taken out before the object goes away.
    Net::CheatPacket::onAnswer.Remove(packetRegister);
    packetRegister = {};
}

void CheatKeyBoxUI::Apply() {
    command.clear();
    if (inputFieid) inputFieid->SetTextWithoutNotify("");
    UIUtil::SetText(label_After.get(), std::string_view());
    UIUtil::SetText(label_Before.get(), std::string_view("Input Cheat Command"));
    UIUtil::SetButtonEnabled(btn_Send.get(), false);
    if (inputFieid) inputFieid->ActivateInputField();
}

// Reads the field itself and ignores the event's argument. The button follows the end of an edit,
// not each typed character.
void CheatKeyBoxUI::OnEndInput(const std::string&) {
    command = inputFieid ? inputFieid->text() : std::string();
    UIUtil::SetButtonEnabled(btn_Send.get(), !command.empty());
}

void CheatKeyBoxUI::OnCheatCommand() { Send(); }

void CheatKeyBoxUI::Update() {
    // Return sends even an empty command: only the button is guarded.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Return) || Engine::Input::GetKeyDown(Engine::KeyCode::KeypadEnter)) {
        Send();
    }
}

void CheatKeyBoxUI::Send() {
    // The line must be handed over before Apply clears it. The answer brings its own text, so
    // command is not needed afterwards.
    Net::CheatPacket::OnSend_R_CHEAT(command);
    Apply();
}

void CheatKeyBoxUI::OnClose() { SetActive(false); }

bool CheatKeyBoxUI::Shuts() {
    UIBase::Shuts();
    SetActive(false);
    return true;
}

void CheatKeyBoxUI::OnAnswer(const std::string& text) { OnCheat(CheatParser(text)); }

// Word 1 must be a whole number for every command: "/gold 500" adds 500 gold and refreshes the
// display, while "/gold" alone stops at the warning. A word that matches no branch is logged and
// changes nothing.
void CheatKeyBoxUI::OnCheat(const CheatParser& parser) {
    const std::string word = parser.readCommand();
    const std::optional<int> value = parser.readInt(1);
    if (!value) {
        Engine::Debug::LogWarning(Text::Format("[CHEAT] command:{0} ignored: value \"{1}\" is not a whole number", word,
                                               parser.readString(1)));
        return;
    }
    Engine::Debug::Log(Text::Format("command:{0}, value:{1}", word, *value));
    if (!targets_) {
        // Only a box made outside Open has none.
        Engine::Debug::LogError("[CHEAT] command:" + word + " not applied: the console has no CheatTargets");
        return;
    }
    CheatTargets& targets = *targets_;

    if (word == "/gold" || word == "/cash") {
        targets.AddMoney(word == "/gold" ? MoneyType::Gold : MoneyType::Cash, *value);
        targets.RefreshMoney();
    } else if (word == "/item") {
        ApplyItem(parser);
    } else if (word == "/mail") {
    } else if (word == "/campaign") {
        ApplyCampaign(*value);
    } else if (word == "/addplayer") {
        const std::optional<int> count = parser.readInt(2);
        if (!count) {
            Engine::Debug::LogWarning(Text::Format("[CHEAT] command:{0} ignored: count \"{1}\" is not a whole number",
                                                   word, parser.readString(2)));
            return;
        }
        ApplyAddPlayer(*value, *count);
    } else if (word == "/delplayer") {
        targets.RemoveCard(*value);
    }
}

// Relies on OnCheat having parsed word 1 already; the dereference needs that value to exist.
// "/item 7 3" adds three of item 7, "/item 7 -3" uses three, and a count of 0 changes nothing.
void CheatKeyBoxUI::ApplyItem(const CheatParser& parser) {
    const int itemId = *parser.readInt(1);
    const std::optional<int> count = parser.readInt(2);
    if (!count) {
        Engine::Debug::LogWarning(
            Text::Format("[CHEAT] command:/item ignored: count \"{0}\" is not a whole number", parser.readString(2)));
        return;
    }
    if (!targets_->HasItem(itemId)) return;
    if (*count > 0) {
        targets_->AddItemCount(itemId, *count);
    } else if (*count < 0) {
        // The magnitude of the smallest int does not fit an int.
        const int magnitude = *count == INT_MIN ? INT_MAX : -*count;
        targets_->UseItemCount(itemId, magnitude);
    }
}

// Grants one stage's rewards: items with a positive id, then money if the cost type is cash or
// gold, then the team experience whatever the cost type. The display is refreshed last so that it
// shows the new money.
void CheatKeyBoxUI::ApplyCampaign(int stageId) {
    const std::optional<CheatTargets::StageReward> reward = targets_->GetStageReward(stageId);
    if (!reward) return;
    for (const auto& [itemId, count] : reward->items) {
        if (itemId > 0) targets_->AddItemCount(itemId, count);
    }
    const auto costType = static_cast<MoneyType>(reward->costType);
    if (costType == MoneyType::Cash || costType == MoneyType::Gold) targets_->AddMoney(costType, reward->costValue);
    targets_->AddExp(reward->teamExp);
    targets_->RefreshMoney();
}

void CheatKeyBoxUI::ApplyAddPlayer(int id, int count) {
    // A true result means the count has already been added; going on to BuildCard would apply it a
    // second time.
    if (targets_->AddToHeldCard(id, count)) return;
    targets_->BuildCard(id, count);
}
