/*
 * Sets two player cards against each other, the user's and the opponent's. The group gives one
 * StageBoxSetInfo to both units with a flag for the side; each unit finds its card through CardOf
 * and shows it on the PlayerCard made in Init, so Init comes before Apply. A tap on the user's
 * card climbs from the PlayerCard through the unit's onClickChange to the group's. The units keep
 * a pointer to the info, which must stay alive as long as taps can arrive.
 */
#include "ui/campaign/StagePlayerGroupUI.h"

#include "club/campaign/StageBoxSetInfo.h"
#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"
#include "club/roster/TeamFactory.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/UIResc.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISprite.h"

VESK_COMPONENT(StagePlayerUnitUI, "StagePlayerUnitUI", UIBase) {
    f.Field("img_Position", &StagePlayerUnitUI::img_Position);
    f.Field("go_CardRoot", &StagePlayerUnitUI::go_CardRoot);
}

VESK_COMPONENT(StagePlayerGroupUI, "StagePlayerGroupUI", UIBase) {
    f.Field("myPlayerUnitUI", &StagePlayerGroupUI::myPlayerUnitUI);
    f.Field("aiPlayerUnitUI", &StagePlayerGroupUI::aiPlayerUnitUI);
    f.Field("label_Versus", &StagePlayerGroupUI::label_Versus);
}

void StagePlayerUnitUI::Init() {
    UIBase::Init();
    // playerCardUI is not a serialized field, so a card found here normally comes from an earlier
    // Init and already has its click handler.
    if (playerCardUI || !go_CardRoot) return;
    playerCardUI = UIUtil::GetPrefab<PlayerCard>(go_CardRoot.get(), UIResc("PlayerCard", "PlayerCard"), true);
    if (!playerCardUI) {
        Engine::Debug::LogError("[Campaign] the stage box's card PlayerCard/PlayerCard could not be made");
        return;
    }
    Engine::Ref<StagePlayerUnitUI> self(this);
    playerCardUI->onClickCard = [self](const std::shared_ptr<PlayerBase>&) {
        if (self) self->OnClickChange();
    };
}

std::shared_ptr<PlayerBase> StagePlayerUnitUI::CardOf(const StageBoxSetInfo& info, bool isMine) {
    const Campaign::TeamSettingData* side = isMine ? info.myTeamData() : info.aiTeamData();
    // A side that is not run by the computer, or has no settings, plays the card held by the info
    // itself.
    if (!side || !side->isAi()) return info.pBase();
    const std::shared_ptr<Roster> roster = TeamFactory::Make_AiRoster(side->aiTeamID);
    if (!roster) return nullptr;
    // The user side's start index picks the computer's card too.
    const Campaign::TeamSettingData* mine = info.myTeamData();
    // Pitcher mode takes startPitcherIndex and any other mode startBatterIndex; without a user
    // side the index is 0.
    const int index = !mine ? 0 : info.type() == Campaign::ModeType::Pitcher ? mine->startPitcherIndex : mine->startBatterIndex;
    const auto* slot = roster->GetLineupInfoByIndex(index);
    return slot ? slot->playerBase : nullptr;
}

void StagePlayerUnitUI::Apply(const StageBoxSetInfo& info, bool isMine) {
    setInfo = &info;
    isMyPlayer = isMine;
    // The two sides get opposite sprite states: in a pitcher stage the user's is 1 and the
    // opponent's 0, in a batter stage the reverse. In any other mode both are 0.
    int position = 0;
    if (info.type() == Campaign::ModeType::Pitcher) position = isMine ? 1 : 0;
    else if (info.type() == Campaign::ModeType::Batter) position = isMine ? 0 : 1;
    if (img_Position) {
        img_Position->UpdateState(position, false);
        img_Position->SetNativeSize();
    }
    const std::shared_ptr<PlayerBase> card = CardOf(info, isMine);
    if (!playerCardUI) return;
    // With no card the PlayerCard is hidden and left unfilled; the next Apply that finds one shows
    // it again.
    playerCardUI->SetActive(card != nullptr);
    if (card) playerCardUI->Apply(card);
}

void StagePlayerUnitUI::OnClickChange() {
    if (!isMyPlayer || !setInfo) return;
    const Campaign::TeamSettingData* mine = setInfo->myTeamData();
    if (mine && mine->isControl && onClickChange) onClickChange();
}

void StagePlayerGroupUI::Init() {
    UIBase::Init();
    if (myPlayerUnitUI) {
        myPlayerUnitUI->Init();
        Engine::Ref<StagePlayerGroupUI> self(this);
        myPlayerUnitUI->onClickChange = [self] {
            if (self && self->onClickChange) self->onClickChange();
        };
    }
    if (aiPlayerUnitUI) aiPlayerUnitUI->Init();
    UIUtil::SetText(label_Versus.get(), 1061040);
}

void StagePlayerGroupUI::Enter() {
    SetActive(true);
    if (onEnter) onEnter();
}

void StagePlayerGroupUI::Apply(const StageBoxSetInfo& info) {
    if (myPlayerUnitUI) myPlayerUnitUI->Apply(info, true);
    if (aiPlayerUnitUI) aiPlayerUnitUI->Apply(info, false);
}
