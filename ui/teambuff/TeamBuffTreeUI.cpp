/*
 * Draws a club's buff tree as pooled rows, one per entry of the model's lstSortData, and opens the
 * chain panel over it. Init makes the pool and wires the panel, so it has to run before Apply,
 * which takes the model, hides the panel and rebuilds the rows. A click on a group looks up its
 * chain in the model and fills the panel. The other clicks and the refresh requests go to the
 * owner's callbacks and are dropped when those are unset.
 */
#include "ui/teambuff/TeamBuffTreeUI.h"

#include "club/teambuff/TeamBuffInfoList.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/anim/UIZoomInOut.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIManager.h"
#include "ui/teambuff/TeamBuffCardKindUI.h"
#include "ui/teambuff/TeamBuffSelectGroupUI.h"

#include <algorithm>

VESK_COMPONENT(TeamBuffTreeUI, "TeamBuffTreeUI", UIBase) {
    f.Field("go_CardKind", &TeamBuffTreeUI::go_CardKind);
    f.Field("uiSelectGroup", &TeamBuffTreeUI::uiSelectGroup);
    f.Field("uiZoom", &TeamBuffTreeUI::uiZoom);
}

void TeamBuffTreeUI::Init() {
    lstCardKind.clear();
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamBuff", "TeamBuffCardKindUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 5, 5);
    } else {
        // Without the template no pool is made, and SetCardKind then has nothing to draw rows
        // with.
        Engine::Debug::LogError("[TeamBuffTreeUI] TeamBuffCardKindUI template is missing");
    }
    if (!uiSelectGroup) return;
    const Engine::Ref<TeamBuffTreeUI> self(this);
    uiSelectGroup->onClickDevelopBuff = [self](const Chain& chain, TeamBuff::TeamBuffInfo* level) {
        if (self) self->OnClickDeveopBuff(chain, level);
    };
    uiSelectGroup->onClickCompleteBuff = [self](TeamBuff::TeamBuffInfo* level) {
        if (self) self->OnClickCompleteBuff(level);
    };
    uiSelectGroup->onClickProgressBuff = [self](TeamBuff::TeamBuffInfo* level) {
        if (self) self->OnClickProgressBuff(level);
    };
    uiSelectGroup->onRefresh = [self] {
        if (self) self->OnRefresh();
    };
    uiSelectGroup->onClose = [self] {
        if (self) self->OnCloseSelectGroup();
    };
    // Runs after the wiring and leaves the panel hidden.
    uiSelectGroup->Init();
}

int TeamBuffTreeUI::teamID() const { return infoList ? infoList->teamID : 0; }

void TeamBuffTreeUI::Apply(std::shared_ptr<TeamBuff::TeamBuffInfoList> list) {
    infoList = std::move(list);
    // The panel holds level pointers taken from the previous model, so it must not stay in view
    // once that model is replaced.
    ActiveSelectGroup(false);
    SetCardKind();
}

void TeamBuffTreeUI::ActiveSelectGroup(bool active) {
    if (uiSelectGroup) uiSelectGroup->gameObject()->SetActive(active);
    // The panel is given its position and scale once, on opening, and does not follow later
    // changes of the tree beneath it; zoom is therefore off meanwhile.
    if (uiZoom) uiZoom->SetEnabled(!active);
}

void TeamBuffTreeUI::SetCardKind() {
    if (!infoList) return;
    // The rows of the last draw go first, so repeated calls do not stack them.
    if (goPool && go_CardKind) goPool->Remove(go_CardKind.get());
    lstCardKind.clear();
    if (!goPool || !go_CardKind) return;
    const Engine::Ref<TeamBuffTreeUI> self(this);
    for (const TeamBuffSortData& entry : infoList->lstSortData) {
        auto* row = goPool->AddChild<TeamBuffCardKindUI>(go_CardKind.get());
        // A skipped row makes lstCardKind shorter than lstSortData, so the same index in both need
        // not mean the same entry.
        if (!row) continue;
        row->onClickGroup = [self](Engine::Vector3 position, const TeamBuff::TermsInfo& terms) {
            if (self) self->OnClickGroup(position, terms);
        };
        row->onClickFinishDevelop = [self](TeamBuff::TeamBuffInfo* level) {
            if (self) self->OnClickFinishDevelopBuff(level);
        };
        row->onRefresh = [self] {
            if (self) self->OnRefresh();
        };
        row->Init();
        row->Apply(entry, *infoList);
        lstCardKind.emplace_back(row);
    }
    // The rows stand in place before the next frame, so a press lands where they are drawn.
    if (auto* rect = go_CardKind->GetComponent<Engine::RectTransform>()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void TeamBuffTreeUI::OnClickGroup(Engine::Vector3 position, const TeamBuff::TermsInfo& terms) {
    if (!infoList || !uiSelectGroup) return;
    ActiveSelectGroup(true);
    const auto& opened = infoList->lstOpenCardKind;
    // A kind missing from lstOpenCardKind still gets its panel, with open false.
    const bool open = std::find(opened.begin(), opened.end(), terms.cardKind) != opened.end();
    const Engine::Vector3 scale = go_CardKind ? go_CardKind->transform()->localScale() : Engine::Vector3(1.0f, 1.0f, 1.0f);
    uiSelectGroup->Apply(position, scale, terms, infoList->GetSearchList(terms), open);
}

void TeamBuffTreeUI::OnClickDeveopBuff(const Chain& chain, TeamBuff::TeamBuffInfo* level) {
    if (onClickDevelopBuff) onClickDevelopBuff(chain, level);
}

void TeamBuffTreeUI::OnClickCompleteBuff(TeamBuff::TeamBuffInfo* level) {
    // The panel's onClickCompleteBuff arrives here and leaves through onClickCompelteBuff, which
    // is spelled differently.
    if (onClickCompelteBuff) onClickCompelteBuff(level);
}

void TeamBuffTreeUI::OnClickProgressBuff(TeamBuff::TeamBuffInfo* level) {
    if (onClickProgressBuff) onClickProgressBuff(level);
}

// Comes from a row of the tree, not from the panel like the three handlers above.
void TeamBuffTreeUI::OnClickFinishDevelopBuff(TeamBuff::TeamBuffInfo* level) {
    if (onClickFinishDevelopBuff) onClickFinishDevelopBuff(level);
}

// Serves the rows and the panel alike and redraws nothing itself; a new model arrives through
// Apply.
void TeamBuffTreeUI::OnRefresh() {
    if (onRefresh) onRefresh();
}

void TeamBuffTreeUI::OnCloseSelectGroup() { ActiveSelectGroup(false); }

void TeamBuffTreeUI::Clear() {
    // Destroys the panel's layout and drops its level pointers before the base clears.
    if (uiSelectGroup) uiSelectGroup->Clear();
    UIBase::Clear();
}
