/*
 * Runs the game-play screen: it hands each game state to the followers in gameStateUI, makes the
 * module UI for a play module and finds the panels. Init() must come first, because it creates
 * gameStateUI and registers the hit-result panel; the state handlers pass nothing on without it.
 * Panels in slots 0 to 5 come from the module play UI, while the options panel can also live in
 * this screen's own slot. ShownTexts() reads the finished labels back for the watcher, so it
 * depends on the readout's line order.
 */
#include "ui/match/GamePlaySceneUI.h"

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "match/hub/Instance.h"
#include "match/presentation/IPresentationWatcher.h"
#include "ui/framework/UIResc.h"
#include "ui/match/ActionPlayUI.h"
#include "ui/match/CampaignSingleViewModuleUI.h"
#include "ui/match/GameStateUI.h"
#include "ui/match/MatchBatterUI.h"
#include "ui/match/MatchDefenderUI.h"
#include "ui/match/MatchGameOptionUI.h"
#include "ui/match/MatchGamePlayUI.h"
#include "ui/match/MatchHitResultItem.h"
#include "ui/match/MatchHitResultUI.h"
#include "ui/match/MatchPitcherUI.h"
#include "ui/match/MatchRunnerUI.h"
#include "ui/match/ModulePlayUI.h"
#include "ui/match/SinglePlayModuleUI.h"
#include "ui/match/SingleViewModuleUI.h"

#include <algorithm>
#include <string>
#include <vector>

VESK_COMPONENT(GamePlaySceneUI, "GamePlaySceneUI", UIManager) {}

void GamePlaySceneUI::Init() {
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    gameStateUI = std::make_unique<GameStateUI>();
    hitResult_ = gameObject() ? gameObject()->GetComponentInChildren<MatchHitResultUI>(true) : nullptr;
    if (MatchHitResultUI* panel = hitResult_.get()) {
        panel->Init();
        panel->Reset();
        panel->SetActive(false);
        // Registered although hidden: GameStateUI::OnEnter also calls inactive followers, so the
        // panel can still react to a state entry, while updates and exits skip it until it is
        // active.
        gameStateUI->Add(panel);
    }
}

namespace {

// The readout's lines: inning, score, a blank, then strikes, balls and outs.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test is <= so that text after the last newline counts even when empty: "a\n" gives "a"
    // and "", and an empty text gives one empty line. Without a further newline find() returns
    // npos, min() caps it at the size, and start then passes the size and ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// One character for each base, a dash when it is empty: runners on first and third give "1-3". The
// roles array must stay in base order, as the index picks both the position in the text and the
// digit.
std::string RunnersOnField() {
    using E = Vesk::Mechanism::E_PLAYER_POSITION;
    std::string text = "---";
    const E roles[] = {E::ePP_RUNNER_1B, E::ePP_RUNNER_2B, E::ePP_RUNNER_3B};
    for (int i = 0; i < 3; ++i) {
        if (Match::Instance::GetPlayer(roles[i])) text[static_cast<std::size_t>(i)] = static_cast<char>('1' + i);
    }
    return text;
}

}  // namespace

Match::MatchScreenTexts GamePlaySceneUI::ShownTexts() const {
    Match::MatchScreenTexts texts;
    const int slot = static_cast<int>(UIType::GameOption);
    ModulePlayUI* playUI = modulePlayUI.get();
    // Slot 9 needs a slotCount() of at least 10; a module play UI with fewer slots leaves the
    // screen's own slot to be read. GetMatchGameOptionUI() would not do here, since it can make
    // and register a panel and this query must leave the screen unchanged.
    const MatchGameOptionUI* options = playUI && playUI->slotCount() > slot ? playUI->GetUI<MatchGameOptionUI>(slot)
                                                                             : GetUI<MatchGameOptionUI>(slot);
    const Engine::Text* info = options ? options->uiLogTest.label_GameInfo.get() : nullptr;
    if (info) {
        const std::vector<std::string> lines = Lines(info->text());
        // A readout with fewer lines than expected gives empty strings instead of reading past the
        // end.
        auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
        texts.inning = line(0);
        texts.score = line(1);
        // Index 2 is skipped because the readout has a blank line there. With one strike, two
        // balls and no outs this gives "STRIKE : 1, BALL : 2, OUT : 0".
        texts.count = line(3) + ", " + line(4) + ", " + line(5);
    }
    texts.runners = RunnersOnField();
    const MatchHitResultUI* panel = hitResult_.get();
    if (panel && panel->isActive()) {
        for (const Engine::Ref<MatchHitResultItem>& ref : panel->item_Results) {
            const MatchHitResultItem* item = ref.get();
            if (!item || !item->isActive()) continue;
            // Assigned, not appended: with several active items the last one decides the text. Its
            // record follows after a space only while the record's object is visible in the
            // hierarchy and the text is not empty.
            texts.hitResult = EnumName(item->enum_Result);
            const Engine::Text* record = item->text_Record.get();
            const bool recordShown = item->go_Record && item->go_Record->activeInHierarchy();
            if (recordShown && record && !record->text().empty()) texts.hitResult += " " + record->text();
        }
    }
    return texts;
}

