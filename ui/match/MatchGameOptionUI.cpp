/*
 * Shows the match's options: an exit button, a log readout that can be switched on and off, and a
 * list of skill messages. The readout polls the match through Update() and rewrites a label only
 * when its values change. Skill messages arrive through the "OnSkillLog" delegate, take an item
 * from goPool and give it back in OnCompleteShow(). isActiveFlag holds the readout's on or off
 * choice, which each state entry applies again.
 */
#include "ui/match/MatchGameOptionUI.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/state/GameInfo.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIResc.h"
#include "ui/framework/UIUtil.h"
#include "ui/match/MatchSkillLogItemUI.h"

#include <algorithm>
#include <any>

VESK_TYPE(MatchGameOptionUI::LogTestUI, "MatchGameOptionUI.LogTestUI", void) {
    f.Field("root", &MatchGameOptionUI::LogTestUI::root);
    f.Field("rootLogGroup", &MatchGameOptionUI::LogTestUI::rootLogGroup);
    f.Field("button_CheckBox", &MatchGameOptionUI::LogTestUI::button_CheckBox);
    f.Field("sprite_CheckIcon", &MatchGameOptionUI::LogTestUI::sprite_CheckIcon);
    f.Field("label_GameState", &MatchGameOptionUI::LogTestUI::label_GameState);
    f.Field("label_GameInfo", &MatchGameOptionUI::LogTestUI::label_GameInfo);
}

VESK_COMPONENT(MatchGameOptionUI, "MatchGameOptionUI", UIBase) {
    f.Field("button_GameExit", &MatchGameOptionUI::button_GameExit);
    f.Field("go_SkillGroup", &MatchGameOptionUI::go_SkillGroup);
    f.Field("uiLogTest", &MatchGameOptionUI::uiLogTest);
}

void MatchGameOptionUI::LogTestUI::Init() {
    // A panel made again from its template has fresh labels, written again on the next update.
    shownInfo_ = shownState_ = Shown{};
    SetActive(false);
}

void MatchGameOptionUI::LogTestUI::SetActive(bool value) {
    if (Engine::GameObject* group = rootLogGroup.get()) group->SetActive(value);
    if (Engine::Image* check = sprite_CheckIcon.get()) check->gameObject()->SetActive(value);
}

// The labels are written even when value is false, so a readout opened later already has current
// text.
void MatchGameOptionUI::LogTestUI::Apply(bool value) {
    SetActive(value);
    SetGameState();
    SetGameInfo();
}

void MatchGameOptionUI::LogTestUI::Adjust() {
    SetGameState();
    SetGameInfo();
}

void MatchGameOptionUI::LogTestUI::SetGameState() {
    Match::GameManager* gm = Match::Instance::gameMgr();
    const Match::GameStateType state = gm ? gm->GetGameState() : Match::GameStateType::None;
    // The key holds the label as well as the state, and the early return needs a label. While
    // there is none, the key kept has a null label, so a label that turns up later is written even
    // if the state is the same.
    const Shown shown{label_GameState.get(), {static_cast<int>(state)}};
    if (shown.label && shown == shownState_) return;
    shownState_ = shown;
    UIUtil::SetText(label_GameState.get(), EnumName(state));
}

void MatchGameOptionUI::LogTestUI::SetGameInfo() {
    // The readout runs every frame: the match's figures are read through one look-up, not one
    // each, and formatted only when one of them changed.
    const Match::GameInfo* info = Match::Instance::gameInfo();
    // Without a match every figure is 0 and the half is the top one, so the readout still has all
    // its lines.
    const int inning = info ? info->inning() : 0;
    const bool bottom = info && info->inningType() == Match::InningType::Bottom;
    const int away = info ? info->awayScore() : 0;
    const int home = info ? info->homeScore() : 0;
    const int strikes = info ? info->strikeCount() : 0;
    const int balls = info ? info->ballCount() : 0;
    const int outs = info ? info->outCount() : 0;
    const Shown shown{label_GameInfo.get(), {inning, bottom ? 1 : 0, away, home, strikes, balls, outs}};
    if (shown.label && shown == shownInfo_) return;
    shownInfo_ = shown;
    sb.clear();
    sb += Text::Format("{0}회 {1}", inning, bottom ? "말" : "초");
    sb += "\n";
    sb += Text::Format("[AWAY] : {0}, [HOME] : {1}", away, home);
    sb += "\n";
    sb += "\n";
    sb += Text::Format("STRIKE : {0}", strikes);
    sb += "\n";
    sb += Text::Format("BALL : {0}", balls);
    sb += "\n";
    sb += Text::Format("OUT : {0}", outs);
    UIUtil::SetText(label_GameInfo.get(), sb);
}

