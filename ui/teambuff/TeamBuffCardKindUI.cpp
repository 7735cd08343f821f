/*
 * Draws one card-kind section of the buff tree: background, grade name, connector to the section
 * before it, and the buff groups. Apply empties the group panels, works out whether the kind is
 * first and whether it is open, and passes both results on to the connector and the groups. Clicks
 * travel the other way, from a group through this section to the callbacks its owner has set.
 */
#include "ui/teambuff/TeamBuffCardKindUI.h"

#include "base/SpriteAtlasType.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "club/teambuff/TermsMatch.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/framework/UIUtil.h"
#include "ui/teambuff/TeamBuffGroupUI.h"

#include <algorithm>

VESK_COMPONENT(CardKindUI, "CardKindUI", UIBase) {
    f.Field("sprite_Emblem", &CardKindUI::sprite_Emblem);
    f.Field("label_Name", &CardKindUI::label_Name);
}

VESK_COMPONENT(ConnectUI, "ConnectUI", UIBase) {
    f.Field("goRoot", &ConnectUI::goRoot);
    f.Field("openGroup", &ConnectUI::openGroup);
    f.Field("LockGroup", &ConnectUI::LockGroup);
    f.Field("label_LockDesc", &ConnectUI::label_LockDesc);
}

VESK_COMPONENT(TeamBuffCardKindUI, "TeamBuffCardKindUI", UIBase) {
    f.Field("sprite_BG", &TeamBuffCardKindUI::sprite_BG);
    f.Field("uiCardKind", &TeamBuffCardKindUI::uiCardKind);
    f.Field("uiConnect", &TeamBuffCardKindUI::uiConnect);
    f.Field("uiGroups", &TeamBuffCardKindUI::uiGroups);
}

void CardKindUI::Apply(int cardKind) { UIUtil::SetText(label_Name.get(), Card::Utility::GetCardGradeName(cardKind)); }

// Connects each group panel to this section before initializing it. Empty slots in the list are
// skipped, and the Ref test protects callbacks that arrive after the section is gone.
void TeamBuffCardKindUI::Init() {
    const Engine::Ref<TeamBuffCardKindUI> self(this);
    for (const auto& group : uiGroups) {
        if (!group) continue;
        group->onClickGroup = [self](Engine::Vector3 position, const TeamBuff::TermsInfo& terms) {
            if (self) self->OnClickGroup(position, terms);
        };
        group->onClickFinishDevelop = [self](TeamBuff::TeamBuffInfo* level) {
            if (self) self->OnClickFinishDevelop(level);
        };
        group->onRefresh = [self] {
            if (self) self->OnRefresh();
        };
        group->Init();
    }
}

void TeamBuffCardKindUI::Apply(const TeamBuffSortData& entry, TeamBuff::TeamBuffInfoList& infoList) {
    // Has to come first: SetGroups looks for panels that are not filled, so panels still holding
    // the previous kind's groups would be passed over.
    for (const auto& group : uiGroups)
        if (group) group->Empty();
    teamID = infoList.teamID;
    cardKind = entry.cardKind;
    UIUtil::SetSpritePatchImage(sprite_BG.get(), SpriteAtlasType::TeamBuff,
                                TeamBuff::Utility::GetTeamBuffBGName(teamID, cardKind), false);
    if (uiCardKind) uiCardKind->Apply(cardKind);
    // First means first in the model's sort order, not the lowest card kind. If the list starts
    // with kind 2, the section for kind 2 is the first.
    const bool first = !infoList.lstSortData.empty() && infoList.lstSortData.front().cardKind == cardKind;
    const auto& opened = infoList.lstOpenCardKind;
    const bool open = std::find(opened.begin(), opened.end(), cardKind) != opened.end();
    SetConnect(infoList, first, open);
    SetGroups(entry, infoList, open);
}

// The first section has nothing before it to connect to, so its connector is hidden and the rest
// is skipped. Other sections show either the open or the locked part, and the requirement text
// with club name and count is filled in only while locked.
void TeamBuffCardKindUI::SetConnect(const TeamBuff::TeamBuffInfoList& infoList, bool first, bool open) {
    if (!uiConnect) return;
    UIUtil::SetActive(uiConnect->goRoot.get(), !first);
    if (first) return;
    UIUtil::SetActive(uiConnect->openGroup.get(), open);
    UIUtil::SetActive(uiConnect->LockGroup.get(), !open);
    if (open) return;
    if (const TeamBuffCardKindData* row = TeamBuffCardKindTBL::GetData(infoList.teamID, cardKind)) {
        UIUtil::SetText(uiConnect->label_LockDesc.get(),
                        Manage::Utility::GetStringFormat(row->openStringID,
                                                         Manage::Utility::GetTeamName(infoList.teamID, UnitEnum::Length::Full),
                                                         row->openValue));
    }
}

void TeamBuffCardKindUI::SetGroups(const TeamBuffSortData& entry, TeamBuff::TeamBuffInfoList& infoList, bool open) {
    const std::size_t used = entry.lstGroupID.size();
    for (std::size_t i = 0; i < uiGroups.size(); ++i)
        if (uiGroups[i]) uiGroups[i]->gameObject()->SetActive(i < used);
    for (std::size_t i = 0; i < used && i < uiGroups.size(); ++i) {
        const int groupID = entry.lstGroupID[i];
        const int type = TeamBuff::Utility::GetBuffGroupType(groupID);
        // Takes the first free panel of the group's type, so panel order and group order may
        // differ. Groups of types 1, 2, 1 on panels of types 1, 1, 2 land on the first, third and
        // second panel. This relies on Apply marking a panel as filled, or two groups of one type
        // would share it.
        auto it = std::find_if(uiGroups.begin(), uiGroups.end(), [type](const Engine::Ref<TeamBuffGroupUI>& g) {
            return g && static_cast<int>(g->groupType) == type && !g->isFilled();
        });
        // A group without a free panel of its type is left out, and the remaining groups are still
        // placed.
        if (it == uiGroups.end()) continue;
        const TeamBuff::TermsInfo terms = TeamBuff::MakeTermsInfo(infoList.teamID, cardKind, type, groupID);
        (*it)->Apply(terms, infoList.GetSearchList(terms), open);
    }
}

// Passes the click on unchanged; without a callback from the owner it is dropped, as in the two
// relays below.
void TeamBuffCardKindUI::OnClickGroup(Engine::Vector3 position, const TeamBuff::TermsInfo& terms) {
    if (onClickGroup) onClickGroup(position, terms);
}

void TeamBuffCardKindUI::OnClickFinishDevelop(TeamBuff::TeamBuffInfo* level) {
    if (onClickFinishDevelop) onClickFinishDevelop(level);
}

void TeamBuffCardKindUI::OnRefresh() {
    if (onRefresh) onRefresh();
}