// Followers are dropped before the base class clears its own panels. From here on the state
// handlers find no gameStateUI and forward nothing until Init() makes a new one.
void GamePlaySceneUI::Clear() {
    if (MatchHitResultUI* panel = hitResult_.get()) panel->Clear();
    hitResult_ = nullptr;
    if (gameStateUI) gameStateUI->Clear();
    gameStateUI.reset();
    UIManager::Clear();
}

std::unique_ptr<ModuleUI> GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType type) {
    switch (type) {
        case Match::PlayModuleType::CampaignSingleView:
            return std::make_unique<CampaignSingleViewModuleUI>(this);
        case Match::PlayModuleType::SingleView:
            return std::make_unique<SingleViewModuleUI>(this);
        case Match::PlayModuleType::SinglePlay:
            return std::make_unique<SinglePlayModuleUI>(this);
        default:
            return nullptr;
    }
}

Match::ModuleUIFactory GamePlaySceneUI::ModuleUIFactory() {
    // The factory captures a Ref, not this, so a copy kept after the screen is destroyed returns
    // null instead of calling into a dead object.
    Engine::Ref<GamePlaySceneUI> self(this);
    return [self](Match::PlayModuleType type) -> std::unique_ptr<Match::IModuleUI> {
        GamePlaySceneUI* screen = self.get();
        return screen ? screen->CreateModuleUI(type) : nullptr;
    };
}

void GamePlaySceneUI::Set_ModulePlayUI(ModulePlayUI* playUI) { modulePlayUI = playUI; }

// Defined in this source file, so it can be used only from here. The accessors below pass UIType
// values as plain numbers, such as 3 for PitcherUI, and must be changed together with that enum.
template <class T>
T* GamePlaySceneUI::PlaySlot(int index) const {
    ModulePlayUI* playUI = modulePlayUI.get();
    return playUI ? playUI->GetUI<T>(index) : nullptr;
}

MatchGamePlayUI* GamePlaySceneUI::uiGamePlay() const { return PlaySlot<MatchGamePlayUI>(0); }
MatchBatterUI* GamePlaySceneUI::uiBatterCtrl() const { return PlaySlot<MatchBatterUI>(1); }
MatchRunnerUI* GamePlaySceneUI::uiRunnerCtrl() const { return PlaySlot<MatchRunnerUI>(2); }
MatchPitcherUI* GamePlaySceneUI::uiPitcherCtrl() const { return PlaySlot<MatchPitcherUI>(3); }
MatchDefenderUI* GamePlaySceneUI::uiDefenderCtrl() const { return PlaySlot<MatchDefenderUI>(4); }
ActionPlayUI* GamePlaySceneUI::uiActionPlay() const { return PlaySlot<ActionPlayUI>(5); }

MatchGameOptionUI* GamePlaySceneUI::GetMatchGameOptionUI() {
    const int slot = static_cast<int>(UIType::GameOption);
    if (ModulePlayUI* playUI = modulePlayUI.get(); playUI && playUI->slotCount() > slot) {
        // A module play UI with enough slots answers alone: whatever its slot 9 gives is returned,
        // with no fall-back to the screen's own slot.
        return playUI->GetUI<MatchGameOptionUI>(slot);
    }
    MatchGameOptionUI* panel = Active<MatchGameOptionUI>(
        slot, UIResc("GamePlay/Campaign", "MatchCampaignGameOptionUI"), gameObject(), false, true);
    if (panel && gameStateUI) gameStateUI->Add(panel);
    return panel;
}

void GamePlaySceneUI::OnEnter(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnEnter(state);
    // The watcher comes after the followers, so the texts it receives include what they changed on
    // entering this state.
    if (watcher_) watcher_->OnScreen(state, ShownTexts());
}

void GamePlaySceneUI::OnUpdate(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnUpdate(state);
}

void GamePlaySceneUI::OnExit(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnExit(state);
}

Match::DataManager* GamePlaySceneUI::dataMgr() { return Match::Instance::dataMgr(); }
Match::GameInterface* GamePlaySceneUI::gameInterface() { return Match::Instance::gameInterface(); }
Match::Team* GamePlaySceneUI::attackTeam() { return Match::Instance::attackTeam(); }
Match::Team* GamePlaySceneUI::defenseTeam() { return Match::Instance::defenseTeam(); }