void MatchGameOptionUI::Init() {
    UIBase::Init();
    lstItem.clear();
    UIResc itemResc("GamePlay/Campaign", "MatchSkillLogItemUI");
    goPool = GameObjectPool::MakeComponent(gameObject(), itemResc.GetObject(), 5, 5);
    if (Match::GameInterface* hooks = Match::Instance::gameInterface()) {
        hooks->AttachDelegate("OnSkillLog", this, &MatchGameOptionUI::OnSkillLog);
    }
    // A panel made again from its template is initialised again; the buttons are bound once.
    if (!bound_) {
        if (Engine::Button* exit = button_GameExit.get()) exit->onClick.AddListener(this, &MatchGameOptionUI::OnClickExit);
        if (Engine::Button* check = uiLogTest.button_CheckBox.get()) {
            check->onClick.AddListener(this, &MatchGameOptionUI::OnClickLog);
        }
        bound_ = true;
    }
    uiLogTest.Init();
    // Agrees with the hidden readout that uiLogTest.Init() has just set, so the first click on the
    // check box turns it on.
    isActiveFlag = false;
}

void MatchGameOptionUI::Clear() {
    if (GameObjectPool* pool = goPool.get()) pool->Remove(go_SkillGroup.get());
    lstItem.clear();
    UIBase::Clear();
}

void MatchGameOptionUI::Apply() { uiLogTest.Apply(isActiveFlag); }

// Cheap enough to run often: both calls return early while the label and its values are unchanged.
void MatchGameOptionUI::Update() {
    uiLogTest.SetGameState();
    uiLogTest.SetGameInfo();
}

void MatchGameOptionUI::OnSkillLog(const Match::GameInterface::Args& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
    // must hold exactly a std::string; a const char* is refused and logged like an empty list.
    const auto* text = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
    if (!text) {
        Engine::Debug::LogError("[ SKILL LOG ] NOT Parameter !!");
        return;
    }
    GameObjectPool* pool = goPool.get();
    Engine::GameObject* go = pool ? pool->AddChild(go_SkillGroup.get()) : nullptr;
    if (!go) return;
    MatchSkillLogItemUI* item = go->GetComponent<MatchSkillLogItemUI>();
    if (!item) return;
    // The item's callback holds only a Ref, so an item that finishes after the panel is destroyed
    // does nothing.
    Engine::Ref<MatchGameOptionUI> self(this);
    item->onCompleteShow = [self](MatchSkillLogItemUI* done) {
        if (MatchGameOptionUI* panel = self.get()) panel->OnCompleteShow(done);
    };
    item->Apply(*text);
    lstItem.emplace_back(item);
}

void MatchGameOptionUI::OnCompleteShow(MatchSkillLogItemUI* item) {
    if (!item) return;
    if (GameObjectPool* pool = goPool.get()) pool->Delete(item->gameObject());
    // Entries are matched by address; one whose item is already destroyed gives null and cannot
    // match, since item is not null here. An item missing from the list is still handed back to
    // the pool.
    auto it = std::find_if(lstItem.begin(), lstItem.end(), [&](const Engine::Ref<MatchSkillLogItemUI>& r) {
        return r.get() == item;
    });
    if (it != lstItem.end()) lstItem.erase(it);
}

void MatchGameOptionUI::OnClickExit() {
    if (Match::GameInterface* hooks = Match::Instance::gameInterface()) hooks->OnGameExit();
}

void MatchGameOptionUI::OnClickLog() {
    // Only visibility changes here, since Update() keeps the text current. The flag outlasts the
    // click, so later state entries keep the choice.
    isActiveFlag = !isActiveFlag;
    uiLogTest.SetActive(isActiveFlag);
}

void MatchGameOptionUI::OnEnter(Match::GameStateType) {
    SetActive(true);
    // The panel itself is shown in every state, but the readout follows the flag: open after one
    // click on the check box, hidden again after two.
    if (isActive()) uiLogTest.Apply(isActiveFlag);
}
